#pragma once
// About box: credits for the program. Shown modally from the main menu.

#include "SecondaryForm.h"

namespace fagmosaik {

class TOmprogrammetForm : public TSecondaryForm {
    Q_OBJECT
public:
    TOmprogrammetForm(ColourSource mainWindowColour, QWidget* parent);
};

}  // namespace fagmosaik
