#pragma once
// About box: the program's name and version and three lines of credits.
// Shown modally from the main menu.

#include "MemoForm.h"

namespace fagmosaik {

class TOmprogrammetForm : public TMemoForm {
    Q_OBJECT
public:
    TOmprogrammetForm(ColourSource mainWindowColour, QWidget* parent);
};

}  // namespace fagmosaik
