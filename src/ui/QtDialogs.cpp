/*
 * Runs each question as a modal dialog that blocks in exec() until the user answers, then turns
 * the outcome into a plain return value. Apart from the three-language dialog, which is handed in
 * and reused, each call builds its dialog on the stack. The shared hook runs before a dialog
 * opens, so what it updates is current behind the dialog. Text from outside Qt passes through the
 * QtText conversions on the way in and out.
 */
#include "QtDialogs.h"

#include "Dialog.h"
#include "FontDialog.h"
#include "QtText.h"

#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QMessageBox>

namespace fagmosaik {

namespace {

const QString ProgramName = QStringLiteral("Fagmosaik");

// A CR LF pair becomes one line break; a CR standing alone is left as it is.
QString messageText(const Text& text) {
    QString s = toQString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

}  // namespace

QtDialogs::QtDialogs(QWidget* parent) : m_parent(parent) {}

void QtDialogs::beforeModal() const {
    // The hook is optional, and calling an empty std::function would throw.
    if (m_beforeModal) m_beforeModal();
}

void QtDialogs::ShowMessage(const Text& text) {
    beforeModal();
    QMessageBox box(QMessageBox::NoIcon, ProgramName, messageText(text), QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtDialogs::ShowWarning(const QString& text) {
    beforeModal();
    QMessageBox box(QMessageBox::Warning, ProgramName, text, QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::AskThreeLanguageOption() {
    // Without a dialog the answer is no, and the hook does not run, since nothing opens.
    if (!m_okBottomDlg) return false;
    beforeModal();
    return m_okBottomDlg->exec() == QDialog::Accepted;
}

std::optional<Colour> QtDialogs::ChooseColour(Colour preset) {
    beforeModal();
    QColorDialog dialog(toQColor(preset), m_parent);
    dialog.setObjectName(QStringLiteral("ColorDialog1"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return toColour(dialog.selectedColor());
}

std::optional<Font> QtDialogs::ChooseFont(const Font& preset) {
    beforeModal();
    TFontDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    dialog.setChosenFont(preset);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosenFont();
}

Text QtDialogs::InputBox(const Text& caption, const Text& prompt, const Text& defaultText) {
    beforeModal();
    QInputDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setInputMode(QInputDialog::TextInput);
    // Caption and prompt are texts the user typed: shown as written, never as markup.
    dialog.setWindowTitle(titleText(toQString(caption)));
    // The label has the field as its buddy, so even as plain text it would take a lone '&' as a
    // mnemonic; menuText turns "R&D" into "R&&D", shown as "R&D".
    dialog.setLabelText(menuText(toQString(prompt)));
    if (auto* label = dialog.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(toQString(defaultText));
    // The text offered is shown whole: the field is at least as wide as Qt scrolls it from.
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        // Measured from the dialog's own text, so setTextValue must come first.
        const QMargins frame = field->contentsMargins() + field->textMargins();
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(dialog.textValue()) + 2 + 4 +
                               2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + frame.left() +
                               frame.right());
    }
    // Cancelling gives the default text back, so a caller cannot tell it from OK on an unchanged
    // text.
    if (dialog.exec() != QDialog::Accepted) return defaultText;
    return toText(dialog.textValue());
}

bool QtDialogs::Confirm(const Text& text) {
    beforeModal();
    QMessageBox box(QMessageBox::Question, ProgramName, messageText(text), QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    box.setTextFormat(Qt::PlainText);
    // Closing the box without choosing Yes counts as no.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace fagmosaik
