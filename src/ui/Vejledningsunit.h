#pragma once
// Guidance on using the program. Shown modally from the main menu.

#include "SecondaryForm.h"

namespace fagmosaik {

class TVejledningsform : public TSecondaryForm {
    Q_OBJECT
public:
    TVejledningsform(ColourSource mainWindowColour, QWidget* parent);
};

}  // namespace fagmosaik
