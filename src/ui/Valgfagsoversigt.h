#pragma once
// Overview of the school's electives. Shown modally from the main menu.

#include "SecondaryForm.h"

namespace fagmosaik {

class TValgfagsform : public TSecondaryForm {
    Q_OBJECT
public:
    TValgfagsform(ColourSource mainWindowColour, QWidget* parent);
};

}  // namespace fagmosaik
