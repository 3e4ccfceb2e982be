#pragma once
// A school profile as the generator builds and edits it: every entry of the file as
// the counsellor writes it (UTF-8), in the file's order, and the file written back as
// TOML. A read profile becomes one too, so that the real schools' files can be edited.

#include "profile/ProfileFile.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace fagmosaik::randomprofile {

struct SlotModel {
    std::array<std::optional<std::string>, SlotFieldCount> fields;  // by SlotField
};

struct AreaModel {
    std::string name;
    std::vector<SlotModel> slots;  // at most DirectionSlots
};

struct RequirementModel {
    std::optional<std::string> atLeast;  // "Matematik B" for [[krav.fag]]
    int exemptingLanguages = 0;          // 0: none written
};

struct ProfileModel {
    std::string school;
    bool musikRule = false;
    bool continuationRule = false;
    std::array<std::vector<std::string>, OfferCount> offers;  // by OfferKind
    std::optional<int> subjectsAtA;                           // [krav] mindst_a_fag
    std::vector<RequirementModel> requirements;               // [[krav.fag]]
    std::array<AreaModel, AreaCount> areas;
};

ProfileModel modelOf(const ProfileDocument& document);

std::string tomlOf(const ProfileModel& profile);

}  // namespace fagmosaik::randomprofile
