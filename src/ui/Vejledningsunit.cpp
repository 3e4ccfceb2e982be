#include "Vejledningsunit.h"

namespace fagmosaik {

namespace {
constexpr FormDesign Design{"Vejledningsform", "Vejledning i brug af studieretninger", 188, 112, 696, 608, clBlue};
}  // namespace

TVejledningsform::TVejledningsform(ColourSource mainWindowColour, QWidget* parent)
    : TSecondaryForm(Design, std::move(mainWindowColour), parent) {}

}  // namespace fagmosaik
