/*
 * Lets the user set a wish per subject and shows which plans answer them. The first showing
 * fetches the plans into a finder, makes one combo box per subject and fills the list. From then
 * on each changed box updates the wish list, asks the finder again and rebuilds the list, and the
 * list's current row decides what the memo says. List rows, the matches of the last answer and the
 * selected index share one numbering, so they must be refreshed together. A chosen match leaves
 * through the callback given at construction.
 */
#include "Onskeform.h"

#include "AccessibleControls.h"
#include "QtText.h"
#include "engine/WindowTexts.h"
#include "wishes/WishTexts.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

namespace fagmosaik {

namespace {

constexpr FormDesign Design{"Onskeform", WishesCaption, 120, 60, 860, 660, clBlue};

// The wish boxes stand in columns of this many, each a subject's name and its level choice.
constexpr int RowsPerColumn = 7;
// Seven rows from top 40 put the last at 40 + 6 * 26 = 196, and its box ends at 220, above the
// answer heading at 232.
constexpr int RowHeight = 26;
// Label and box take 152 + 44 = 196, which leaves a gap of 9. Four columns end at 16 + 3 * 205 +
// 196 = 827, within the list's right edge at 836, so there is room for 28 subjects.
constexpr int ColumnWidth = 205;
constexpr int LabelWidth = 152;

}  // namespace

TOnskeform::TOnskeform(PlansSource plans, ApplyPlan apply, ColourSource mainWindowColour, QWidget* parent)
    : TSecondaryForm(Design, std::move(mainWindowColour), parent),
      m_plans(std::move(plans)),
      m_apply(std::move(apply)) {}

TOnskeform::~TOnskeform() = default;

void TOnskeform::buildControls() {
    Label1 = addLabel("Label1", WishesHeading, 16, 8, 400, 25, clYellow);
    Label2 = addLabel("Label2", WishesAnswerHeading, 16, 232, 400, 25, clYellow);
    for (QLabel* label : {Label1, Label2}) label->setFont(standardBoldFont());

    ListBox1 = new QListWidget(this);
    place(ListBox1, "ListBox1", "listbox", 16, 264, 820, 180);
    ListBox1->setAccessibleName(QStringLiteral("Studieretninger, der opfylder dine ønsker"));
    Label2->setBuddy(ListBox1);
    Memo1 = addMemo("Memo1", 16, 452, 820, 170);
    for (QWidget* w : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(Memo1)}) w->setFont(standardBoldFont());
    Memo1->setAccessibleName(QStringLiteral("Valg og fagplan"));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    VisButton = new QPushButton(QStringLiteral("Vis i planen"), this);
    place(VisButton, "VisButton", "button", 636, 232, 100, 25);
    VisButton->setDefault(true);
    connect(VisButton, &QPushButton::clicked, this, &TOnskeform::VisButtonClick);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    place(OKButton, "OKButton", "button", 748, 232, 88, 25);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // The signal's row number is dropped; showSelected reads the current row itself.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TOnskeform::showSelected);
    connect(ListBox1, &QListWidget::itemActivated, this, &TOnskeform::VisButtonClick);
}

// Empty until the first showing has made the finder; the static vector gives the reference
// something to refer to.
const std::vector<SubjectIndex>& TOnskeform::subjects() const {
    static const std::vector<SubjectIndex> none;
    return m_finder ? m_finder->subjects() : none;
}

// The school's plans are taken here, on first showing, so that starting the program costs nothing.
void TOnskeform::showEvent(QShowEvent* event) {
    // The finder doubles as the mark of a first showing, so later ones keep the boxes, wishes and
    // answer. It must exist before the two calls below, which both read it, and the fixed controls
    // must be built by then too.
    if (!m_finder) {
        m_finder = std::make_unique<wishes::Finder>(m_plans());
        createWishBoxes();
        showAnswer();
    }
    TSecondaryForm::showEvent(event);
    // Only a window without a focus widget gets one here, so a later showing keeps the user's
    // place.
    if (!WishBoxes.empty() && !focusWidget()) WishBoxes.front()->setFocus(Qt::OtherFocusReason);
}

void TOnskeform::createWishBoxes() {
    installControlAccessibility();  // before a box is first asked for, so that it keeps its name
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < m_finder->subjects().size(); ++i) {
        const SubjectIndex subject = m_finder->subjects()[i];
        // Filled downwards, then across: i = 9 gives column 1 and row 2, so left 221 and top 92.
        const int left = 16 + static_cast<int>(i) / RowsPerColumn * ColumnWidth;
        const int top = 40 + static_cast<int>(i) % RowsPerColumn * RowHeight;
        const QByteArray name = toQString(m_finder->name(subject)).toUtf8();
        auto* label = new QLabel(toQString(m_finder->name(subject)), this);
        place(label, ("Label_" + name).constData(), "label", left, top + 1, LabelWidth, 22);
        label->setFont(standardBoldFont());
        auto* box = new QComboBox(this);
        // Named first: filling the box already asks for its accessible interface.
        box->setAccessibleName(toQString(wishes::wishAccessibleName(m_finder->name(subject), m_wishes[subject])));
        place(box, ("Onske_" + name).constData(), "combobox", left + LabelWidth, top, 44, 24);
        for (TextView choice : wishes::WishChoices) box->addItem(toQString(choice));
        // The box index is the wish's numeric value, so WishChoices must keep the order of the
        // Wish values; wishChanged casts back the same way.
        box->setCurrentIndex(static_cast<int>(m_wishes[subject]));
        label->setBuddy(box);
        // Connected only after the index is set: wishChanged looks the box up in WishBoxes, where
        // it is not yet added. The captured i is the position in both WishBoxes and subjects().
        connect(box, &QComboBox::currentIndexChanged, this, [this, i] { wishChanged(i); });
        // Made while the window is being shown, so they are shown by hand.
        label->show();
        box->show();
        if (previous) setTabOrder(previous, box);
        previous = box;
        WishBoxes.push_back(box);
    }
    if (previous) setTabOrder(previous, ListBox1);
    setTabOrder(ListBox1, Memo1);
    setTabOrder(Memo1, VisButton);
    setTabOrder(VisButton, OKButton);
}

void TOnskeform::wishChanged(std::size_t box) {
    const SubjectIndex subject = m_finder->subjects()[box];
    m_wishes[subject] = static_cast<wishes::Wish>(WishBoxes[box]->currentIndex());
    WishBoxes[box]->setAccessibleName(
        toQString(wishes::wishAccessibleName(m_finder->name(subject), m_wishes[subject])));
    showAnswer();
}

void TOnskeform::showAnswer() {
    m_answer = m_finder->answer(m_wishes);
    // Clearing and refilling would otherwise call showSelected midway; it is called once at the
    // end, which also updates the memo when nothing matches.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    for (const wishes::Match& match : m_answer.matches) ListBox1->addItem(toQString(wishes::matchHeadline(match)));
    if (!m_answer.matches.empty()) ListBox1->setCurrentRow(0);
    VisButton->setEnabled(!m_answer.matches.empty());
    showSelected();
}

void TOnskeform::showSelected() {
    const int row = ListBox1->currentRow();
    // Stays empty when no row is current (row -1), and answerLines then gets no selection.
    std::optional<std::size_t> selected;
    if (row >= 0) selected = static_cast<std::size_t>(row);
    QStringList lines;
    for (const Text& line : wishes::answerLines(*m_finder, m_answer, m_wishes, selected)) lines << toQString(line);
    setLines(Memo1, lines);
}

// Puts the selected direction's plan into the main window and goes back to it.
void TOnskeform::VisButtonClick() {
    const int row = ListBox1->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= m_answer.matches.size()) return;
    // The plan is applied before the dialog closes. The OK button also ends in accept(), so the
    // dialog's result does not tell whether a plan was applied.
    m_apply(m_answer.matches[static_cast<std::size_t>(row)]);
    accept();
}

}  // namespace fagmosaik
