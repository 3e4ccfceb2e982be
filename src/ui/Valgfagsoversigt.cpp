#include "Valgfagsoversigt.h"

#include "QtText.h"
#include "engine/WindowTexts.h"
#include "profile/SchoolProfile.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace fagmosaik {

namespace {

constexpr FormDesign Design{"Valgfagsform", ElectivesCaption, 165, 112, 696, 614, clBlue};

}  // namespace

TValgfagsform::TValgfagsform(ElectiveLists lists, ColourSource mainWindowColour, QWidget* parent)
    : TSecondaryForm(Design, std::move(mainWindowColour), parent), m_lists(std::move(lists)) {}

void TValgfagsform::buildControls() {
    m_label1 = addLabel("Label1", ElectivesHeadings[0], 24, 8, 185, 25, clYellow);
    m_label2 = addLabel("Label2", ElectivesHeadings[1], 248, 8, 185, 25, clYellow);
    m_label3 = addLabel("Label3", ElectivesHeadings[2], 472, 8, 185, 25, clYellow);
    m_memoA = addMemo("MemoA", 24, 48, 185, 513);
    m_memoB = addMemo("MemoB", 248, 48, 185, 513);
    m_memoC = addMemo("MemoC", 472, 48, 185, 513);
    for (QWidget* w :
         {static_cast<QWidget*>(m_label1), static_cast<QWidget*>(m_label2), static_cast<QWidget*>(m_label3),
          static_cast<QWidget*>(m_memoA), static_cast<QWidget*>(m_memoB), static_cast<QWidget*>(m_memoC)})
        w->setFont(standardBoldFont());
    setLines(m_memoA, {QString()});
    setTabOrder(m_memoA, m_memoB);
    setTabOrder(m_memoB, m_memoC);
}

// The lists are built from scratch, so opening the window again never doubles them.
void TValgfagsform::FormActivate() {
    TSecondaryForm::FormActivate();
    setLines(MemoA(), toQStringList(m_lists[LevelA]));
    setLines(MemoB(), toQStringList(m_lists[LevelB]));
    setLines(MemoC(), toQStringList(m_lists[LevelC]));
}

QLabel* TValgfagsform::Label1() {
    ensureControls();
    return m_label1;
}

QLabel* TValgfagsform::Label2() {
    ensureControls();
    return m_label2;
}

QLabel* TValgfagsform::Label3() {
    ensureControls();
    return m_label3;
}

QPlainTextEdit* TValgfagsform::MemoA() {
    ensureControls();
    return m_memoA;
}

QPlainTextEdit* TValgfagsform::MemoB() {
    ensureControls();
    return m_memoB;
}

QPlainTextEdit* TValgfagsform::MemoC() {
    ensureControls();
    return m_memoC;
}

}  // namespace fagmosaik
