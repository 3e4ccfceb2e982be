#include "ModelJson.h"

#include "Json.h"
#include "engine/Actions.h"
#include "engine/KeyboardAccess.h"
#include "engine/Queries.h"
#include "engine/WindowTexts.h"

namespace fagmosaik::web {

namespace {

using json::boolean;
using json::str;
using json::texts;

std::string fontJson(const Font& font) {
    return "{\"name\": " + str(font.name) + ", \"size\": " + std::to_string(font.size) +
           ", \"bold\": " + boolean(font.style.bold) + ", \"italic\": " + boolean(font.style.italic) +
           ", \"underline\": " + boolean(font.style.underline) + ", \"strikeout\": " + boolean(font.style.strikeout) +
           ", \"colour\": \"" + cssColour(font.colour) + "\"}";
}

const char* useName(BlockUse use) {
    switch (use) {
    case BlockUse::Free:
        return "free";
    case BlockUse::ReservedForScience:
        return "reserved";
    case BlockUse::DirectionSubject:
        return "direction";
    case BlockUse::Science:
        return "science";
    case BlockUse::Elective:
        return "elective";
    case BlockUse::Unmarked:
        break;
    }
    return "unmarked";
}

std::string controlJson(const Session& session, Ctl id) {
    const MainWindowModel& window = session.window();
    const Control& c = window[id];
    const AccessibleWords words = accessibleWords(session, id);
    std::string json = "{\"name\": " + str(c.name) + ", \"kind\": \"" + kindName(c.kind) + "\"";
    if (!c.exists) return json + ", \"exists\": false}";
    json += ", \"parent\": " + (c.parent ? str(window[*c.parent].name) : std::string("null"));
    json += ", \"left\": " + std::to_string(c.left) + ", \"top\": " + std::to_string(c.top) +
            ", \"width\": " + std::to_string(c.width) + ", \"height\": " + std::to_string(c.height);
    json += ", \"text\": " + str(c.text) + ", \"items\": " + texts(c.items) +
            ", \"dropDownCount\": " + std::to_string(c.dropDownCount) + ", \"lines\": " + texts(c.lines);
    json += ", \"visible\": " + boolean(c.visible) + ", \"enabled\": " + boolean(c.enabled) +
            ", \"readOnly\": " + boolean(c.readOnly) + ", \"lowered\": " + boolean(c.lowered);
    json += ", \"colour\": \"" + cssColour(window.effectiveColour(id)) +
            "\", \"font\": " + fontJson(window.effectiveFont(id));
    json += ", \"accessibleName\": " + str(words.name) + ", \"accessibleDescription\": " + str(words.description);
    json += ", \"action\": \"" + std::string(actionName(controlAction(id))) + "\"";
    if (controlAction(id) == ControlAction::Area) json += ", \"area\": " + std::to_string(areaOf(id));
    json += ", \"inView\": " + boolean(inView(window, id)) + ", \"takesTyping\": " + boolean(session.takesTyping(id));
    if (id == instructionField()) json += ", \"instruction\": true";
    if (id == planGroup()) json += ", \"plan\": true";
    if (const std::optional<Ctl> box = boxNamedBy(id)) json += ", \"names\": " + str(window[*box].name);
    if (const BlockSlot* slot = blockSlotOf(id)) {
        const BlockMeaning meaning = blockMeaning(session, *slot);
        json += std::string(", \"block\": {\"use\": \"") + useName(meaning.use) + "\", \"holder\": " +
                (meaning.holder == NoSubject ? std::string("null") : str(SubjectNames[meaning.holder])) + "}";
    }
    return json + "}";
}

std::string questionJson(const Question& q) {
    switch (q.kind) {
    case Question::Kind::ThreeLanguage:
        return "{\"kind\": \"threeLanguage\"}";
    case Question::Kind::Colour:
        return "{\"kind\": \"colour\", \"preset\": \"" + cssColour(q.colour) + "\"}";
    case Question::Kind::Font:
        return "{\"kind\": \"font\", \"preset\": " + fontJson(q.font) + "}";
    case Question::Kind::Input:
        return "{\"kind\": \"input\", \"title\": " + str(q.title) + ", \"text\": " + str(q.text) +
               ", \"preset\": " + str(q.preset) + "}";
    case Question::Kind::Confirm:
        return "{\"kind\": \"confirm\", \"text\": " + str(q.text) + "}";
    }
    return "null";
}

}  // namespace

std::string cssColour(Colour colour) {
    // The model's colours have red in the low byte (Colours.h); CSS writes red first.
    const std::uint32_t rgb = ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
    return "#" + hexDigits(rgb, 6, HexCase::Lower);
}

std::optional<Colour> colourOfCss(std::string_view css) {
    if (css.size() != 7 || css[0] != '#') return std::nullopt;
    Colour rgb = 0;
    for (char c : css.substr(1)) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        rgb = rgb << 4 | static_cast<Colour>(digit);
    }
    // CSS writes red first; the engine's $00BBGGRR keeps it in the low byte.
    return (rgb >> 16 & 0xFFu) | (rgb & 0xFF00u) | (rgb & 0xFFu) << 16;
}

std::string modelJson(const Session& session) {
    const MainWindowModel& window = session.window();
    std::string json = "{\"finished\": " + boolean(planFinished(session)) +
                       ", \"blockViewShown\": " + boolean(session.settings().BlockViewShown) + ", \"controls\": [";
    for (std::size_t i = 0; i < ControlCount; ++i) json += (i ? ", " : "") + controlJson(session, static_cast<Ctl>(i));
    json += "], \"menu\": [";
    for (std::size_t i = 0; i < MenuItemCount; ++i) {
        const MenuItem& item = window[static_cast<fagmosaik::Menu>(i)];
        json += std::string(i ? ", " : "") + "{\"name\": " + str(item.name) + ", \"caption\": " + str(item.caption) +
                ", \"parent\": " + (item.parent ? str(window[*item.parent].name) : std::string("null")) +
                ", \"mnemonic\": " + str(Text(1, mnemonicOf(static_cast<fagmosaik::Menu>(i)))) +
                ", \"enabled\": " + boolean(item.enabled) + ", \"action\": \"" +
                actionName(menuAction(static_cast<fagmosaik::Menu>(i))) + "\"}";
    }
    json += "], \"tabOrder\": [";
    const std::vector<Ctl> order = tabOrder(window);
    for (std::size_t i = 0; i < order.size(); ++i) json += (i ? ", " : "") + str(window[order[i]].name);
    json += "], \"oneColumnOrder\": [";
    const std::span<const Ctl> column = oneColumnOrder();
    for (std::size_t i = 0; i < column.size(); ++i) json += (i ? ", " : "") + str(window[column[i]].name);
    const Control& form = window[Ctl::BasisForm];
    json += "], \"clientWidth\": " + std::to_string(form.width - FrameWidth) +
            ", \"clientHeight\": " + std::to_string(form.height - FrameHeight) + ", \"closedBoxKeys\": {";
    bool first = true;
    for (BoxKey key :
         {BoxKey::Up, BoxKey::Down, BoxKey::PageUp, BoxKey::PageDown, BoxKey::Home, BoxKey::End, BoxKey::Letter}) {
        const std::string name = key == BoxKey::Letter ? "letter" : keyName(key);
        json += std::string(first ? "" : ", ") + "\"" + name + "\": \"" + (opensList(key) ? "open" : "none") + "\"";
        first = false;
    }
    return json + "}}";
}

std::string windowTextsJson(const ElectiveLists& lists) {
    return "{\"about\": {\"caption\": " + str(AboutCaption) + ", \"lines\": " + texts(AboutLines) +
           "}, \"guidance\": {\"caption\": " + str(GuidanceCaption) + ", \"lines\": " + texts(GuidanceLines) +
           "}, \"electives\": {\"caption\": " + str(ElectivesCaption) + ", \"headings\": " + texts(ElectivesHeadings) +
           ", \"lists\": [" + texts(lists[LevelA]) + ", " + texts(lists[LevelB]) + ", " + texts(lists[LevelC]) +
           "]}, \"wishes\": {\"caption\": " + str(WishesCaption) + ", \"heading\": " + str(WishesHeading) +
           ", \"answerHeading\": " + str(WishesAnswerHeading) +
           "}, \"threeLanguage\": {\"caption\": " + str(ThreeLanguageCaption) +
           ", \"question\": " + str(ThreeLanguageQuestion) + ", \"yes\": " + str(ThreeLanguageYes) +
           ", \"no\": " + str(ThreeLanguageNo) + "}}";
}

std::string outcomeJson(const Outcome& outcome) {
    return "{\"messages\": " + texts(outcome.messages) +
           ", \"question\": " + (outcome.question ? questionJson(*outcome.question) : std::string("null")) +
           ", \"printout\": " + texts(outcome.printout) + "}";
}

}  // namespace fagmosaik::web
