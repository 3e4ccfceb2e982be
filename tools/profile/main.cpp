// fagmosaik-profile: the counsellor's tool for a school profile file.
//
//   fagmosaik-profile check [--json] [--graense TILSTANDE] FIL
//   fagmosaik-profile plans FIL [--direction TEKST] [--format text|csv|markdown]
//   fagmosaik-profile levels FIL [--format text|markdown]
//   fagmosaik-profile levels FIL --format html [--aar ÅÅÅÅ] [--antal]
//   fagmosaik-profile fag [--regler 2017] [--format text|markdown]
//
// check reads and checks the file, walks every path a pupil can take with it, and
// reports every problem with its place in the file. Exit status: 0 no errors,
// 1 errors found, 2 the file cannot be read or parsed (also for a wrong command).
// fag lists the subjects the program knows and the keys that accept each. A profile under
// today's rules (regler = "2017") is checked against the law, and plans and levels show
// the plans the law and the school allow.

#include "CheckedHandout.h"
#include "Overview.h"
#include "SubjectList.h"
#include "TodaysOverview.h"
#include "check/PathCheck.h"
#include "check/ProfileCheck.h"
#include "profile/ProfileReport.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace fagmosaik;

namespace {

constexpr const char* Usage =
    "brug: fagmosaik-profile check [--json] [--graense TILSTANDE] FIL\n"
    "      fagmosaik-profile plans FIL [--direction TEKST] [--format text|csv|markdown]\n"
    "      fagmosaik-profile levels FIL [--format text|markdown]\n"
    "      fagmosaik-profile levels FIL --format html [--aar ÅÅÅÅ] [--antal]\n"
    "      fagmosaik-profile fag [--regler 2017] [--format text|markdown]\n"
    "  check   læser og tjekker skoleprofilen FIL, prøver alle elevernes veje gennem programmet\n"
    "          og melder hver fejl med linje og kolonne\n"
    "  --json  samme rapport som JSON, til andre programmer\n"
    "  --graense  hver retnings veje prøves højst til så mange tilstande (ellers 2000000), fx for\n"
    "          et hurtigt første blik på en stor skole; en retning, der stopper, er en fejl\n"
    "  plans   hver studieretnings forskellige færdige planer, hver med en korteste vej af valg\n"
    "  levels  for hver studieretning: de fag, planerne kan have, og på hvilke niveauer\n"
    "          --format html: håndseddel til informationsaftenen, en A4-side for hvert område med\n"
    "          skolens navn og skoleåret, retningernes faste fag og elevens valg\n"
    "  --aar   året, eleverne begynder i august (skoleåret ÅÅÅÅ/ÅÅ); uden --aar det kommende\n"
    "          skoleår: i år før august, ellers næste år\n"
    "  --antal på håndsedlen også, hvor mange færdige planer der har hvert fag på niveauet\n"
    "  fag     alle fag, programmet kender, med niveauer og de nøgler i skoleprofilen, der tager dem\n"
    "  --regler 2017  fagene efter dagens regler (gymnasieloven 2017) i stedet for 2005-reformens\n"
    "Afslutningskode: 0 ingen fejl, 1 fejl fundet, 2 filen kan ikke læses eller forstås.\n";

int usageError() {
    std::cerr << Usage;
    return 2;
}

// "2000000": a whole number of states from 1 on, else none.
std::optional<std::size_t> stateCount(const std::string& text) {
    if (text.empty() || text.size() > 12 || text == "0" ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return static_cast<std::size_t>(std::stoull(text));
}

int check(const std::vector<std::string>& args) {
    bool json = false;
    explore::WalkBound bound;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--graense" && i + 2 < args.size()) {
            const std::optional<std::size_t> states = stateCount(args[++i]);
            if (!states) return usageError();
            bound.states = *states;
        } else {
            return usageError();
        }
    }
    if (args.empty() || args.back().starts_with("--")) return usageError();
    const std::string& path = args.back();
    // The build runs check and waits for the walk: a line on stderr as it comes to each area.
    const CheckedProfile checked = checkProfileFile(
        path, [](AreaIndex area, TextView caption) { std::cerr << explore::progressLine(area, caption) << std::endl; },
        CheckScope::Everything, bound);
    std::cout << (json ? checkReportJson(path, checked) : checkReportText(path, checked));
    return exitStatus(checked.read.diagnostics);
}

std::optional<int> fourDigitYear(const std::string& text) {
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(text);
}

// plans and levels of a profile under today's rules, from the plans the law and the school allow.
int todaysOverview(const std::string& path, const CheckedProfile& checked, bool plans, Format format,
                   const std::optional<Text>& direction, std::optional<int> year, bool counts) {
    const TodaysProfile& profile = *checked.read.todays;
    const law::PlansOfProfile& allowed = *checked.todaysPlans;
    if (direction && std::none_of(profile.directions.begin(), profile.directions.end(),
                                  [&](const TodaysDirection& d) { return d.name == *direction; })) {
        std::cerr << path << ": fejl: ingen studieretning hedder \"" << toUtf8(*direction) << "\"\n";
        return 1;
    }
    if (format == Format::Html)
        std::cout << checkedHandoutHtml(checked, year, counts);
    else
        std::cout << (plans ? todaysPlansReport(profile, allowed, direction, format)
                            : todaysLevelsReport(profile, allowed, format));
    return 0;
}

// plans and levels: FIL first, then options, each with a value but --antal.
int overview(const std::string& command, const std::vector<std::string>& args) {
    if (args.empty() || args[0].starts_with("--")) return usageError();
    const bool plans = command == "plans";
    Format format = Format::Plain;
    std::optional<Text> direction;
    std::optional<int> year;
    bool counts = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--antal" && !plans) {
            counts = true;
            continue;
        }
        if (i + 1 == args.size()) return usageError();
        const std::string& value = args[++i];
        if (option == "--format") {
            if (value == "text")
                format = Format::Plain;
            else if (value == "markdown")
                format = Format::Markdown;
            else if (value == "csv" && plans)
                format = Format::Csv;
            else if (value == "html" && !plans)
                format = Format::Html;
            else
                return usageError();
        } else if (option == "--direction" && plans) {
            direction = fromUtf8(value);
        } else if (option == "--aar" && !plans) {
            year = fourDigitYear(value);
            if (!year) return usageError();
        } else {
            return usageError();
        }
    }
    // The year and the counts belong to the handout only.
    if ((year || counts) && format != Format::Html) return usageError();
    const CheckedProfile checked = checkProfileFile(args[0], {}, CheckScope::Plans);
    const int status = exitStatus(checked.read.diagnostics);
    if (status != 0) {
        // Overviews of a faulty profile would mislead: the report says what to mend first.
        std::cerr << textReport(args[0], checked.read.diagnostics);
        return status;
    }
    if (checked.read.todays) return todaysOverview(args[0], checked, plans, format, direction, year, counts);
    const SchoolProfile profile = profileToWalk(*checked.read.document);
    if (direction && std::none_of(checked.walk.directions.begin(), checked.walk.directions.end(),
                                  [&](const explore::DirectionReport& d) { return d.direction == *direction; })) {
        std::cerr << args[0] << ": fejl: ingen studieretning hedder \"" << toUtf8(*direction) << "\"\n";
        return 1;
    }
    if (format == Format::Html) {
        std::cout << checkedHandoutHtml(checked, year, counts);
    } else {
        std::cout << (plans ? plansReport(profile, checked.walk, direction, format)
                            : levelsReport(profile, checked.walk, format));
    }
    return 0;
}

int subjects(std::vector<std::string> args) {
    bool today = false;
    if (args.size() >= 2 && args[0] == "--regler") {
        if (args[1] != "2017" && args[1] != "2005") return usageError();
        today = args[1] == "2017";
        args.erase(args.begin(), args.begin() + 2);
    }
    Format format = Format::Plain;
    if (!args.empty()) {
        if (args.size() != 2 || args[0] != "--format") return usageError();
        if (args[1] == "markdown")
            format = Format::Markdown;
        else if (args[1] != "text")
            return usageError();
    }
    std::cout << (today ? todaysSubjectList(format) : subjectList(format));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << Usage;
        return 0;
    }
    if (args.empty()) return usageError();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "check") return check(rest);
    if (args[0] == "plans" || args[0] == "levels") return overview(args[0], rest);
    if (args[0] == "fag") return subjects(rest);
    return usageError();
}
