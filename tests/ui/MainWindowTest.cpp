// The main window shows what its model holds: geometry of the window and the
// band of block controls, and any change the engine writes into the model.

#include "MainWindowSeam.h"
#include "profile/SchoolProfile.h"
#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/Studieretning.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

#include <functional>
#include <map>
#include <optional>
#include <ostream>

using namespace fagmosaik;

namespace {

// What the window renders, set up directly: these tests are about rendering, not rules.
MainWindowModel& modelOf(TBasisForm& form) {
    // The reference goes into the form's own session, so a write through it is what the next
    // form.render() reads.
    return test::SessionTestSeam::window(test::sessionOf(form));
}

// Each test gets a window of its own, since the framework builds the fixture anew, so a test may
// change the model without disturbing the next. A test writes through modelOf, calls form.render()
// and then looks at the widgets.
class MainWindow : public ::testing::Test {
protected:
    MainWindow() : form(BuiltInProfile()) {
        form.show();
        // EXPECT rather than ASSERT, which returns from its function and so cannot stand in a
        // constructor. On a timeout the test is marked failed but its body still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    template <class W>
    W* widget(Ctl id) {
        // Gives null when the control is missing or of another class than W. The callers use the
        // result unchecked, so W must fit the control.
        return qobject_cast<W*>(form.control(id));
    }
    // The control wholly inside the client area, and the client area as tall as the outer height allows.
    bool inView(Ctl id) {
        QWidget* w = form.control(id);
        const QRect area(w->mapTo(form.clientArea(), QPoint(0, 0)), w->size());
        return form.clientArea()->rect().contains(area);
    }
    // Not the opposite of inView: a control cut by the edge is neither. In a client area 558 high,
    // one that covers y 540 to 569 fails both checks.
    bool outOfView(Ctl id) {
        QWidget* w = form.control(id);
        const QRect area(w->mapTo(form.clientArea(), QPoint(0, 0)), w->size());
        return !form.clientArea()->rect().intersects(area);
    }
    void setBounds(int top, int height) {
        // Left and width stay as the model has them, which is why the tests can expect x 0 and
        // width 1016.
        modelOf(form)[Ctl::BasisForm].top = top;
        modelOf(form)[Ctl::BasisForm].height = height;
        form.render();
        // Lets the pending move, resize and layout events through before a test reads positions
        // and sizes.
        QCoreApplication::processEvents();
    }

    TBasisForm form;
};

// The controls that the lower window has no room for and the taller one shows.
constexpr Ctl Band[] = {Ctl::Memo2, Ctl::ValgboksGroupBox, Ctl::KodeGroupBox};

TEST_F(MainWindow, BandIsOutOfViewAtHeight612) {
    setBounds(111, 612);
    // The client area is 54 pixels lower than the outer height set in the model: 612 - 54 = 558
    // here, and 738 - 54 = 684 in the next test.
    EXPECT_EQ(form.clientArea()->size(), QSize(1016, 558));
    EXPECT_EQ(form.pos(), QPoint(0, 111));
    for (Ctl id : Band) EXPECT_TRUE(outOfView(id)) << form.control(id)->objectName().toStdString();
    EXPECT_TRUE(inView(Ctl::Memo));
    EXPECT_TRUE(inView(Ctl::ObligatoriskeFagGroupBox));
}

TEST_F(MainWindow, BandIsInViewAtHeight738AndOutAgain) {
    setBounds(0, 738);
    EXPECT_EQ(form.clientArea()->size(), QSize(1016, 684));
    EXPECT_EQ(form.pos(), QPoint(0, 0));
    for (Ctl id : Band) EXPECT_TRUE(inView(id));
    // Going back down shows that a later render can shrink the window as well as enlarge it.
    setBounds(111, 612);
    for (Ctl id : Band) EXPECT_TRUE(outOfView(id));
}

TEST_F(MainWindow, WindowKeepsItsSize) {
    setBounds(111, 612);
    const QSize size = form.size();
    // Asks for more in both directions, so a window with merely a minimum size would fail. The
    // events are processed before the size is compared, to give the request its chance to take
    // effect.
    form.resize(size + QSize(100, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), size);
}

TEST_F(MainWindow, ControlsStandAtDesignPlacesWithNamesAndKinds) {
    // Item 0 is left out. Each of the others that exists must have a parent, because the optional
    // is dereferenced below.
    for (std::size_t i = 1; i < ControlCount; ++i) {
        const Ctl id = static_cast<Ctl>(i);
        const Control& c = modelOf(form)[id];
        QWidget* w = form.control(id);
        // A control the window does not have has no widget.
        ASSERT_EQ(w != nullptr, c.exists) << toUtf8(c.name);
        if (!w) continue;
        EXPECT_EQ(toText(w->objectName()), Text(c.name));
        // Compares characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(w->property("kind").toString().toUtf8().constData(), kindName(c.kind));
        EXPECT_EQ(w->geometry(), QRect(c.left, c.top, c.width, c.height)) << w->objectName().toStdString();
        // What the model places on the window is a child of the client area, not of the form
        // itself. The geometry compared above therefore counts from the client area's corner.
        const QWidget* expectedParent = c.parent == Ctl::BasisForm ? form.clientArea() : form.control(*c.parent);
        EXPECT_EQ(w->parentWidget(), expectedParent);
    }
}

// One change to the model and the look it must give. The name becomes part of the test's name, so
// it must be unique and made of letters and digits.
struct RenderCase {
    const char* name;
    std::function<void(MainWindowModel&)> change;
    std::function<bool(TBasisForm&)> shown;
};

// Found by the test framework through the argument's type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const RenderCase& c, std::ostream* os) {
    *os << c.name;
}

template <class W>
W* get(TBasisForm& f, Ctl id) {
    return qobject_cast<W*>(f.control(id));
}

// Colours in the model have blue in the high byte and red in the low one: 0x00FF8000 is blue 255,
// green 128, red 0, and so QColor(0, 128, 255).
const RenderCase RenderCases[] = {
    {"LabelCaption", [](MainWindowModel& m) { m[Ctl::Label3].text = U"Der kan altid vælges et andet område "; },
     [](TBasisForm& f) {
         // The blank at the end belongs to the text and must reach the label untrimmed.
         return get<QLabel>(f, Ctl::Label3)->text() == QStringLiteral("Der kan altid vælges et andet område ");
     }},
    {"LabelFill", [](MainWindowModel& m) { m[Ctl::Label4].colour = clLime; },
     [](TBasisForm& f) { return f.control(Ctl::Label4)->palette().color(QPalette::Window) == QColor(0, 255, 0); }},
    {"EditText", [](MainWindowModel& m) { m[Ctl::Afag3Edit].text = U"Fysik"; },
     [](TBasisForm& f) { return get<QLineEdit>(f, Ctl::Afag3Edit)->text() == QStringLiteral("Fysik"); }},
    {"EditFillIsBbggrr", [](MainWindowModel& m) { m[Ctl::CBlok1Edit].colour = 0x00FF8000; },
     [](TBasisForm& f) { return f.control(Ctl::CBlok1Edit)->palette().color(QPalette::Base) == QColor(0, 128, 255); }},
    {"EditTextColour",
     [](MainWindowModel& m) {
         m[Ctl::Afag1Edit].font.colour = clRed;
         // Keeps the edit on its own font, so that the colour just set is not replaced by its
         // parent's.
         m[Ctl::Afag1Edit].parentFont = false;
     },
     [](TBasisForm& f) { return f.control(Ctl::Afag1Edit)->palette().color(QPalette::Text) == QColor(255, 0, 0); }},
    {"FontOfLabel",
     [](MainWindowModel& m) {
         m.setFont(Ctl::Label2, Font{U"Arial", 14, {.bold = true, .italic = true}, clBlue});
     },
     [](TBasisForm& f) {
         const QFont font = f.control(Ctl::Label2)->font();
         // Size 14 is in points: at 96 pixels an inch, 14 * 96 / 72 = 18.67, rounded to 19.
         // pixelSize() gives -1 for a font set in points, so the window must set it in pixels.
         return font.family() == QStringLiteral("Arial") && font.pixelSize() == 19 && font.bold() && font.italic() &&
                f.control(Ctl::Label2)->palette().color(QPalette::WindowText) == QColor(0, 0, 255);
     }},
    {"GroupFontReachesChildrenThatFollowIt",
     [](MainWindowModel& m) {
         m.setFont(Ctl::AfagGroupBox, Font{U"Arial", 10, {}, clWindowText});
         // The edit's own font is left alone; Arial can reach it only from the group.
         m[Ctl::Afag2Edit].parentFont = true;
     },
     [](TBasisForm& f) { return f.control(Ctl::Afag2Edit)->font().family() == QStringLiteral("Arial"); }},
    {"GroupColourShownByInnerGroups", [](MainWindowModel& m) { m[Ctl::ObligatoriskeFagGroupBox].colour = clAqua; },
     [](TBasisForm& f) {
         // The change writes the outer group alone, so the inner one must take the colour over
         // from it.
         return f.control(Ctl::CFagGroupBox)->palette().color(QPalette::Window) == QColor(0, 255, 255);
     }},
    {"ComboEnabledItemsText",
     [](MainWindowModel& m) {
         m[Ctl::ComboBox].enabled = true;
         m[Ctl::ComboBox].items = {U"Billedkunst C", U"Musik C"};
         m[Ctl::ComboBox].text = U"Vælg her";
         m[Ctl::ComboBox].dropDownCount = 2;
     },
     [](TBasisForm& f) {
         auto* c = get<QComboBox>(f, Ctl::ComboBox);
         // The text matches no item, so the index is -1 while the text still shows. That takes an
         // editable box: one that is not would give an empty currentText().
         return c->isEnabled() && c->count() == 2 && c->itemText(1) == QStringLiteral("Musik C") &&
                c->currentText() == QStringLiteral("Vælg her") && c->currentIndex() == -1 && c->maxVisibleItems() == 2;
     }},
    {"ComboTextEqualToItemSelectsIt",
     [](MainWindowModel& m) {
         m[Ctl::ComboBox].items = {U"Billedkunst C", U"Musik C"};
         // Equal to the second item, so index 1 must be selected, unlike in the case above.
         m[Ctl::ComboBox].text = U"Musik C";
     },
     [](TBasisForm& f) { return get<QComboBox>(f, Ctl::ComboBox)->currentIndex() == 1; }},
    {"Enabled", [](MainWindowModel& m) { m[Ctl::StudieretningComboBox].enabled = true; },
     [](TBasisForm& f) { return f.control(Ctl::StudieretningComboBox)->isEnabled(); }},
    {"Visible",
     [](MainWindowModel& m) {
         m[Ctl::Edit1].visible = true;
         m[Ctl::Edit1].text = U"Kemi";
     },
     [](TBasisForm& f) {
         // isVisible() is true only when every ancestor is shown too, which the fixture has seen
         // to.
         return f.control(Ctl::Edit1)->isVisible() && get<QLineEdit>(f, Ctl::Edit1)->text() == QStringLiteral("Kemi");
     }},
    {"MemoEntryWithLineBreaks",
     [](MainWindowModel& m) {
         // Each entry ends in a line feed, and a CR LF pair inside one becomes a single line feed:
         // the first gives "a\n\nb\n", the second "c\n".
         m[Ctl::Memo].lines = {U"a\r\n\r\nb", U"c"};
     },
     [](TBasisForm& f) { return get<QPlainTextEdit>(f, Ctl::Memo)->toPlainText() == QStringLiteral("a\n\nb\nc\n"); }},
    {"PanelBevelAndBold",
     [](MainWindowModel& m) {
         m[Ctl::NaturPanel].lowered = true;
         m[Ctl::NaturPanel].font.style.bold = true;
     },
     [](TBasisForm& f) {
         auto* p = get<TPanel>(f, Ctl::NaturPanel);
         // The model is given no checked state: a lowered panel must report itself as checked.
         return p->lowered() && p->font().bold() && p->isChecked();
     }},
    {"GroupCaption",
     [](MainWindowModel& m) { m[Ctl::ObligatoriskeFagGroupBox].text = U"Foreløbig sammensætning af fag"; },
     [](TBasisForm& f) {
         return get<QGroupBox>(f, Ctl::ObligatoriskeFagGroupBox)->title() ==
                QStringLiteral("Foreløbig sammensætning af fag");
     }},
    {"WindowCaptionAndColour",
     [](MainWindowModel& m) {
         m[Ctl::BasisForm].text = U"Titel";
         m[Ctl::BasisForm].colour = clYellow;
     },
     [](TBasisForm& f) {
         return f.windowTitle() == QStringLiteral("Titel") &&
                f.clientArea()->palette().color(QPalette::Window) == QColor(255, 255, 0);
     }},
    {"AccessibleNameSaysWhatTheColourSays",
     [](MainWindowModel& m) {
         m[Ctl::Afag2Edit].text = U"Fysik";
         m[Ctl::Afag2Edit].colour = 0x0080FFC8;  // the direction subjects' colour at start
         // The meaning is a field apart from the colour. The expected name joins the field's
         // label, its text and the words for this meaning.
         m[Ctl::Afag2Edit].fillMeaning = FillMeaning::DirectionSubject;
     },
     [](TBasisForm& f) {
         return f.control(Ctl::Afag2Edit)->accessibleName() ==
                    QStringLiteral("A-niveau, fag 2: Fysik, studieretningsfag") &&
                f.control(Ctl::Afag2Edit)->accessibleDescription() == QStringLiteral("studieretningsfag");
     }},
    {"ChoiceBoxDescribedByTheInstruction", [](MainWindowModel& m) { m[Ctl::Memo].lines = {U"Vælg et valgfag."}; },
     [](TBasisForm& f) {
         // The description of one control is taken from the text of another, so a change to the
         // memo must update the choice box as well.
         return f.control(Ctl::ComboBox)->accessibleDescription() == QStringLiteral("Vælg et valgfag.");
     }},
    {"DirectionBoxNamedByItsHeading", [](MainWindowModel& m) { m[Ctl::Label4].text = U"Sproglige studieretninger"; },
     [](TBasisForm& f) {
         return f.control(Ctl::StudieretningComboBox)->accessibleName() == QStringLiteral("Sproglige studieretninger");
     }},
    {"MenuCaptionAndEnabled",
     [](MainWindowModel& m) {
         m[Menu::Print1].enabled = true;
         m[Menu::Slnavnpudskrifttil1].caption = U"Slå navn på udskrift fra";
     },
     [](TBasisForm& f) {
         // The action's text carries an '&' for its mnemonic, which captionOfMenuText takes out
         // before the comparison.
         return f.menuAction(Menu::Print1)->isEnabled() &&
                captionOfMenuText(f.menuAction(Menu::Slnavnpudskrifttil1)->text()) ==
                    QStringLiteral("Slå navn på udskrift fra");
     }},
};

class Render : public MainWindow, public ::testing::WithParamInterface<RenderCase> {};

TEST_P(Render, ModelChangeReachesWidget) {
    const RenderCase& c = GetParam();
    // The look must be absent at first, or the case would pass without render() doing anything. A
    // case therefore needs a value that differs from the one at start.
    EXPECT_FALSE(c.shown(form));
    c.change(modelOf(form));
    form.render();
    EXPECT_TRUE(c.shown(form));
}

INSTANTIATE_TEST_SUITE_P(Cases, Render, ::testing::ValuesIn(RenderCases),
                         [](const ::testing::TestParamInfo<RenderCase>& tp) { return std::string(tp.param.name); });

TEST_F(MainWindow, TypedTextStaysUntilTheProgramWritesTheField) {
    auto* edit = widget<QLineEdit>(Ctl::Bfag4Edit);
    modelOf(form)[Ctl::Bfag4Edit].text = U"Kemi";
    form.render();
    edit->setFocus();
    // Selects the old text so that the typing replaces it; otherwise the new letters would be
    // added to "Kemi".
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("mit eget"));
    // The model still holds "Kemi", but nobody has written it since the last render. Comparing
    // field and model is thus not enough to decide whether to overwrite.
    form.render();
    EXPECT_EQ(edit->text(), QStringLiteral("mit eget"));
    // The program writes the same text as before the typing: the field shows it again.
    modelOf(form)[Ctl::Bfag4Edit].text = U"Kemi";
    form.render();
    EXPECT_EQ(edit->text(), QStringLiteral("Kemi"));
}

TEST_F(MainWindow, TypedComboTextStaysUntilTheProgramWritesIt) {
    Control& c = modelOf(form)[Ctl::ComboBox];
    c.enabled = true;
    c.items = {U"Billedkunst C", U"Musik C"};
    c.text = U"Vælg her";
    form.render();
    auto* combo = widget<QComboBox>(Ctl::ComboBox);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
    // These letters begin the item "Musik C"; the box must neither complete them nor pick that
    // item.
    QTest::keyClicks(combo, QStringLiteral("Mus"));
    form.render();
    EXPECT_EQ(combo->currentText(), QStringLiteral("Mus"));
    // The same value again: the assignment itself must count as a write, even through a reference
    // kept from before the renders.
    c.text = U"Vælg her";
    form.render();
    EXPECT_EQ(combo->currentText(), QStringLiteral("Vælg her"));
}

TEST_F(MainWindow, LongEditTextShowsFromItsStart) {
    modelOf(form)[Ctl::GrundEdit1].text = Text(200, U'x');
    form.render();
    // QLineEdit::setText leaves the cursor at the end, which would scroll a long text to its tail,
    // so rendering has to bring the cursor back.
    EXPECT_EQ(widget<QLineEdit>(Ctl::GrundEdit1)->cursorPosition(), 0);
}

TEST_F(MainWindow, MenuTreeHasTheDesignedSubmenus) {
    for (std::size_t i = 0; i < MenuItemCount; ++i) {
        const Menu id = static_cast<Menu>(i);
        QAction* action = form.menuAction(id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(toText(action->objectName()), Text(modelOf(form)[id].name));
        // These four open a submenu; any other item with one fails the test too.
        const bool submenu =
            id == Menu::Hjlp1 || id == Menu::Farvevalg1 || id == Menu::Farver1 || id == Menu::Skrifttype1;
        EXPECT_EQ(action->menu() != nullptr, submenu) << action->objectName().toStdString();
    }
}

}  // namespace

namespace {

TEST_F(MainWindow, EveryMenuItemHasAMnemonicOfItsOwnWithinItsMenu) {
    // Items without a parent share the empty key and are checked against each other as one menu.
    // The same letter may recur in different menus.
    std::map<std::optional<Menu>, QSet<QChar>> lettersByMenu;
    for (std::size_t i = 0; i < MenuItemCount; ++i) {
        const Menu id = static_cast<Menu>(i);
        const QString text = form.menuAction(id)->text();
        const QString name = form.menuAction(id)->objectName();
        // The caption shown stays the model's; the mnemonic is only an underline.
        EXPECT_EQ(toText(captionOfMenuText(text)), modelOf(form)[id].caption) << name.toStdString();
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        // Must stop the test: without an '&', indexOf gives -1 and the line below would take the
        // first character for the mnemonic.
        ASSERT_FALSE(mnemonic.isEmpty()) << name.toStdString();
        const QChar letter = text[text.indexOf(QLatin1Char('&')) + 1].toLower();
        EXPECT_FALSE(lettersByMenu[modelOf(form)[id].parent].contains(letter)) << name.toStdString();
        lettersByMenu[modelOf(form)[id].parent].insert(letter);
    }
}

TEST_F(MainWindow, BandToggleIsCheckedWhileTheBandIsShown) {
    QAction* toggle = form.menuAction(Menu::Slvalgboksvisningtil1);
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_FALSE(toggle->isChecked());
    // No render() follows, so what the action sets off must update the check mark itself.
    // trigger() does nothing on a disabled action, so the item must also be enabled from the
    // start.
    toggle->trigger();
    EXPECT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(toggle->isChecked());
}

}  // namespace
