#include "PathCheck.h"

#include "engine/Steps.h"
#include "profile/ProfileReport.h"

#include <array>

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
        return {Problem::PathEmptyStep, "et valg åbner med en tom liste",
                "eleven kan ikke komme videre: udvid udbuddet af fag til dette valg"};
    case FaultKind::Stuck:
        return {Problem::PathStuck, "intet valg er åbent, men planen er ikke færdig",
                "ret retningens fag eller udbuddet, så alle otte valgblokke kan bruges"};
    case FaultKind::BlocksNotEight:
        return {Problem::PathBlocksNotEight, "en færdig plan bruger ikke præcis de otte valgblokke",
                "ret retningens fag, så de sammen med valgene fylder de otte blokke"};
    case FaultKind::CounterPastRow:
        return {Problem::PathCounterPastRow, "der bruges flere blokke i en række, end der findes",
                "retningens fag koster flere blokke, end reformen giver: vælg andre niveauer"};
    case FaultKind::UndoLogFull:
        return {Problem::PathUndoLogFull, "der kan ikke fortrydes så mange valg", "gør valgforløbet kortere"};
    case FaultKind::SubjectTwice:
        return {Problem::PathSubjectTwice, "et fag står to gange i planen", "et fag må kun stå på ét niveau"};
    case FaultKind::TooManyC:
        return {Problem::PathTooManyC, "planen har flere C-fag, end vinduet kan vise (11)",
                "færre fag på C-niveau i retningen eller udbuddet"};
    case FaultKind::UndoNotBack:
        return {Problem::PathUndoNotBack, "\"Fortryd valg\" giver ikke planen tilbage, som den var",
                "meld det til programmets udviklere med vejen herunder"};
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

}  // namespace

SourcePosition directionPosition(const ProfileDocument& document, const explore::DirectionReport& d) {
    const ProfileArea& area = document.areas[d.area];
    for (const ProfileSlot& slot : area.slots)
        if (const ProfileText* direction = slot.field(FieldDirection); direction && direction->text == d.direction)
            return direction->at;
    return area.at;
}

SchoolProfile profileToWalk(const ProfileDocument& document) {
    // The school's name only shows in the title, which the walk does not read.
    return schoolProfileOf(document, TextView());
}

std::string pathText(const explore::Path& path) {
    return toUtf8(explore::pathText(path, U" › ", {U" (svar: Ja)", U" (svar: Nej)"}));
}

void addPathDiagnostics(const ProfileDocument& document, const explore::Report& report, Diagnostics& diagnostics) {
    for (const explore::DirectionReport& d : report.directions) {
        for (const explore::Fault& fault : d.faults) {
            const FaultText text = textOf(fault.kind);
            diagnostics.push_back({directionPosition(document, d),
                                   explore::isError(fault.kind) ? Severity::Error : Severity::Warning, text.problem,
                                   std::string(text.message) + " i retningen \"" + toUtf8(d.direction) + "\"",
                                   std::string(text.hint) + "\n  vej: " + pathText(fault.path)});
        }
    }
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
