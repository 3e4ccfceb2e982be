#include "PlansText.h"

#include <charconv>
#include <vector>

namespace fagmosaik::wishes {

namespace {

using explore::Action;

std::vector<std::string_view> split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        parts.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::uint64_t number(std::string_view digits) {
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

SubjectSet fromBits(std::uint64_t bits) {
    SubjectSet set;
    for (unsigned s = 0; s < 48; ++s)
        if ((bits >> s) & 1u) set.add(s);
    return set;
}

}  // namespace

std::string plansText(const explore::Report& report) {
    std::string text;
    for (const explore::DirectionReport& d : report.directions) {
        text += "D\t" + std::to_string(d.area) + '\t' + toUtf8(d.areaCaption) + '\t' + toUtf8(d.direction) + '\n';
        for (const explore::FinalPlan& p : d.plans) {
            text += "P\t" + std::to_string(p.a.bits()) + '\t' + std::to_string(p.b.bits()) + '\t' +
                    std::to_string(p.c.bits());
            for (const Action& action : p.picks) (text += '\t') += actionText(action);
            text += '\n';
        }
    }
    return text;
}

explore::Report readPlansText(std::string_view text) {
    explore::Report report;
    for (std::string_view line : split(text, '\n')) {
        const std::vector<std::string_view> fields = split(line, '\t');
        if (fields.front() == "D" && fields.size() == 4) {
            explore::DirectionReport d;
            d.area = static_cast<AreaIndex>(number(fields[1]));
            d.areaCaption = fromUtf8(fields[2]);
            d.direction = fromUtf8(fields[3]);
            report.directions.push_back(std::move(d));
        } else if (fields.front() == "P" && fields.size() >= 4 && !report.directions.empty()) {
            explore::FinalPlan p{
                fromBits(number(fields[1])), fromBits(number(fields[2])), fromBits(number(fields[3])), {}};
            for (std::size_t i = 4; i < fields.size(); ++i)
                if (std::optional<Action> action = actionOfText(fields[i])) p.picks.push_back(std::move(*action));
            report.directions.back().plans.push_back(std::move(p));
        }
    }
    return report;
}

std::string actionText(const Action& action) {
    const char kind = action.kind == Action::Kind::Undo ? 'u'
                      : !action.threeLanguageAnswer     ? 'p'
                      : *action.threeLanguageAnswer     ? 'y'
                                                        : 'n';
    return std::string{kind, ':'} + toUtf8(action.text);
}

std::optional<Action> actionOfText(std::string_view field) {
    if (field.size() < 2 || field[1] != ':' || std::string_view("upyn").find(field[0]) == std::string_view::npos)
        return std::nullopt;
    Action action{field[0] == 'u' ? Action::Kind::Undo : Action::Kind::Pick, fromUtf8(field.substr(2)), {}};
    if (field[0] == 'y' || field[0] == 'n') action.threeLanguageAnswer = field[0] == 'y';
    return action;
}

}  // namespace fagmosaik::wishes
