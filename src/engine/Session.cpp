#include "Session.h"

#include "profile/SchoolName.h"

namespace fagmosaik {

Text Session::schoolName() const {
    return UnscrambleText(m_settings.ScrambledSchoolName);
}

}  // namespace fagmosaik
