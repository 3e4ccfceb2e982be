#include "ProfileModel.h"

namespace fagmosaik::randomprofile {

namespace {

std::optional<std::string> textOf(const std::optional<ProfileText>& text) {
    if (!text) return std::nullopt;
    return toUtf8(text->text);
}

// A TOML basic string. The generator writes catalogue names and its own texts, but a
// read profile may hold any character.
std::string tomlString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            static constexpr char Hex[] = "0123456789ABCDEF";
            out += "\\u00";
            out += Hex[(c >> 4) & 0xF];
            out += Hex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string tomlList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t k = 0; k < items.size(); ++k) out += (k ? ", " : "") + tomlString(items[k]);
    return out + "]";
}

std::string key(std::string_view name) {
    return std::string(name);
}

}  // namespace

ProfileModel modelOf(const ProfileDocument& document) {
    ProfileModel profile;
    if (document.schoolName) profile.school = toUtf8(document.schoolName->text);
    profile.musikRule = document.MusikWithFirstLanguageDirection;
    profile.continuationRule = document.ContinuationLanguagesOnlyInArtisticArea;
    for (std::size_t kind = 0; kind < OfferCount; ++kind)
        for (const ProfileText& subject : document.offers[kind].subjects)
            profile.offers[kind].push_back(toUtf8(subject.text));
    for (const PlanRequirement& requirement : document.requirements) {
        if (requirement.kind == PlanRequirement::Kind::SubjectsAtA) {
            profile.subjectsAtA = requirement.subjectsAtA;
        } else {
            profile.requirements.push_back(
                {toUtf8(Text(SubjectNames[requirement.subject]) + U' ' + LevelLetters[requirement.level]),
                 requirement.exemptingLanguages});
        }
    }
    for (std::size_t area = 0; area < AreaCount; ++area) {
        const ProfileArea& read = document.areas[area];
        AreaModel& model = profile.areas[area];
        model.name = textOf(read.name).value_or("");
        for (const ProfileSlot& slot : read.slots) {
            SlotModel& written = model.slots.emplace_back();
            for (std::size_t field = 0; field < SlotFieldCount; ++field)
                written.fields[field] = textOf(slot.fields[field]);
        }
    }
    return profile;
}

std::string tomlOf(const ProfileModel& profile) {
    std::string toml = key(profilekey::School) + " = " + tomlString(profile.school) + "\n\n";
    toml += "[" + key(profilekey::Rules) + "]\n";
    toml += key(profilekey::MusikRule) + " = " + (profile.musikRule ? "true" : "false") + "\n";
    toml += key(profilekey::ContinuationRule) + " = " + (profile.continuationRule ? "true" : "false") + "\n\n";
    toml += "[" + key(profilekey::Offer) + "]\n";
    for (std::size_t kind = 0; kind < OfferCount; ++kind)
        toml += key(profilekey::Offers[kind]) + " = " + tomlList(profile.offers[kind]) + "\n";
    if (profile.subjectsAtA || !profile.requirements.empty()) {
        toml += "\n[" + key(profilekey::Requirements) + "]\n";
        if (profile.subjectsAtA)
            toml += key(profilekey::SubjectsAtA) + " = " + std::to_string(*profile.subjectsAtA) + "\n";
        for (const RequirementModel& requirement : profile.requirements) {
            toml += "\n[[" + key(profilekey::Requirements) + "." + key(profilekey::SubjectRequirement) + "]]\n";
            if (requirement.atLeast) toml += key(profilekey::AtLeast) + " = " + tomlString(*requirement.atLeast) + "\n";
            if (requirement.exemptingLanguages > 0)
                toml +=
                    key(profilekey::ExemptingLanguages) + " = " + std::to_string(requirement.exemptingLanguages) + "\n";
        }
    }
    for (std::size_t area = 0; area < AreaCount; ++area) {
        const std::string table = key(profilekey::Areas[area]);
        toml += "\n[" + table + "]\n" + key(profilekey::AreaName) + " = " + tomlString(profile.areas[area].name) + "\n";
        for (const SlotModel& slot : profile.areas[area].slots) {
            toml += "\n[[" + table + "." + key(profilekey::Slot) + "]]\n";
            for (std::size_t field = 0; field < SlotFieldCount; ++field)
                if (slot.fields[field])
                    toml += key(profilekey::SlotFields[field]) + " = " + tomlString(*slot.fields[field]) + "\n";
        }
    }
    return toml;
}

}  // namespace fagmosaik::randomprofile
