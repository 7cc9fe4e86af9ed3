/*
 * Asks for one line of text in a modal dialog and returns it only when the dialog was accepted, by
 * OK or by Enter in the field.
 */
#include "LibraryTextDialog.h"

#include "screens/ButtonRow.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pu::store::ui {

using screens::ScreenButton;

// An empty optional means cancelled, while an empty string means that a blank field was accepted;
// the caller has to judge the blank. The text comes back as typed, with no blanks removed.
std::optional<QString> LibraryTextDialog::ask(screens::RunState& state, const QString& title, const QString& label,
                                              const QString& text, int maxLength, QWidget* parent)
{
    LibraryTextDialog dialog(title, label, text, maxLength, parent);
    if (state.prompter().exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

LibraryTextDialog::LibraryTextDialog(const QString& title, const QString& label, const QString& text, int maxLength,
                                     QWidget* parent)
    : ModalScreen(QStringLiteral("libtext"), Frame::Titled, parent)
{
    setWindowTitle(title);
    auto* caption = new QLabel(label, this);
    caption->setObjectName(QStringLiteral("L1"));
    m_text = new QLineEdit(text, this);
    m_text->setObjectName(QStringLiteral("text"));
    // The limit also cuts the text already offered: with a limit of 30, an offered name of 34
    // characters keeps its first 30.
    m_text->setMaxLength(maxLength);
    m_text->setMinimumWidth(360);
    auto* ok = new ScreenButton("Command1", this, ScreenButton::Role::Confirm, tr("OK"));
    auto* cancel = new ScreenButton("Command2", this, ScreenButton::Role::Exit, tr("Cancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_text, &QLineEdit::returnPressed, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_text);
    layout->addLayout(new screens::ButtonRow({ok, cancel}));
    m_text->setFocus();
}

QString LibraryTextDialog::text() const { return m_text->text(); }

} // namespace pu::store::ui
