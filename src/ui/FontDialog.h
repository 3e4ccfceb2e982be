#pragma once
// The font dialog: family, size and style from Qt's own font dialog, plus the
// font colour, which a font here carries and Qt's dialog does not offer.

#include "engine/MainWindowModel.h"

#include <QDialog>

class QComboBox;
class QFontDialog;

namespace fagmosaik {

class TFontDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFontDialog(QWidget* parent = nullptr);

    void setChosenFont(const Font& font);
    Font chosenFont() const;

private:
    void selectColour(Colour colour);

    QFontDialog* m_fonts;
    QComboBox* m_colour;
    // The family as the program named it, and as the dialog shows it (it may
    // show a metric-compatible substitute): an unchanged family keeps its name.
    QString m_presetFamily;
    QString m_shownFamily;
};

}  // namespace fagmosaik
