#include "Session.h"

#include "profile/SchoolName.h"

#include <cassert>

namespace fagmosaik {

Text Session::schoolName() const {
    if (m_rules == RuleSet::Law2017) return m_settings.SchoolName;
    return UnscrambleText(m_settings.ScrambledSchoolName);
}

bool Session::takesTyping(Ctl id) const {
    const Control& control = m_window[id];
    return control.kind == Kind::Combo || (control.kind == Kind::Edit && !control.readOnly);
}

void Session::setUserText(Ctl id, Text text) {
    const bool editable = takesTyping(id);
    assert(editable && "setUserText: a person cannot edit this control");
    if (!editable) return;
    m_window[id].text = std::move(text);
}

}  // namespace fagmosaik
