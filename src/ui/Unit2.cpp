/*
 * Supplies the fixed design, memo placement and text of the about box to TMemoForm, which does the
 * rest; only the window colour comes from outside.
 */
#include "Unit2.h"

#include "QtText.h"
#include "engine/WindowTexts.h"

namespace fagmosaik {

namespace {

constexpr FormDesign Design{"OmprogrammetForm", AboutCaption, 400, 294, 225, 101, clRed};
constexpr MemoDesign Memo{5, 8, 206, 49, MemoFont::Window};

}  // namespace

TOmprogrammetForm::TOmprogrammetForm(ColourSource mainWindowColour, QWidget* parent)
    : TMemoForm(Design, Memo, toQStringList(AboutLines), std::move(mainWindowColour), parent) {}

}  // namespace fagmosaik
