// fagmosaik-soak: generates school profiles from a range of seeds, checks each as the
// counsellor's tool does, and reports every profile whose walk meets an engine fault or
// whose check is over the budget of a profile a generator makes.
//
//   fagmosaik-soak --first SEED --count N [--out DIR] [--cpu-seconds S] [--memory-mb M]
//                  [--budget-seconds S] [--budget-mb M] [--stats FILE] [--base PROFILE]...
//                  [--regler 2017]
//   fagmosaik-soak --inputs DIR [--out DIR] ... [--base PROFILE]...
//
// --inputs checks, instead of seeds' profiles, the profiles that the walk's fuzzer made of
// the inputs in DIR (fuzz/WalkFuzzer.cpp), in this build rather than the fuzzer's.
// Each profile is checked in a child process under a CPU-time and address-space limit,
// so that a walk that explodes costs one profile, not the machine; such a profile is
// reported as too big. A check within those limits that took more than the budget (5 s of
// CPU and 200 MB unless told), or whose walk stopped at its bound, is reported as over
// budget. A failing, too big or over budget profile is written to DIR as seed-N.toml,
// with its faults or figures in comments on top, ready for `fagmosaik-profile check`; the
// slowest of the run as slowest-seed-N.toml, for a bench profile (bench/profiles).
// --stats writes a CSV line per seed: seed, attempt, outcome, states, CPU seconds, MB.
// Exit status 0 when every profile was checked cleanly within the budget, 1 otherwise, 2 on
// wrong arguments.

#include "EngineFaults.h"
#include "RandomProfile.h"
#include "TodaysProfiles.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>
#include <sstream>
#include <string>
#include <vector>

using namespace fagmosaik::randomprofile;

namespace {

struct Options {
    std::uint64_t first = 0;
    std::uint64_t count = 0;
    std::string out = "failing";
    unsigned cpuSeconds = 120;
    unsigned memoryMb = 4096;  // 0: no limit
    // The budget of a profile a generator makes.
    double budgetSeconds = 5;
    unsigned budgetMb = 200;
    std::string stats;
    std::vector<std::string> bases;
    bool todaysRules = false;  // profiles under today's rules instead of the 2005 ones
    std::string inputs;        // a folder of the walk fuzzer's inputs, checked instead of seeds
};

constexpr const char* Usage =
    "usage: fagmosaik-soak --first SEED --count N [--out DIR] [--cpu-seconds S] [--memory-mb M]\n"
    "                      [--budget-seconds S] [--budget-mb M] [--stats FILE] [--base PROFILE]...\n"
    "                      [--regler 2017]\n"
    "       fagmosaik-soak --inputs DIR [--out DIR] ... [--base PROFILE]...\n";

bool parse(int argc, char* argv[], Options& options) {
    bool haveFirst = false, haveCount = false;
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string option = argv[k], value = argv[k + 1];
        try {
            if (option == "--first") {
                options.first = std::stoull(value);
                haveFirst = true;
            } else if (option == "--count") {
                options.count = std::stoull(value);
                haveCount = true;
            } else if (option == "--out") {
                options.out = value;
            } else if (option == "--cpu-seconds") {
                options.cpuSeconds = static_cast<unsigned>(std::stoul(value));
            } else if (option == "--memory-mb") {
                options.memoryMb = static_cast<unsigned>(std::stoul(value));
            } else if (option == "--budget-seconds") {
                options.budgetSeconds = std::stod(value);
            } else if (option == "--budget-mb") {
                options.budgetMb = static_cast<unsigned>(std::stoul(value));
            } else if (option == "--stats") {
                options.stats = value;
            } else if (option == "--base") {
                options.bases.push_back(value);
            } else if (option == "--inputs") {
                options.inputs = value;
            } else if (option == "--regler" && (value == "2017" || value == "2005")) {
                options.todaysRules = value == "2017";
            } else {
                return false;
            }
        } catch (const std::exception&) {
            return false;
        }
    }
    return argc % 2 == 1 && (options.inputs.empty() ? haveFirst && haveCount : !haveFirst && !haveCount);
}

enum class Outcome { Clean, OverBudget, EngineFault, TooBig, Crash };
constexpr std::size_t OutcomeCount = 5;

const char* nameOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Clean:
        return "clean";
    case Outcome::OverBudget:
        return "over-budget";
    case Outcome::EngineFault:
        return "engine-fault";
    case Outcome::TooBig:
        return "too-big";
    case Outcome::Crash:
        return "crash";
    }
    return "";
}

struct Walk {
    Outcome outcome = Outcome::Clean;
    std::size_t states = 0;
    bool pastBound = false;
    std::string faults;  // faultsText, what ended the child, or the figures over the budget
    double cpuSeconds = 0;
    long maxRssMb = 0;
};

constexpr int TooBigExit = 3;

[[noreturn]] void walkInChild(const std::string& toml, const Options& options, int out) {
    const rlim_t seconds = options.cpuSeconds;
    const rlimit cpu{seconds, seconds + 1};
    setrlimit(RLIMIT_CPU, &cpu);
    if (options.memoryMb > 0) {
        const rlim_t bytes = static_cast<rlim_t>(options.memoryMb) * 1024 * 1024;
        const rlimit memory{bytes, bytes};
        setrlimit(RLIMIT_AS, &memory);
    }
    try {
        const WalkedProfile walked = walkProfile(toml);
        const std::string report = std::to_string(walked.states) + " " + std::to_string(walked.pastBound) + "\n" +
                                   faultsText(walked.engineFaults);
        for (std::size_t written = 0; written < report.size();) {
            const ssize_t n = write(out, report.data() + written, report.size() - written);
            if (n <= 0) _exit(2);
            written += static_cast<std::size_t>(n);
        }
        _exit(walked.engineFaults.empty() ? 0 : 1);
    } catch (const std::bad_alloc&) {
        _exit(TooBigExit);
    }
}

// "5 s of CPU and 200 MB"
std::string figures(double seconds, long mb) {
    std::ostringstream text;
    text << seconds << " s of CPU and " << mb << " MB";
    return text.str();
}

Walk walk(const std::string& toml, const Options& options) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error(std::strerror(errno));
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error(std::strerror(errno));
    if (child == 0) {
        close(pipeEnds[0]);
        walkInChild(toml, options, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    Walk w;
    w.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    w.maxRssMb = usage.ru_maxrss / 1024;
    const auto newline = answer.find('\n');
    if (newline != std::string::npos) {
        const auto blank = answer.find(' ');
        w.states = std::stoull(answer.substr(0, blank));
        w.pastBound = answer.substr(blank + 1, newline - blank - 1) == "1";
        w.faults = answer.substr(newline + 1);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        w.outcome = Outcome::Clean;
        if (w.pastBound || w.cpuSeconds > options.budgetSeconds || w.maxRssMb > static_cast<long>(options.budgetMb)) {
            w.outcome = Outcome::OverBudget;
            w.faults =
                std::string(w.pastBound ? "over budget: a direction's walk stopped at its bound, " : "over budget: ") +
                figures(w.cpuSeconds, w.maxRssMb) + " (budget " + figures(options.budgetSeconds, options.budgetMb) +
                ")\n";
        }
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 1) {
        w.outcome = Outcome::EngineFault;
    } else if ((WIFEXITED(status) && WEXITSTATUS(status) == TooBigExit) ||
               (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL))) {
        w.outcome = Outcome::TooBig;
        w.faults = "too big: over " + std::to_string(options.cpuSeconds) + " s of CPU or " +
                   std::to_string(options.memoryMb) + " MB\n";
    } else {
        w.outcome = Outcome::Crash;
        w.faults = WIFSIGNALED(status) ? std::string("crash: signal ") + strsignal(WTERMSIG(status)) + "\n"
                                       : "crash: exit status " + std::to_string(WEXITSTATUS(status)) + "\n";
    }
    return w;
}

// "# line" for every line of text.
std::string commented(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        out += "# " + text.substr(start, end - start) + "\n";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << Usage;
        return 2;
    }
    const std::vector<BaseProfile> bases = readBases(options.bases);
    if (bases.size() != options.bases.size()) {
        std::cerr << "fagmosaik-soak: a --base profile does not read without errors\n";
        return 2;
    }
    std::ofstream stats;
    if (!options.stats.empty()) {
        stats.open(options.stats);
        stats << "seed,attempt,outcome,states,cpu_seconds,max_rss_mb\n";
    }
    std::uint64_t counts[OutcomeCount] = {};
    std::uint64_t checked = 0, noProfile = 0;
    Walk largest, slowest, hungriest;
    std::string largestName, slowestName, hungriestName;
    std::string slowestFile, slowestToml;
    // Checks one profile, named "seed 12" or "input NAME", and writes it as NAME-KEY.toml where it is not clean.
    auto check = [&](const std::string& name, const std::string& fileName, int attempt, const std::string& toml) {
        const Walk w = walk(toml, options);
        ++checked;
        ++counts[static_cast<int>(w.outcome)];
        if (w.states > largest.states) {
            largest = w;
            largestName = name;
        }
        if (w.cpuSeconds > slowest.cpuSeconds) {
            slowest = w;
            slowestName = name;
            slowestFile = fileName;
            slowestToml = toml;
        }
        if (w.maxRssMb > hungriest.maxRssMb) {
            hungriest = w;
            hungriestName = name;
        }
        if (stats.is_open())
            stats << name.substr(name.find(' ') + 1) << ',' << attempt << ',' << nameOf(w.outcome) << ',' << w.states
                  << ',' << w.cpuSeconds << ',' << w.maxRssMb << std::endl;
        if (w.outcome == Outcome::Clean) return;
        const std::string file = options.out + "/" + fileName + ".toml";
        std::ofstream(file) << commented(w.faults) << toml;
        std::cout << name << ": " << nameOf(w.outcome) << " (" << w.states << " states, "
                  << figures(w.cpuSeconds, w.maxRssMb) << ") -> " << file << "\n"
                  << w.faults << std::flush;
    };
    if (!options.inputs.empty()) {
        for (const auto& entry : std::filesystem::directory_iterator(options.inputs)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            const std::string name = entry.path().filename().string();
            check("input " + name, "input-" + name, 0, fuzzedProfile(bytes, bases));
        }
    }
    for (std::uint64_t seed = options.first; seed < options.first + options.count; ++seed) {
        const std::optional<GeneratedProfile> generated =
            options.todaysRules ? generateTodaysProfile(seed) : generateProfile(seed, bases);
        if (!generated) {
            std::cout << "seed " << seed << ": no draft passed the static checks\n";
            ++noProfile;
            continue;
        }
        check("seed " + std::to_string(seed), "seed-" + std::to_string(seed), generated->attempt, generated->toml);
    }
    if (!slowestToml.empty())
        std::ofstream(options.out + "/slowest-" + slowestFile + ".toml")
            << commented("the slowest of the run: " + std::to_string(slowest.states) + " states, " +
                         figures(slowest.cpuSeconds, slowest.maxRssMb))
            << slowestToml;
    auto count = [&](Outcome outcome) { return counts[static_cast<int>(outcome)]; };
    std::cout << "soak: "
              << (options.inputs.empty()
                      ? std::to_string(options.count) + " seeds from " + std::to_string(options.first)
                      : std::to_string(checked) + " inputs in " + options.inputs)
              << ": " << count(Outcome::Clean) << " clean, " << count(Outcome::OverBudget) << " over the budget of "
              << figures(options.budgetSeconds, options.budgetMb) << ", " << count(Outcome::EngineFault)
              << " with an engine fault, " << count(Outcome::TooBig) << " too big, " << count(Outcome::Crash)
              << " crashed, " << noProfile << " without a valid draft; largest walk: " << largestName << ", "
              << largest.states << " states; slowest: " << slowestName << ", "
              << figures(slowest.cpuSeconds, slowest.maxRssMb) << "; most memory: " << hungriestName << ", "
              << figures(hungriest.cpuSeconds, hungriest.maxRssMb) << "\n";
    return count(Outcome::Clean) == checked && noProfile == 0 ? 0 : 1;
}
