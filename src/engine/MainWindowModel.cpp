#include "MainWindowModel.h"

#include <algorithm>

namespace fagmosaik {
namespace {

// One row of the design: where a control stands and what it shows at creation.
struct Design {
    Ctl id;
    TextView name;
    Kind kind;
    std::optional<Ctl> parent;
    int left, top, width, height;
    TextView text;
};

const Font StandardFont{U"Times New Roman", 12, {}, clWindowText};

// Window first, then depth-first in child order, as the enum lists them.
// Where the first design was a few pixels too small for the metric twins of its
// fonts (Liberation Serif and Sans for Times New Roman and Arial, which measure
// wider than the hinted widths it was drawn with), the control is wider: the plan
// and block fields hold the longest subject name, Erhvervsøkonomi, and the
// placeholder "Naturvidensk. fag"; the colour legend holds "Naturvidenskabeligt
// fag"; the area panels, across the whole left column, hold "Samfundsvidenskabelige".
constexpr Design Layout[] = {
    {Ctl::BasisForm, U"BasisForm", Kind::Window, {}, 0, 134, 1024, 738, U"Fagmosaik"},
    {Ctl::Label2, U"Label2", Kind::Label, Ctl::BasisForm, 2, 115, 336, 25, U""},
    {Ctl::Label3, U"Label3", Kind::Label, Ctl::BasisForm, 2, 8, 336, 25, U"Vælg først område"},
    {Ctl::Label4, U"Label4", Kind::Label, Ctl::BasisForm, 340, 8, 675, 25, U"Studieretninger"},
    {Ctl::Label5, U"Label5", Kind::Label, Ctl::BasisForm, 2, 167, 336, 25, U""},
    {Ctl::StudieretningComboBox, U"StudieretningComboBox", Kind::Combo, Ctl::BasisForm, 340, 32, 675, 27, U"Vælg her"},
    {Ctl::ObligatoriskeFagGroupBox, U"ObligatoriskeFagGroupBox", Kind::Group, Ctl::BasisForm, 340, 72, 674, 481,
     U"Obligatoriske fag i alle studieretninger"},
    {Ctl::AfagGroupBox, U"AfagGroupBox", Kind::Group, Ctl::ObligatoriskeFagGroupBox, 8, 24, 657, 80,
     U"Fag på A-niveau"},
    {Ctl::Afag1Edit, U"Afag1Edit", Kind::Edit, Ctl::AfagGroupBox, 12, 32, 125, 27, U"Dansk"},
    {Ctl::Afag2Edit, U"Afag2Edit", Kind::Edit, Ctl::AfagGroupBox, 139, 32, 125, 27, U"Historie"},
    {Ctl::Afag3Edit, U"Afag3Edit", Kind::Edit, Ctl::AfagGroupBox, 266, 32, 125, 27, U""},
    {Ctl::Afag4Edit, U"Afag4Edit", Kind::Edit, Ctl::AfagGroupBox, 393, 32, 125, 27, U""},
    {Ctl::Afag5Edit, U"Afag5Edit", Kind::Edit, Ctl::AfagGroupBox, 520, 32, 125, 27, U""},
    {Ctl::Afag6Edit, U"Afag6Edit", Kind::Edit, Ctl::AfagGroupBox, 12, 60, 125, 27, U""},
    {Ctl::Afag7Edit, U"Afag7Edit", Kind::Edit, Ctl::AfagGroupBox, 139, 60, 125, 27, U""},
    {Ctl::Afag8Edit, U"Afag8Edit", Kind::Edit, Ctl::AfagGroupBox, 266, 60, 125, 27, U""},
    {Ctl::BfagGroupBox, U"BfagGroupBox", Kind::Group, Ctl::ObligatoriskeFagGroupBox, 8, 120, 657, 80,
     U"Fag på B-niveau"},
    {Ctl::Bfag1Edit, U"Bfag1Edit", Kind::Edit, Ctl::BfagGroupBox, 12, 32, 125, 27, U"Engelsk"},
    {Ctl::Bfag2Edit, U"Bfag2Edit", Kind::Edit, Ctl::BfagGroupBox, 139, 32, 125, 27, U"2. Sprog"},
    {Ctl::Bfag3Edit, U"Bfag3Edit", Kind::Edit, Ctl::BfagGroupBox, 266, 32, 125, 27, U"Naturvidensk. fag"},
    {Ctl::Bfag4Edit, U"Bfag4Edit", Kind::Edit, Ctl::BfagGroupBox, 393, 32, 125, 27, U""},
    {Ctl::Bfag5Edit, U"Bfag5Edit", Kind::Edit, Ctl::BfagGroupBox, 520, 32, 125, 27, U""},
    {Ctl::Bfag6Edit, U"Bfag6Edit", Kind::Edit, Ctl::BfagGroupBox, 12, 60, 125, 27, U""},
    {Ctl::Bfag7Edit, U"Bfag7Edit", Kind::Edit, Ctl::BfagGroupBox, 139, 60, 125, 27, U""},
    {Ctl::Bfag8Edit, U"Bfag8Edit", Kind::Edit, Ctl::BfagGroupBox, 266, 60, 125, 27, U""},
    {Ctl::CFagGroupBox, U"CFagGroupBox", Kind::Group, Ctl::ObligatoriskeFagGroupBox, 8, 216, 657, 120,
     U"Fag på C-niveau"},
    {Ctl::CFag1Edit, U"CFag1Edit", Kind::Edit, Ctl::CFagGroupBox, 12, 32, 125, 27, U"Matematik"},
    {Ctl::Cfag2Edit, U"Cfag2Edit", Kind::Edit, Ctl::CFagGroupBox, 139, 32, 125, 27, U"Fysik"},
    {Ctl::Cfag3Edit, U"Cfag3Edit", Kind::Edit, Ctl::CFagGroupBox, 266, 32, 125, 27, U"Religion"},
    {Ctl::Cfag4Edit, U"Cfag4Edit", Kind::Edit, Ctl::CFagGroupBox, 393, 32, 125, 27, U"Idræt"},
    {Ctl::Cfag5Edit, U"Cfag5Edit", Kind::Edit, Ctl::CFagGroupBox, 520, 32, 125, 27, U"Samfundsfag"},
    {Ctl::Cfag6Edit, U"Cfag6Edit", Kind::Edit, Ctl::CFagGroupBox, 12, 60, 125, 27, U"Oldtidskundskab"},
    {Ctl::Cfag7Edit, U"Cfag7Edit", Kind::Edit, Ctl::CFagGroupBox, 139, 60, 125, 27, U"Kunstnerisk fag"},
    {Ctl::Cfag8Edit, U"Cfag8Edit", Kind::Edit, Ctl::CFagGroupBox, 266, 60, 125, 27, U""},
    {Ctl::Cfag9Edit, U"Cfag9Edit", Kind::Edit, Ctl::CFagGroupBox, 393, 60, 125, 27, U""},
    {Ctl::Cfag10Edit, U"Cfag10Edit", Kind::Edit, Ctl::CFagGroupBox, 520, 60, 125, 27, U""},
    {Ctl::Edit1, U"Edit1", Kind::Edit, Ctl::CFagGroupBox, 266, 88, 125, 27, U""},
    {Ctl::GrundGroupBox, U"GrundGroupBox", Kind::Group, Ctl::ObligatoriskeFagGroupBox, 8, 352, 657, 105,
     U"Grundforløb"},
    {Ctl::GrundEdit1, U"GrundEdit1", Kind::Edit, Ctl::GrundGroupBox, 16, 24, 625, 27,
     U"Dansk, Engelsk, 2. Sprog, Historie, Idræt, Kunstnerisk fag, Matematik, Fysik,"},
    {Ctl::GrundEdit2, U"GrundEdit2", Kind::Edit, Ctl::GrundGroupBox, 16, 64, 625, 27,
     U"Samfundsfag, Almen studieforberedelse, Almen sprogforståelse, Naturvidenskabeligt grundforløb"},
    {Ctl::ComboBox, U"ComboBox", Kind::Combo, Ctl::BasisForm, 2, 140, 336, 27, U"Vælg her"},
    {Ctl::Memo, U"Memo", Kind::Memo, Ctl::BasisForm, 2, 296, 335, 257, U""},
    {Ctl::ValgboksGroupBox, U"ValgboksGroupBox", Kind::Group, Ctl::BasisForm, 340, 560, 465, 121,
     U"Følg med i hvordan reformens 8 valgblokke udnyttes"},
    {Ctl::ABlok1Edit, U"ABlok1Edit", Kind::Edit, Ctl::ValgboksGroupBox, 77, 22, 125, 27, U""},
    {Ctl::BBlok1Edit, U"BBlok1Edit", Kind::Edit, Ctl::ValgboksGroupBox, 77, 50, 125, 27, U""},
    {Ctl::CBlok1Edit, U"CBlok1Edit", Kind::Edit, Ctl::ValgboksGroupBox, 77, 78, 125, 27, U""},
    {Ctl::ABlok2Edit, U"ABlok2Edit", Kind::Edit, Ctl::ValgboksGroupBox, 203, 22, 125, 27, U""},
    {Ctl::BBlok2Edit, U"BBlok2Edit", Kind::Edit, Ctl::ValgboksGroupBox, 203, 50, 125, 27, U""},
    {Ctl::CBlok2Edit, U"CBlok2Edit", Kind::Edit, Ctl::ValgboksGroupBox, 203, 78, 125, 27, U""},
    {Ctl::BBlok3Edit, U"BBlok3Edit", Kind::Edit, Ctl::ValgboksGroupBox, 329, 50, 125, 27, U""},
    {Ctl::CBlok3Edit, U"CBlok3Edit", Kind::Edit, Ctl::ValgboksGroupBox, 329, 78, 125, 27, U""},
    {Ctl::Edit10, U"Edit10", Kind::Edit, Ctl::ValgboksGroupBox, 16, 22, 60, 27, U"  B til A"},
    {Ctl::Edit11, U"Edit11", Kind::Edit, Ctl::ValgboksGroupBox, 16, 50, 60, 27, U"  C til B"},
    {Ctl::Edit12, U"Edit12", Kind::Edit, Ctl::ValgboksGroupBox, 16, 78, 60, 27, U"     C"},
    {Ctl::KodeGroupBox, U"KodeGroupBox", Kind::Group, Ctl::BasisForm, 812, 560, 201, 121, U"Farvekode for valgblokke"},
    {Ctl::StudEdit, U"StudEdit", Kind::Edit, Ctl::KodeGroupBox, 10, 22, 165, 27, U"Fag i studieretningen"},
    {Ctl::NaturEdit, U"NaturEdit", Kind::Edit, Ctl::KodeGroupBox, 10, 50, 165, 27, U"Naturvidenskabeligt fag"},
    {Ctl::ValgfagEdit, U"ValgfagEdit", Kind::Edit, Ctl::KodeGroupBox, 10, 78, 165, 27, U"Valgfag"},
    {Ctl::Memo2, U"Memo2", Kind::Memo, Ctl::BasisForm, 2, 560, 335, 121, U""},
    {Ctl::GroupBox1, U"GroupBox1", Kind::Group, Ctl::BasisForm, 0, 33, 340, 82, U""},
    {Ctl::SamfundsPanel, U"SamfundsPanel", Kind::Panel, Ctl::GroupBox1, 170, 0, 170, 41, U"Samfundsvidenskabelige"},
    {Ctl::NaturPanel, U"NaturPanel", Kind::Panel, Ctl::GroupBox1, 0, 0, 170, 41, U"Naturvidenskabelige"},
    {Ctl::SprogligPanel, U"SprogligPanel", Kind::Panel, Ctl::GroupBox1, 0, 41, 170, 41, U"Sproglige"},
    {Ctl::KunstneriskPanel, U"KunstneriskPanel", Kind::Panel, Ctl::GroupBox1, 170, 41, 170, 41, U"Kunstneriske"},
    {Ctl::FortrydPanel, U"FortrydPanel", Kind::Panel, Ctl::BasisForm, 85, 224, 168, 41, U"Fortryd valg"},
};
static_assert(std::size(Layout) == ControlCount);

struct MenuDesign {
    Menu id;
    TextView name;
    TextView caption;
    std::optional<Menu> parent;
};

constexpr MenuDesign MenuLayout[] = {
    {Menu::Luk1, U"Luk1", U"Afslut", {}},
    {Menu::Filer1, U"Filer1", U"Valgfagsoversigt", {}},
    {Menu::FindStudieretning1, U"FindStudieretning1", U"Find studieretning", {}},
    {Menu::Hjlp1, U"Hjlp1", U"Hjælp", {}},
    {Menu::Vejledning1, U"Vejledning1", U"Vejledning", Menu::Hjlp1},
    {Menu::Om1, U"Om1", U"Om Fagmosaik", Menu::Hjlp1},
    {Menu::Print1, U"Print1", U"Print", {}},
    {Menu::Farvevalg1, U"Farvevalg1", U"Indstillinger", {}},
    {Menu::Farver1, U"Farver1", U"Farver", Menu::Farvevalg1},
    {Menu::Baggrund1, U"Baggrund1", U"Vindueskanten", Menu::Farver1},
    {Menu::Fagenesbaggrund1, U"Fagenesbaggrund1", U"Fagenes baggrund", Menu::Farver1},
    {Menu::Studieretningsfag1, U"Studieretningsfag1", U"Studieretningsfag", Menu::Farver1},
    {Menu::Valgfag1, U"Valgfag1", U"Valgfag", Menu::Farver1},
    {Menu::Valgboksene1, U"Valgboksene1", U"Valgboksene", Menu::Farver1},
    {Menu::Nat1, U"Nat1", U"Naturvidenskabeligt fag", Menu::Farver1},
    {Menu::Valfagsblok1, U"Valfagsblok1", U"Valgfagsblok", Menu::Farver1},
    {Menu::Skrifttype1, U"Skrifttype1", U"Skrifttyper", Menu::Farvevalg1},
    {Menu::OverskriftValgbokse1, U"OverskriftValgbokse1", U"Overskrift Valgbokse", Menu::Skrifttype1},
    {Menu::Valgbokse1, U"Valgbokse1", U"Valgbokse", Menu::Skrifttype1},
    {Menu::Instruksfeltet1, U"Instruksfeltet1", U"Instruksfeltet", Menu::Skrifttype1},
    {Menu::OverskriftGruppebokse1, U"OverskriftGruppebokse1", U"Overskrift Gruppebokse", Menu::Skrifttype1},
    {Menu::Fag1, U"Fag1", U"Fag", Menu::Skrifttype1},
    {Menu::Slnavnpudskrifttil1, U"Slnavnpudskrifttil1", U"Slå navn på udskrift til", Menu::Farvevalg1},
    {Menu::Slvalgboksvisningtil1, U"Slvalgboksvisningtil1", U"Slå valgboksvisning til", {}},
};
static_assert(std::size(MenuLayout) == MenuItemCount);

bool isReadOnlyEdit(Ctl id) {
    return id != Ctl::Bfag4Edit && id != Ctl::Bfag5Edit;
}

}  // namespace

MainWindowModel::MainWindowModel(RuleSet rules) {
    for (const Design& d : Layout) {
        Control& c = (*this)[d.id];
        c.name = d.name;
        c.kind = d.kind;
        c.parent = d.parent;
        c.left = d.left;
        c.top = d.top;
        c.width = d.width;
        c.height = d.height;
        c.text = Text(d.text);
        // Controls inside group boxes take the group's font; the others carry the standard font.
        const bool inGroup = d.parent && (*this)[*d.parent].kind == Kind::Group;
        c.parentFont = inGroup;
        c.font = StandardFont;
        switch (d.kind) {
        case Kind::Edit:
            c.readOnly = isReadOnlyEdit(d.id);
            break;
        case Kind::Memo:
            c.readOnly = true;
            break;
        case Kind::Group:
            c.parentColour = true;
            break;
        case Kind::Panel:
            c.colour = clBtnFace;
            c.parentFont = false;  // the area panels carry the standard font, not the group's
            break;
        default:
            break;
        }
    }

    Control& form = (*this)[Ctl::BasisForm];
    form.colour = clBlue;
    form.font = Font{U"Arial", 12, {}, clWindowText};
    form.parentFont = false;

    for (Ctl id : {Ctl::Label2, Ctl::Label4, Ctl::Label5}) (*this)[id].colour = clYellow;
    (*this)[Ctl::Label3].colour = clLime;
    (*this)[Ctl::Label3].font = Font{U"Times New Roman", 14, {.bold = true}, clWindowText};
    (*this)[Ctl::Label4].hint = true;

    for (Ctl id : {Ctl::StudieretningComboBox, Ctl::ComboBox}) (*this)[id].enabled = false;
    (*this)[Ctl::StudieretningComboBox].dropDownCount = 20;
    (*this)[Ctl::ComboBox].dropDownCount = 6;

    (*this)[Ctl::ObligatoriskeFagGroupBox].colour = clFuchsia;
    (*this)[Ctl::ObligatoriskeFagGroupBox].parentColour = false;
    for (Ctl id : {Ctl::ValgboksGroupBox, Ctl::KodeGroupBox}) {
        (*this)[id].colour = clAqua;
        (*this)[id].parentColour = false;
    }
    (*this)[Ctl::GroupBox1].parentFont = true;  // the window's font

    (*this)[Ctl::Memo].lines = {Text(), Text()};
    (*this)[Ctl::Memo].font.style.bold = true;
    (*this)[Ctl::Memo].hint = true;

    (*this)[Ctl::Edit1].visible = false;

    for (Ctl id : {Ctl::ABlok1Edit, Ctl::BBlok1Edit, Ctl::CBlok1Edit, Ctl::ABlok2Edit, Ctl::BBlok2Edit, Ctl::CBlok2Edit,
                   Ctl::BBlok3Edit, Ctl::CBlok3Edit})
        (*this)[id].colour = clWhite;
    for (Ctl id : {Ctl::Edit10, Ctl::Edit11, Ctl::Edit12}) {
        Control& c = (*this)[id];
        c.colour = clBlack;
        c.parentFont = false;
        c.font = Font{U"Times New Roman", 12, {.italic = true}, clYellow};
    }

    for (const MenuDesign& d : MenuLayout) {
        MenuItem& m = (*this)[d.id];
        m.name = d.name;
        m.caption = Text(d.caption);
        m.parent = d.parent;
    }
    (*this)[Menu::Print1].enabled = false;

    for (const auto& row : {PlanRowA2, PlanRowB2})
        for (Ctl id : row) (*this)[id].exists = rules == RuleSet::Law2017;
}

std::vector<Ctl> MainWindowModel::children(Ctl parent) const {
    std::vector<Ctl> result;
    for (std::size_t i = 0; i < ControlCount; ++i)
        if (m_controls[i].parent == parent && m_controls[i].exists) result.push_back(static_cast<Ctl>(i));
    return result;
}

const Font& MainWindowModel::effectiveFont(Ctl id) const {
    const Control* c = &(*this)[id];
    while (c->parentFont && c->parent) c = &(*this)[*c->parent];
    return c->font;
}

Colour MainWindowModel::effectiveColour(Ctl id) const {
    const Control* c = &(*this)[id];
    while (c->parentColour && c->parent) c = &(*this)[*c->parent];
    return c->colour;
}

void MainWindowModel::setFont(Ctl id, const Font& font) {
    Control& c = (*this)[id];
    c.font = font;
    c.parentFont = false;
}

Font& MainWindowModel::ownFont(Ctl id) {
    Control& c = (*this)[id];
    if (c.parentFont) setFont(id, effectiveFont(id));
    return c.font;
}

void MainWindowModel::setFontStyle(Ctl id, FontStyle style) {
    ownFont(id).style = style;
}

void MainWindowModel::setFontColour(Ctl id, Colour colour) {
    ownFont(id).colour = colour;
}

void MainWindowModel::setColour(Ctl id, Colour colour) {
    Control& c = (*this)[id];
    c.colour = colour;
    c.parentColour = false;
}

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Window:
        return "window";
    case Kind::Label:
        return "label";
    case Kind::Edit:
        return "edit";
    case Kind::Memo:
        return "memo";
    case Kind::Combo:
        return "combo";
    case Kind::Group:
        return "group";
    case Kind::Panel:
        return "panel";
    case Kind::Bevel:
        return "bevel";
    case Kind::Button:
        return "button";
    case Kind::MenuItem:
        return "menuitem";
    }
    return "";
}

}  // namespace fagmosaik
