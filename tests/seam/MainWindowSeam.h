#pragma once
// Test-only: the session the main window holds, for widget tests that set up
// what the window renders. The same seam as SessionTestSeam.h.

#include "SessionTestSeam.h"
#include "ui/Studieretning.h"

namespace fagmosaik::test {

namespace seam {

struct FormSession {
    using Member = Session TBasisForm::*;
    friend Member memberOf(FormSession);
};
template struct Grant<FormSession, &TBasisForm::m_session>;

}  // namespace seam

inline Session& sessionOf(TBasisForm& form) {
    return form.*memberOf(seam::FormSession{});
}

}  // namespace fagmosaik::test
