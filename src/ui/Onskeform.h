#pragma once
// "Find studieretning": the pupil sets the subjects and levels they need, and
// the window lists the school's directions that can give them, with the picks
// that do and the plan they end in. The directions' plans are taken on first
// showing, never before; the wishes stay while the program runs.

#include "SecondaryForm.h"
#include "wishes/Wishes.h"

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace fagmosaik {

// Puts a found plan into the main window: area, direction, picks.
using ApplyPlan = std::function<void(const wishes::Match&)>;
// The final plans of every direction of the school.
using PlansSource = std::function<wishes::SchoolPlans()>;

class TOnskeform : public TSecondaryForm {
    Q_OBJECT
public:
    TOnskeform(PlansSource plans, ApplyPlan apply, ColourSource mainWindowColour, QWidget* parent);
    ~TOnskeform() override;

    // The controls, once the window has been shown.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::vector<QComboBox*> WishBoxes;  // one per subject of subjects(), named after the subject
    QListWidget* ListBox1 = nullptr;    // the directions that meet the wishes, best first
    QPlainTextEdit* Memo1 = nullptr;    // the picks and plan of the selected one, or why none meets them
    QPushButton* VisButton = nullptr;
    QPushButton* OKButton = nullptr;

    // The subjects the wish boxes stand for, once the window has been shown.
    const std::vector<SubjectIndex>& subjects() const;
    const wishes::WishList& wishList() const { return m_wishes; }

public Q_SLOTS:
    void VisButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    // The fixed controls, on first show like the other windows' controls; the wish boxes follow in showEvent.
    void buildControls() override;

private:
    void createWishBoxes();
    void wishChanged(std::size_t box);
    void showAnswer();
    void showSelected();

    PlansSource m_plans;
    ApplyPlan m_apply;
    std::unique_ptr<wishes::Finder> m_finder;
    wishes::WishList m_wishes{};
    wishes::Answer m_answer;
};

}  // namespace fagmosaik
