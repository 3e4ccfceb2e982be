#include "Unit2.h"

namespace fagmosaik {

namespace {
constexpr FormDesign Design{"OmprogrammetForm", "Fagmosaik 2.9", 400, 294, 225, 101, clRed};
}  // namespace

TOmprogrammetForm::TOmprogrammetForm(ColourSource mainWindowColour, QWidget* parent)
    : TSecondaryForm(Design, std::move(mainWindowColour), parent) {}

}  // namespace fagmosaik
