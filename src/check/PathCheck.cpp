#include "PathCheck.h"

#include "DirectionMends.h"

#include "engine/BlockRules.h"
#include "engine/Steps.h"
#include "profile/ProfileReport.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace fagmosaik {

namespace {

using explore::FaultKind;

struct FaultText {
    Problem problem;
    const char* message;
    const char* hint;
};

FaultText textOf(FaultKind kind) {
    switch (kind) {
    case FaultKind::EmptyStep:
        // Told with the step and what fills its list (diagnosticOf).
        return {Problem::PathEmptyStep, "åbner med en tom liste", "eleven kan ikke komme videre"};
    case FaultKind::Stuck:
        return {Problem::PathStuck, "intet valg er åbent, men planen er ikke færdig",
                "ret retningens fag eller udbuddet, så alle otte valgblokke kan bruges"};
    case FaultKind::BlocksNotEight:
        return {Problem::PathBlocksNotEight, "en færdig plan bruger ikke præcis de otte valgblokke",
                "ret retningens fag, så de sammen med valgene fylder de otte blokke"};
    case FaultKind::CounterPastRow:
        // Told with the rows and their numbers (diagnosticOf).
        return {Problem::PathCounterPastRow, "flere blokke i en række, end der findes",
                "valgblokkene er forklaret i docs/skoleprofil.md"};
    case FaultKind::UndoLogFull:
        return {Problem::PathUndoLogFull, "der kan ikke fortrydes så mange valg", "gør valgforløbet kortere"};
    case FaultKind::SubjectTwice:
        return {Problem::PathSubjectTwice, "et fag står to gange i planen", ReportToDevelopers};
    case FaultKind::TooManyC:
        return {Problem::PathTooManyC, "planen har flere C-fag, end vinduet kan vise (11)",
                "færre fag på C-niveau i retningen eller udbuddet"};
    case FaultKind::UndoNotBack:
        return {Problem::PathUndoNotBack, "\"Fortryd valg\" giver ikke planen tilbage, som den var",
                ReportToDevelopers};
    case FaultKind::NotRepeatable:
        return {Problem::PathNotRepeatable, "de samme klik giver ikke den samme plan to gange", ReportToDevelopers};
    case FaultKind::TooLarge:
        // Told with the figures of the walk (diagnosticOf).
        return {Problem::PathTooLarge, "har flere veje, end tjekket går igennem", TooLargeHint};
    case FaultKind::ManyHeldSciences:
        return {Problem::PathManyHeldSciences, "retningen har tre naturvidenskabelige fag, når de vælges",
                "programmet går videre til opgraderingen; se efter, at det er meningen"};
    case FaultKind::LanguageRuleFewCBlocks:
        return {Problem::PathLanguageRuleFewCBlocks, "tre-sprogs-reglen bytter to C-blokke, men færre end to er brugt",
                "programmet bytter de C-blokke, der er; se efter, at planen bliver som ønsket"};
    case FaultKind::PickWithoutBlock:
        return {Problem::PathPickWithoutBlock, "et valg koster blokke, men ingen er ledige",
                "programmet tager valget uden blok; se efter, at udbuddet er som ønsket"};
    }
    return {Problem::PathStuck, "", ""};
}

std::string stepName(Step step) {
    return toUtf8(stepRow(step).checkerName);
}

std::string capitalizedUtf8(std::string_view text) {
    return toUtf8(capitalized(fromUtf8(text)));
}

}  // namespace

std::optional<std::size_t> directionSlot(const ProfileDocument& document, const explore::DirectionReport& d) {
    const std::vector<ProfileSlot>& slots = document.areas[d.area].slots;
    for (std::size_t s = 0; s < slots.size(); ++s)
        if (const ProfileText* direction = slots[s].field(FieldDirection); direction && direction->text == d.direction)
            return s;
    return std::nullopt;
}

SourcePosition directionPosition(const ProfileDocument& document, const explore::DirectionReport& d) {
    const ProfileArea& area = document.areas[d.area];
    const std::optional<std::size_t> slot = directionSlot(document, d);
    return slot ? area.slots[*slot].field(FieldDirection)->at : area.at;
}

std::string stoppedMessage(const explore::WalkUse& use, const explore::WalkBound& bound) {
    return "det stopper " + explore::stoppedText(use, bound) + ", og resten af retningens veje er ikke prøvet";
}

namespace {

// The eight blocks by row, as the block view labels the rows, and what each row pays for.
constexpr std::array<std::uint8_t, 3> RowBlocks{ABlockCount, BBlockCount, CBlockCount};
constexpr std::array<const char*, 3> RowNames{"række A (\"B til A\")", "række B (\"C til B\")", "række C"};
constexpr std::array<const char*, 3> RowPays{
    "række A betaler hvert fag, der hæves til A-niveau: sæt et af retningens A-fag ned til B",
    "række B betaler fag på B-niveau og de fleste fag på A-niveau: sæt et af retningens fag et niveau ned, eller "
    "tag et ud",
    "række C betaler fag på C-niveau uden for de fælles C-fag, pladsens naturfag og nye fag på B- og A-niveau: tag "
    "et af retningens fag eller naturfag ud"};

int blocksUsed(const explore::PathEnd& end) {
    return end.blocksUsed[0] + end.blocksUsed[1] + end.blocksUsed[2];
}

// "A 2 af 2, B 2 af 3 og 1 reserveret, C 3 af 3"
std::string blockRows(const explore::PathEnd& end) {
    std::string rows;
    for (std::size_t row = 0; row < RowBlocks.size(); ++row) {
        rows += std::string(row == 0 ? "" : ", ") + "ABC"[row] + " " + std::to_string(end.blocksUsed[row]) + " af " +
                std::to_string(RowBlocks[row]);
        if (end.blocksReserved[row]) rows += " og " + std::to_string(end.blocksReserved[row]) + " reserveret";
    }
    return rows;
}

// "9 af de 8 valgblokke (A 2 af 2, B 5 af 3, C 2 af 3)", and what a reserved block is for.
std::string blockLedger(const explore::PathEnd& end) {
    const bool reserved =
        std::any_of(end.blocksReserved.begin(), end.blocksReserved.end(), [](std::uint8_t n) { return n > 0; });
    return std::to_string(blocksUsed(end)) + " af de 8 valgblokke (" + blockRows(end) +
           (reserved ? "; en reserveret blok holdes fri til et naturvidenskabeligt fag, der endnu skal vælges eller "
                       "hæves til B"
                     : "") +
           ")";
}

// The rows used past their blocks, "5 blokke i række B ("C til B"), hvor der kun er 3", and what
// those rows pay for.
struct RowsPast {
    std::string used;
    std::string pays;
};
RowsPast rowsPast(const explore::PathEnd& end) {
    RowsPast past;
    for (std::size_t row = 0; row < RowBlocks.size(); ++row) {
        if (end.blocksUsed[row] <= RowBlocks[row]) continue;
        past.used += std::string(past.used.empty() ? "" : " og ") + std::to_string(end.blocksUsed[row]) + " blokke i " +
                     RowNames[row] + ", hvor der kun er " + std::to_string(RowBlocks[row]);
        past.pays += std::string(past.pays.empty() ? "" : ". ") + capitalizedUtf8(RowPays[row]);
    }
    return past;
}

// The offer lists under [udbud] that fill a step's list, as the step table says.
std::vector<OfferKind> offersOf(Step step) {
    const StepOffers& offers = stepRow(step).offers;
    return {offers.kinds.begin(), offers.kinds.begin() + static_cast<std::ptrdiff_t>(offers.count)};
}

// "valgfag_a, valgfag_b og valgfag_c"
std::string offerKeys(const std::vector<OfferKind>& offers) {
    std::string keys;
    for (std::size_t k = 0; k < offers.size(); ++k)
        keys += std::string(k == 0                  ? ""
                            : k + 1 < offers.size() ? ", "
                                                    : " og ") +
                std::string(profilekey::Offers[offers[k]]);
    return keys;
}

bool offersEmpty(const ProfileDocument& document, Step step) {
    const std::vector<OfferKind> offers = offersOf(step);
    return !offers.empty() &&
           std::all_of(offers.begin(), offers.end(), [&](OfferKind k) { return document.offers[k].subjects.empty(); });
}

// Every "{name}" of the text replaced by the value.
std::string filledIn(std::string text, std::string_view name, const std::string& value) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
    return text;
}

// What fills the list of a step that opened empty (the step table's words), and what to
// change: the mends tried on the direction that helped, cheapest first, else the table's.
std::string emptyStepHint(const explore::PathEnd& end, const std::vector<std::string>& mends = {}) {
    if (end.step == Step::Count || stepRow(end.step).emptyList.empty()) return ReportToDevelopers;
    const StepRow& row = stepRow(end.step);
    const std::string keys = offerKeys(offersOf(end.step));
    std::string text = filledIn(filledIn(toUtf8(row.emptyList), "{keys}", keys), "{blocks}", blockLedger(end));
    if (mends.empty()) return text + ": " + filledIn(toUtf8(row.emptyMend), "{keys}", keys);
    text += ". Det hjælper, billigst først: ";
    for (std::size_t k = 0; k < mends.size(); ++k) text += (k ? "; " : "") + mends[k];
    if (!keys.empty()) text += "; eller tilføj fag til " + keys;
    return text;
}

// mendStates: what the walks of the changes that mend an empty step may still take.
Diagnostic diagnosticOf(const ProfileDocument& document, const explore::Report& report,
                        const explore::DirectionReport& d, const explore::Fault& fault, std::size_t& mendStates) {
    const FaultText text = textOf(fault.kind);
    const std::string direction = quoted(d.direction);
    std::string message = std::string(text.message) + " i retningen " + direction;
    std::string hint = text.hint;
    switch (fault.kind) {
    case FaultKind::CounterPastRow: {
        const RowsPast past = rowsPast(fault.end);
        message = (fault.end.pupilsChoices ? "med valgene på vejen herunder bruger retningen " + direction
                                           : "retningen " + direction + " bruger") +
                  " " + text.message + ": " + past.used;
        hint = (fault.end.pupilsChoices ? "med valgene bruges i alt " : "retningens fag bruger i alt ") +
               blockLedger(fault.end) + ". " + past.pays + "; " + hint;
        break;
    }
    case FaultKind::BlocksNotEight: {
        message = std::string(text.message) + ", men " + std::to_string(blocksUsed(fault.end)) + " (" +
                  blockRows(fault.end) + "), i retningen " + direction;
        const RowsPast past = rowsPast(fault.end);
        if (!past.pays.empty()) hint = past.pays + "; " + textOf(FaultKind::CounterPastRow).hint;
        break;
    }
    case FaultKind::EmptyStep:
        message = "valget af " + stepName(fault.end.step) + " " + text.message + " i retningen " + direction;
        hint += ": " + emptyStepHint(fault.end, mendsOfEmptyStep(document, d, fault.end.step, mendStates));
        break;
    case FaultKind::TooLarge:
        message = "retningen " + direction + " " + text.message + ": " + stoppedMessage(d.use(), report.bound);
        break;
    default:  // told in the words of textOf
        break;
    }
    return {directionPosition(document, d), explore::isError(fault.kind) ? Severity::Error : Severity::Warning,
            text.problem, std::move(message), hint + "\n  vej: " + pathText(fault.path)};
}

using FoundFaults = std::vector<std::pair<const explore::DirectionReport*, const explore::Fault*>>;

// One diagnostic, at the offer, for a step that opened empty because its offer lists are empty.
Diagnostic emptyOfferDiagnostic(const ProfileDocument& document, Step step, const FoundFaults& found) {
    const std::vector<OfferKind> offers = offersOf(step);
    const std::string keys = offerKeys(offers);
    std::string directions;
    for (const auto& [d, fault] : found)
        directions += std::string(directions.empty() ? "" : ", ") + quoted(d->direction);
    std::string message = (offers.size() == 1 ? "udbuddet " + keys + " er tomt" : "udbuddene " + keys + " er tomme") +
                          ", men eleven skal vælge " + stepName(step) + " i " +
                          (found.size() == 1 ? "retningen " + directions : std::to_string(found.size()) + " retninger");
    std::string hint = "tilføj fag til " + keys;
    if (step == Step::ArtSubject) hint += ", eller giv retningerne et kunstnerisk_fag";
    if (found.size() > 1) hint += "\n  retninger: " + directions;
    hint += "\n  vej: " + pathText(found.front().second->path);
    return {document.offers[offers.front()].at, Severity::Error, Problem::PathEmptyStep, std::move(message),
            std::move(hint)};
}

}  // namespace

bool isEngineFault(const explore::Fault& fault) {
    // Exactly the faults whose hint asks the counsellor to report them.
    const std::string hint = fault.kind == FaultKind::EmptyStep ? emptyStepHint(fault.end) : textOf(fault.kind).hint;
    return hint == ReportToDevelopers;
}

Problem problemOf(FaultKind kind) {
    return textOf(kind).problem;
}

SchoolProfile profileToWalk(const ProfileDocument& document) {
    // The school's name only shows in the title, which the walk does not read.
    return schoolProfileOf(document, TextView());
}

std::string pathText(const explore::Path& path) {
    return toUtf8(explore::pathText(path, U" › ", {U" (svar: Ja)", U" (svar: Nej)"}));
}

void addPathDiagnostics(const ProfileDocument& document, const explore::Report& report, Diagnostics& diagnostics) {
    // A step that opens empty because its offer lists are empty has one cause and one mend in
    // every direction it opens in: it is told once, at the offer.
    std::array<FoundFaults, StepCount> emptyOffer;
    std::size_t mendStates = MendStates;
    for (const explore::DirectionReport& d : report.directions) {
        for (const explore::Fault& fault : d.faults) {
            if (fault.kind == FaultKind::EmptyStep && offersEmpty(document, fault.end.step))
                emptyOffer[static_cast<std::size_t>(fault.end.step)].push_back({&d, &fault});
            else
                diagnostics.push_back(diagnosticOf(document, report, d, fault, mendStates));
        }
    }
    for (std::size_t step = 0; step < StepCount; ++step)
        if (!emptyOffer[step].empty())
            diagnostics.push_back(emptyOfferDiagnostic(document, static_cast<Step>(step), emptyOffer[step]));
}

std::string summaryText(const explore::Report& report) {
    std::string text = "Alle elevernes veje er prøvet:\n";
    for (const explore::DirectionReport& d : report.directions) {
        text += "  " + toUtf8(d.areaCaption) + ", \"" + toUtf8(d.direction) + "\": " + std::to_string(d.states) +
                " tilstande, " + std::to_string(d.plans.size()) + " forskellige færdige planer, højst " +
                std::to_string(d.longestUndoLog) + " valg at fortryde; valg undervejs: ";
        for (std::size_t k = 0; k < d.stepsOpened.size(); ++k) text += (k ? ", " : "") + stepName(d.stepsOpened[k]);
        if (d.stepsOpened.empty()) text += "ingen";
        text += "\n";
    }
    return text;
}

std::string summaryJson(const explore::Report& report) {
    std::string json = "[";
    for (std::size_t i = 0; i < report.directions.size(); ++i) {
        const explore::DirectionReport& d = report.directions[i];
        json += std::string(i ? ", " : "") + "{\"area\": " + jsonString(toUtf8(d.areaCaption)) +
                ", \"direction\": " + jsonString(toUtf8(d.direction)) + ", \"states\": " + std::to_string(d.states) +
                ", \"plans\": " + std::to_string(d.plans.size()) +
                ", \"longestUndoLog\": " + std::to_string(d.longestUndoLog) + ", \"steps\": [";
        for (std::size_t k = 0; k < d.stepsOpened.size(); ++k)
            json += std::string(k ? ", " : "") + jsonString(stepName(d.stepsOpened[k]));
        json += "]}";
    }
    return json + "]";
}

}  // namespace fagmosaik
