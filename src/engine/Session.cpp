#include "Session.h"

#include "profile/SchoolName.h"

#include <cassert>

namespace fagmosaik {

Text Session::schoolName() const {
    return UnscrambleText(m_settings.ScrambledSchoolName);
}

void Session::setUserText(Ctl id, Text text) {
    Control& control = m_window[id];
    const bool editable = control.kind == Kind::Combo || (control.kind == Kind::Edit && !control.readOnly);
    assert(editable && "setUserText: a person cannot edit this control");
    if (!editable) return;
    control.text = std::move(text);
}

}  // namespace fagmosaik
