// Feeds arbitrary bytes to the profile reader, the checks and both reports. A crash,
// a sanitizer finding, a hang or an unusable input without a message is a finding.

#include "profile/StaticChecks.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileReport.h"

#include <cstdint>
#include <cstdlib>

using namespace fagmosaik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    ProfileReadResult read = readProfile(content, "fuzz.toml");
    if (read.document) {
        checkStatically(*read.document, read.diagnostics);
        const SchoolProfile profile = schoolProfileOf(*read.document, U"");
        static_cast<void>(profile);
    } else if (read.diagnostics.empty() || exitStatus(read.diagnostics) != 2) {
        std::abort();  // an unusable file must say why, with exit status 2
    }
    for (const Diagnostic& d : read.diagnostics)
        if (d.message.empty()) std::abort();
    static_cast<void>(textReport("fuzz.toml", read.diagnostics));
    static_cast<void>(jsonReport("fuzz.toml", read.diagnostics));
    return 0;
}
