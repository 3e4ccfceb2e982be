#include "Unit2.h"

namespace fagmosaik {

namespace {

constexpr FormDesign Design{"OmprogrammetForm", "Fagmosaik 2.9", 400, 294, 225, 101, clRed};
constexpr MemoDesign Memo{5, 8, 206, 49, MemoFont::Window};

// For whom and when; by whom, inspired by a program; where that program came from.
const QStringList Credits = {
    QStringLiteral("Lavet for Vesterå Amt 2004-05"),
    QStringLiteral("af Jens Holm, inspireret af"),
    QStringLiteral("et program fra Lyngbæk Gymnasium"),
};

}  // namespace

TOmprogrammetForm::TOmprogrammetForm(ColourSource mainWindowColour, QWidget* parent)
    : TMemoForm(Design, Memo, Credits, std::move(mainWindowColour), parent) {}

}  // namespace fagmosaik
