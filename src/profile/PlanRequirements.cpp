/*
 * Decides whether a final plan, given as its subjects at A, B and C, meets one requirement of the
 * school, and words the outcome in Danish. The test and the texts branch on the same requirement
 * kind and share one count of foreign languages, so a message cites the number the test used. A
 * new kind needs a case in each of the four switches.
 */
#include "PlanRequirements.h"

namespace fagmosaik {

namespace {

std::string names(SubjectSet set) {
    std::string text;
    for (SubjectIndex s : set.members()) text += (text.empty() ? "" : ", ") + toUtf8(SubjectNames[s]);
    return text;
}

std::string levelName(Level level) {
    // LevelLetters is indexed by the level itself, so LevelB gives "B-niveau".
    return toUtf8(Text(1, LevelLetters[level])) + "-niveau";
}

}  // namespace

SubjectSet foreignLanguagesOf(SubjectSet a, SubjectSet b) {
    return rules::ForeignLanguages & (a | b);
}

// Levels are ordered A, B, C with A smallest, so a larger value is a laxer demand. A subject
// required at B is met by A or B but not by C; required at C, it is met at all three.
bool meets(const PlanRequirement& requirement, SubjectSet a, SubjectSet b, SubjectSet c) {
    switch (requirement.kind) {
    case PlanRequirement::Kind::Subject: {
        const SubjectIndex s = requirement.subject;
        const bool held = a.contains(s) || (requirement.level >= LevelB && b.contains(s)) ||
                          (requirement.level >= LevelC && c.contains(s));
        // The test for more than 0 is needed: 0 means no exemption, yet every plan has at least 0
        // languages and would be exempt without it. With 3, a plan with two languages at A and one
        // at B is exempt.
        const bool exempt = requirement.exemptingLanguages > 0 &&
                            SubjectCount(foreignLanguagesOf(a, b)) >= requirement.exemptingLanguages;
        return held || exempt;
    }
    case PlanRequirement::Kind::SubjectsAtA:
        return SubjectCount(a) >= requirement.subjectsAtA;
    }
    return false;
}

std::string requirementText(const PlanRequirement& requirement) {
    switch (requirement.kind) {
    case PlanRequirement::Kind::Subject: {
        // "mindst" is left out at A because no level lies above it.
        std::string text = toUtf8(SubjectNames[requirement.subject]) + " på " +
                           (requirement.level == LevelA ? "" : "mindst ") + levelName(requirement.level);
        if (requirement.exemptingLanguages > 0)
            text += ", medmindre planen har mindst " + std::to_string(requirement.exemptingLanguages) + " fremmedsprog";
        return text;
    }
    case PlanRequirement::Kind::SubjectsAtA:
        return "mindst " + std::to_string(requirement.subjectsAtA) + " fag på A-niveau";
    }
    return {};
}

std::string planHoldsText(const PlanRequirement& requirement, SubjectSet a, SubjectSet b, SubjectSet c) {
    switch (requirement.kind) {
    case PlanRequirement::Kind::Subject: {
        const SubjectIndex s = requirement.subject;
        const std::string subject = toUtf8(SubjectNames[s]);
        // Tested from the highest level down, so a subject held at several levels is cited at its
        // highest.
        std::string text = a.contains(s)   ? "planen har " + subject + " på A-niveau"
                           : b.contains(s) ? "planen har " + subject + " på B-niveau"
                           : c.contains(s) ? "planen har " + subject + " på C-niveau"
                                           : "planen har ikke " + subject;
        if (requirement.exemptingLanguages > 0) {
            const SubjectSet languages = foreignLanguagesOf(a, b);
            text += " og " + std::to_string(SubjectCount(languages)) + " fremmedsprog";
            if (!languages.empty()) text += " (" + names(languages) + ")";
        }
        return text;
    }
    case PlanRequirement::Kind::SubjectsAtA:
        return "planen har " + std::to_string(SubjectCount(a)) + " fag på A-niveau (" + names(a) + ")";
    }
    return {};
}

// Both kinds share the opening, which ends in "fx med ", so each case must continue that sentence.
std::string mendText(const PlanRequirement& requirement) {
    std::string text = "ret retningens fag eller udbuddet, så alle dens planer opfylder kravet, fx med ";
    switch (requirement.kind) {
    case PlanRequirement::Kind::Subject:
        text += toUtf8(Text(SubjectNames[requirement.subject]) + U' ' + LevelLetters[requirement.level]) +
                " blandt retningens fag";
        if (requirement.exemptingLanguages > 0)
            text += " eller med så mange sprog blandt dem, at hver plan har mindst " +
                    std::to_string(requirement.exemptingLanguages) + " fremmedsprog";
        break;
    case PlanRequirement::Kind::SubjectsAtA:
        text += "flere fag på A-niveau blandt retningens fag";
        break;
    }
    return text;
}

}  // namespace fagmosaik
