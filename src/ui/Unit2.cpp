#include "Unit2.h"

#include <QPlainTextEdit>

namespace fagmosaik {

namespace {

constexpr FormDesign Design{"OmprogrammetForm", "Fagmosaik 2.9", 400, 294, 225, 101, clRed};

// For whom and when; by whom, inspired by a program; where that program came from.
const QStringList Credits = {
    QStringLiteral("Lavet for Vesterå Amt 2004-05"),
    QStringLiteral("af Jens Holm, inspireret af"),
    QStringLiteral("et program fra Lyngbæk Gymnasium"),
};

}  // namespace

TOmprogrammetForm::TOmprogrammetForm(ColourSource mainWindowColour, QWidget* parent)
    : TSecondaryForm(Design, std::move(mainWindowColour), parent) {}

void TOmprogrammetForm::buildControls() {
    m_memo1 = addMemo("Memo1", 5, 8, 206, 49);
    setLines(m_memo1, Credits);
}

QPlainTextEdit* TOmprogrammetForm::Memo1() {
    ensureControls();
    return m_memo1;
}

}  // namespace fagmosaik
