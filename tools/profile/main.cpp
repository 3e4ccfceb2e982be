// fagmosaik-profile: the counsellor's tool for a school profile file.
//
//   fagmosaik-profile check [--json] FIL
//
// Reads and checks the file and reports every problem with its place in the file.
// Exit status: 0 no errors, 1 errors found, 2 the file cannot be read or parsed.

#include "profile/ProfileChecks.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileReport.h"

#include <iostream>
#include <string>
#include <vector>

using namespace fagmosaik;

namespace {

constexpr const char* Usage =
    "brug: fagmosaik-profile check [--json] FIL\n"
    "  check   læser og tjekker skoleprofilen FIL og melder hver fejl med linje og kolonne\n"
    "  --json  samme rapport som JSON, til andre programmer\n"
    "Afslutningskode: 0 ingen fejl, 1 fejl fundet, 2 filen kan ikke læses eller forstås.\n";

// Every check of a read profile. The walk of every pupil's path through the program
// joins here, after the static checks, for a profile that passed them.
Diagnostics checkAll(const std::string& path) {
    ProfileReadResult read = readProfileFile(path);
    if (read.document) checkProfile(*read.document, read.diagnostics);
    return std::move(read.diagnostics);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << Usage;
        return 0;
    }
    const bool json = args.size() == 3 && args[1] == "--json";
    if (args.empty() || args[0] != "check" || !(args.size() == 2 || json)) {
        std::cerr << Usage;
        return 2;
    }
    const std::string& path = args.back();
    const Diagnostics diagnostics = checkAll(path);
    std::cout << (json ? jsonReport(path, diagnostics) : textReport(path, diagnostics));
    return exitStatus(diagnostics);
}
