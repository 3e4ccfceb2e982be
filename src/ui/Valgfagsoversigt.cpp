#include "Valgfagsoversigt.h"

namespace fagmosaik {

namespace {
constexpr FormDesign Design{"Valgfagsform", "Oversigt over skolens udbud af valgfag", 165, 112, 696, 614, clBlue};
}  // namespace

TValgfagsform::TValgfagsform(ColourSource mainWindowColour, QWidget* parent)
    : TSecondaryForm(Design, std::move(mainWindowColour), parent) {}

}  // namespace fagmosaik
