#include "Valgfagsoversigt.h"

#include "QtText.h"
#include "profile/SchoolProfile.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace fagmosaik {

namespace {

constexpr FormDesign Design{"Valgfagsform", "Oversigt over skolens udbud af valgfag", 165, 112, 696, 614, clBlue};

// Index 0 and the placeholder 43 are never listed, whatever the offer holds.
QStringList electiveNames(SubjectSet offer) {
    QStringList names;
    for (unsigned s = 1; s <= 42; ++s)
        if (offer.contains(s)) names << toQString(SubjectNames[s]);
    return names;
}

}  // namespace

TValgfagsform::TValgfagsform(const SchoolProfile& profile, ColourSource mainWindowColour, QWidget* parent)
    : TSecondaryForm(Design, std::move(mainWindowColour), parent), m_profile(profile) {
    Label1 = addLabel("Label1", "Valgfag på A-niveau", 24, 8, 185, 25, clYellow);
    Label2 = addLabel("Label2", "Valgfag på B-niveau", 248, 8, 185, 25, clYellow);
    Label3 = addLabel("Label3", "Valgfag på C-niveau", 472, 8, 185, 25, clYellow);
    MemoA = addMemo("MemoA", 24, 48, 185, 513);
    MemoB = addMemo("MemoB", 248, 48, 185, 513);
    MemoC = addMemo("MemoC", 472, 48, 185, 513);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(MemoA), static_cast<QWidget*>(MemoB), static_cast<QWidget*>(MemoC)})
        w->setFont(standardBoldFont());
    setLines(MemoA, {QString()});
    setTabOrder(MemoA, MemoB);
    setTabOrder(MemoB, MemoC);
}

// The lists are built from scratch, so opening the window again never doubles them.
void TValgfagsform::FormActivate() {
    TSecondaryForm::FormActivate();
    setLines(MemoA, electiveNames(m_profile.ElectivesA));
    setLines(MemoB, electiveNames(m_profile.ElectivesB));
    setLines(MemoC, electiveNames(m_profile.ElectivesC));
}

}  // namespace fagmosaik
