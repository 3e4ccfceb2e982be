#include "KeyboardAccess.h"

#include <algorithm>
#include <utility>

namespace fagmosaik {

namespace {

// clang-format off
constexpr Ctl TabOrder[] = {
    Ctl::NaturPanel, Ctl::SamfundsPanel, Ctl::SprogligPanel, Ctl::KunstneriskPanel,
    Ctl::StudieretningComboBox, Ctl::ComboBox, Ctl::FortrydPanel,
    Ctl::Afag1Edit, Ctl::Afag2Edit, Ctl::Afag3Edit, Ctl::Afag4Edit, Ctl::Afag5Edit,
    Ctl::Afag6Edit, Ctl::Afag7Edit, Ctl::Afag8Edit,
    Ctl::Bfag1Edit, Ctl::Bfag2Edit, Ctl::Bfag3Edit, Ctl::Bfag4Edit, Ctl::Bfag5Edit,
    Ctl::Bfag6Edit, Ctl::Bfag7Edit, Ctl::Bfag8Edit,
    Ctl::CFag1Edit, Ctl::Cfag2Edit, Ctl::Cfag3Edit, Ctl::Cfag4Edit, Ctl::Cfag5Edit,
    Ctl::Cfag6Edit, Ctl::Cfag7Edit, Ctl::Cfag8Edit, Ctl::Cfag9Edit, Ctl::Cfag10Edit, Ctl::Edit1,
    Ctl::GrundEdit1, Ctl::GrundEdit2,
    Ctl::Memo,
    // The block view reads left to right: the explanation, then the grid row by row.
    Ctl::Memo2,
    Ctl::ABlok1Edit, Ctl::ABlok2Edit,
    Ctl::BBlok1Edit, Ctl::BBlok2Edit, Ctl::BBlok3Edit,
    Ctl::CBlok1Edit, Ctl::CBlok2Edit, Ctl::CBlok3Edit,
};

constexpr Ctl OneColumnOrder[] = {
    Ctl::Label3, Ctl::GroupBox1, Ctl::Label4, Ctl::StudieretningComboBox, Ctl::Label2, Ctl::ComboBox, Ctl::Label5,
    Ctl::FortrydPanel, Ctl::Memo, Ctl::ObligatoriskeFagGroupBox, Ctl::Memo2, Ctl::ValgboksGroupBox, Ctl::KodeGroupBox,
};

// Alt and the letter open the menu bar's menus; inside a menu the letter alone chooses.
constexpr std::pair<Menu, char32_t> Mnemonics[] = {
    {Menu::Luk1, U'a'}, {Menu::Filer1, U'v'}, {Menu::FindStudieretning1, U'f'}, {Menu::Hjlp1, U'h'}, {Menu::Print1, U'p'},
    {Menu::Farvevalg1, U'i'}, {Menu::Slvalgboksvisningtil1, U's'},
    {Menu::Vejledning1, U'v'}, {Menu::Om1, U'o'},
    {Menu::Farver1, U'f'}, {Menu::Skrifttype1, U's'}, {Menu::Slnavnpudskrifttil1, U'n'},
    {Menu::Baggrund1, U'k'}, {Menu::Fagenesbaggrund1, U'f'}, {Menu::Studieretningsfag1, U's'},
    {Menu::Valgfag1, U'v'}, {Menu::Valgboksene1, U'b'}, {Menu::Nat1, U'n'}, {Menu::Valfagsblok1, U'l'},
    {Menu::OverskriftValgbokse1, U'o'}, {Menu::Valgbokse1, U'v'}, {Menu::Instruksfeltet1, U'i'},
    {Menu::OverskriftGruppebokse1, U'g'}, {Menu::Fag1, U'f'},
};
// clang-format on
static_assert(std::size(Mnemonics) == MenuItemCount);

}  // namespace

std::vector<Ctl> tabOrder(const MainWindowModel& window) {
    std::vector<Ctl> order;
    for (Ctl id : TabOrder)
        if (window[id].exists) order.push_back(id);
    return order;
}

std::span<const Ctl> oneColumnOrder() {
    return OneColumnOrder;
}

bool inClientArea(const MainWindowModel& model, Ctl id, int clientWidth, int clientHeight) {
    const Control& c = model[id];
    int left = c.left, top = c.top;
    for (std::optional<Ctl> parent = c.parent; parent && *parent != Ctl::BasisForm; parent = model[*parent].parent) {
        left += model[*parent].left;
        top += model[*parent].top;
    }
    return left >= 0 && top >= 0 && left + c.width <= clientWidth && top + c.height <= clientHeight;
}

bool inView(const MainWindowModel& model, Ctl id) {
    const Control& form = model[Ctl::BasisForm];
    return inClientArea(model, id, form.width - FrameWidth, form.height - FrameHeight);
}

std::optional<Ctl> boxNamedBy(Ctl heading) {
    switch (heading) {
    case Ctl::Label4:
        return Ctl::StudieretningComboBox;
    case Ctl::Label2:
        return Ctl::ComboBox;
    default:
        return std::nullopt;
    }
}

bool opensList(BoxKey key) {
    return key == BoxKey::Up || key == BoxKey::Down;
}

const char* keyName(BoxKey key) {
    switch (key) {
    case BoxKey::Up:
        return "ArrowUp";
    case BoxKey::Down:
        return "ArrowDown";
    case BoxKey::PageUp:
        return "PageUp";
    case BoxKey::PageDown:
        return "PageDown";
    case BoxKey::Home:
        return "Home";
    case BoxKey::End:
        return "End";
    case BoxKey::Letter:
        break;
    }
    return "";
}

char32_t mnemonicOf(Menu id) {
    const auto* found =
        std::find_if(std::begin(Mnemonics), std::end(Mnemonics), [id](const auto& m) { return m.first == id; });
    return found != std::end(Mnemonics) ? found->second : U'\0';
}

}  // namespace fagmosaik
