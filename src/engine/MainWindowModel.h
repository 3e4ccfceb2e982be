#pragma once
// Plain-data model of the main window: every control with the properties the
// program sets or reads (text, items, colours, font, flags). The engine writes
// this model; a front end renders it after every handler and gives back only
// what a person typed or picked (Session::setUserText). What the colours of the
// plan fields and blocks mean is kept beside them (Control::fillMeaning), so a
// front end never decodes a colour; only the engine's block rules read colours
// back (engine/detail/ReadBack.h).

#include "Colours.h"
#include "catalogue/RuleSet.h"
#include "catalogue/Text.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace fagmosaik {

// Controls of the main window, the window first, then depth-first in child order.
// clang-format off
enum class Ctl : std::uint8_t {
    BasisForm,
    Label2, Label3, Label4, Label5, StudieretningComboBox,
    ObligatoriskeFagGroupBox,
        AfagGroupBox, Afag1Edit, Afag2Edit, Afag3Edit, Afag4Edit, Afag5Edit,
            Afag6Edit, Afag7Edit, Afag8Edit,
        BfagGroupBox, Bfag1Edit, Bfag2Edit, Bfag3Edit, Bfag4Edit, Bfag5Edit,
            Bfag6Edit, Bfag7Edit, Bfag8Edit,
        CFagGroupBox, CFag1Edit, Cfag2Edit, Cfag3Edit, Cfag4Edit, Cfag5Edit, Cfag6Edit, Cfag7Edit,
            Cfag8Edit, Cfag9Edit, Cfag10Edit, Edit1,
        GrundGroupBox, GrundEdit1, GrundEdit2,
    ComboBox, Memo,
    ValgboksGroupBox,
        ABlok1Edit, BBlok1Edit, CBlok1Edit, ABlok2Edit, BBlok2Edit, CBlok2Edit, BBlok3Edit, CBlok3Edit,
        Edit10, Edit11, Edit12,
    KodeGroupBox, StudEdit, NaturEdit, ValgfagEdit,
    Memo2,
    GroupBox1, SamfundsPanel, NaturPanel, SprogligPanel, KunstneriskPanel,
    FortrydPanel,
    Count
};
// clang-format on
inline constexpr std::size_t ControlCount = static_cast<std::size_t>(Ctl::Count);

enum class Kind : std::uint8_t { Window, Label, Edit, Memo, Combo, Group, Panel, Bevel, Button, MenuItem };
// The kind's name, as front ends and their tools report it ("edit", "combo", ...).
const char* kindName(Kind kind);

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

struct Font {
    Text name;
    int size = 12;  // points
    FontStyle style;
    Colour colour = clWindowText;
    friend bool operator==(const Font&, const Font&) = default;
};

// What a plan field's or a block's fill colour stands for. The engine writes it
// with the colour; the colour settings repaint colours and leave it, so two
// settings of one colour never make two meanings one.
enum class FillMeaning : std::uint8_t { Plain, DirectionSubject, Science, Elective };

struct Control {
    TextView name;
    Kind kind = Kind::Edit;
    std::optional<Ctl> parent;  // none for the window
    int left = 0, top = 0, width = 0, height = 0;
    Text text;                // caption of window, label, group, panel; text of edit and combo
    std::vector<Text> items;  // combo box list
    int dropDownCount = 8;    // combo box rows shown when dropped down
    std::vector<Text> lines;  // memo entries; an embedded CR LF shows as a line break
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;
    Colour colour = clWindow;   // fill colour
    bool parentColour = false;  // shows the parent's colour instead of its own
    Font font;
    bool parentFont = true;                        // uses the parent's font until a font is set on it
    bool lowered = false;                          // panel: inner bevel lowered (otherwise raised)
    bool hint = false;                             // hints enabled (no hint text)
    FillMeaning fillMeaning = FillMeaning::Plain;  // plan fields and blocks
    bool ownChoiceInk = false;                     // plan fields: the text is in the own choices' colour
    // Whether the window has the control at all: the second line of the A and B rows
    // exists only under today's rules, where a plan can hold more subjects at A and B.
    bool exists = true;
    friend bool operator==(const Control&, const Control&) = default;
};

enum class Menu : std::uint8_t {
    Luk1,
    Filer1,
    FindStudieretning1,
    Hjlp1,
    Vejledning1,
    Om1,
    Print1,
    Farvevalg1,
    Farver1,
    Baggrund1,
    Fagenesbaggrund1,
    Studieretningsfag1,
    Valgfag1,
    Valgboksene1,
    Nat1,
    Valfagsblok1,
    Skrifttype1,
    OverskriftValgbokse1,
    Valgbokse1,
    Instruksfeltet1,
    OverskriftGruppebokse1,
    Fag1,
    Slnavnpudskrifttil1,
    Slvalgboksvisningtil1,
    Count
};
inline constexpr std::size_t MenuItemCount = static_cast<std::size_t>(Menu::Count);

struct MenuItem {
    TextView name;
    Text caption;
    std::optional<Menu> parent;  // none for the menu bar
    bool enabled = true;
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

// The design bounds of the window are outer bounds on the screen.
class MainWindowModel {
public:
    // The design state, before any start-up routine ran, of the window for the rules.
    explicit MainWindowModel(RuleSet rules = RuleSet::Reform2005);

    Control& operator[](Ctl id) { return m_controls[static_cast<std::size_t>(id)]; }
    const Control& operator[](Ctl id) const { return m_controls[static_cast<std::size_t>(id)]; }
    MenuItem& operator[](Menu id) { return m_menu[static_cast<std::size_t>(id)]; }
    const MenuItem& operator[](Menu id) const { return m_menu[static_cast<std::size_t>(id)]; }

    // Children of a control in child order; a control the window does not have is none.
    std::vector<Ctl> children(Ctl parent) const;
    // The font and colour a control shows, following parentFont/parentColour.
    const Font& effectiveFont(Ctl id) const;
    Colour effectiveColour(Ctl id) const;
    // Sets a control's own font; it stops following its parent.
    void setFont(Ctl id, const Font& font);
    // Change one part of the font the control shows, which becomes its own.
    void setFontStyle(Ctl id, FontStyle style);
    void setFontColour(Ctl id, Colour colour);
    // Sets a control's own fill colour; it stops showing its parent's.
    void setColour(Ctl id, Colour colour);

    friend bool operator==(const MainWindowModel&, const MainWindowModel&) = default;

private:
    // The control's own font, a copy of the one it shows if it followed its parent's.
    Font& ownFont(Ctl id);

    std::array<Control, ControlCount> m_controls;
    std::array<MenuItem, MenuItemCount> m_menu;
};

// Plan slots in the order the view fills them (the block slots: BlockSlots.h).
inline constexpr std::array<Ctl, 5> PlanRowA{Ctl::Afag1Edit, Ctl::Afag2Edit, Ctl::Afag3Edit, Ctl::Afag4Edit,
                                             Ctl::Afag5Edit};
inline constexpr std::array<Ctl, 5> PlanRowB{Ctl::Bfag1Edit, Ctl::Bfag2Edit, Ctl::Bfag3Edit, Ctl::Bfag4Edit,
                                             Ctl::Bfag5Edit};
// The second line of the A and B rows, under today's rules only.
inline constexpr std::array<Ctl, 3> PlanRowA2{Ctl::Afag6Edit, Ctl::Afag7Edit, Ctl::Afag8Edit};
inline constexpr std::array<Ctl, 3> PlanRowB2{Ctl::Bfag6Edit, Ctl::Bfag7Edit, Ctl::Bfag8Edit};
inline constexpr std::array<Ctl, 11> PlanRowC{Ctl::CFag1Edit, Ctl::Cfag2Edit,  Ctl::Cfag3Edit, Ctl::Cfag4Edit,
                                              Ctl::Cfag5Edit, Ctl::Cfag6Edit,  Ctl::Cfag7Edit, Ctl::Cfag8Edit,
                                              Ctl::Cfag9Edit, Ctl::Cfag10Edit, Ctl::Edit1};
// Under today's rules the band shows the pupil's elective slots, one a row: the slot's
// name, then what fills it.
struct SlotRowFields {
    Ctl name, fill;
};
inline constexpr std::array<SlotRowFields, 3> ElectiveSlotRows{{
    {Ctl::Edit10, Ctl::ABlok1Edit},
    {Ctl::Edit11, Ctl::BBlok1Edit},
    {Ctl::Edit12, Ctl::CBlok1Edit},
}};
inline constexpr std::array<Ctl, 4> AreaPanels{Ctl::NaturPanel, Ctl::SamfundsPanel, Ctl::SprogligPanel,
                                               Ctl::KunstneriskPanel};  // by AreaIndex

}  // namespace fagmosaik
