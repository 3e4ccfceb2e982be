/*
 * Supplies the fixed design, memo placement and text of the guidance window to TMemoForm, with the
 * standard bold font in place of the window's font.
 */
#include "Vejledningsunit.h"

#include "QtText.h"
#include "engine/WindowTexts.h"

namespace fagmosaik {

namespace {

constexpr FormDesign Design{"Vejledningsform", GuidanceCaption, 188, 112, 696, 608, clBlue};
constexpr MemoDesign Memo{8, 8, 670, 553, MemoFont::StandardBold};

}  // namespace

TVejledningsform::TVejledningsform(ColourSource mainWindowColour, QWidget* parent)
    : TMemoForm(Design, Memo, toQStringList(GuidanceLines), std::move(mainWindowColour), parent) {}

}  // namespace fagmosaik
