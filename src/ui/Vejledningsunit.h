#pragma once
// Guidance on using the program. Shown modally from the main menu.

#include "MemoForm.h"

namespace fagmosaik {

class TVejledningsform : public TMemoForm {
    Q_OBJECT
public:
    TVejledningsform(ColourSource mainWindowColour, QWidget* parent);
};

}  // namespace fagmosaik
