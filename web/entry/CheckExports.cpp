// The counsellor's page's module (tjek.html): every check of a school profile,
// the walk of every pupil's path included, behind one C function. It is a
// module of its own so that the pupils' planner does not carry the checker's
// reports.

#include "CheckedHandout.h"
#include "check/ProfileCheck.h"
#include "profile/CheckStamp.h"
#include "profile/ProfileReport.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

std::string returned;

}  // namespace

extern "C" {

// The profile's bytes as they are, so that a file that is not UTF-8 is told as
// such. Gives {"report": the report as fagmosaik-profile check --json gives it,
// "text": the same as the tool writes it, "stamped": the profile with the stamp of the
// check (CheckStamp.h) when it passed, else null}, valid until the next call. `states`
// bounds each direction's walk as check --graense does; 0 keeps the standard bound.
EMSCRIPTEN_KEEPALIVE const char* fm_check(const char* bytes, int length, const char* fileName, int states) {
    using namespace fagmosaik;
    const std::string_view content(bytes, length > 0 ? static_cast<std::size_t>(length) : 0);
    explore::WalkBound bound;
    if (states > 0) bound.states = static_cast<std::size_t>(states);
    const CheckedProfile checked = checkProfileText(content, fileName, bound);
    const bool passed = exitStatus(checked.read.diagnostics) == 0;
    returned = "{\"report\": " + checkReportJson(fileName, checked) +
               ", \"text\": " + jsonString(checkReportText(fileName, checked)) +
               ", \"stamped\": " + (passed ? jsonString(withCheckStamp(content)) : std::string("null")) + "}";
    return returned.c_str();
}

// The handout for the information evening of a profile the check passed, as
// `fagmosaik-profile levels --format html` makes it; empty for a profile with errors.
EMSCRIPTEN_KEEPALIVE const char* fm_handout(const char* bytes, int length, const char* fileName) {
    using namespace fagmosaik;
    const std::string_view content(bytes, length > 0 ? static_cast<std::size_t>(length) : 0);
    const CheckedProfile checked = checkProfileText(content, fileName);
    returned = exitStatus(checked.read.diagnostics) == 0 ? checkedHandoutHtml(checked, std::nullopt, false) : "";
    return returned.c_str();
}

}  // extern "C"
