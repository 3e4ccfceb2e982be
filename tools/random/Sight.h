#pragma once
// What the user sees of the main window, as far as the random walk's rules and
// choices need it: the plan view, the two combo boxes, the instruction field,
// the block band, the menu and which controls the mouse can reach.

#include <QString>
#include <QStringList>

namespace fagmosaik {
class TBasisForm;
}

namespace randomwalk {

struct Sight {
    QStringList planA, planB, planC;  // texts of the shown plan fields, in order, empty ones too
    QStringList directionItems;       // the direction box
    bool directionEnabled = false;
    QString choiceHeading;  // the label above the choice box
    QStringList choiceItems;
    bool choiceEnabled = false;
    QStringList blocks;       // the eight fields of the block band
    QStringList instruction;  // the instruction field's lines
    bool printEnabled = false;
    QStringList menuCommands;    // enabled menu items that run a command (none opening a submenu)
    QStringList controlsInView;  // names of the controls the mouse can reach
};

Sight look(const fagmosaik::TBasisForm& window);

}  // namespace randomwalk
