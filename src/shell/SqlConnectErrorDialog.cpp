/*
 * Lays out a framed message box with a title, the error text and one button. The text cannot take
 * the focus, so the keyboard stays with the button, whose click ends the dialog as rejected.
 */
#include "SqlConnectErrorDialog.h"

#include "screens/ScreenButton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace pu::shell {

SqlConnectErrorDialog::SqlConnectErrorDialog(const QString& error, QWidget* parent)
    : screens::ModalScreen(QStringLiteral("messagebox_sqlconnect_error"), Frame::Untitled, parent)
{
    setWindowTitle(tr("Login failed"));

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);

    auto* title = new QLabel(tr("Login failed"), frame);
    title->setObjectName(QStringLiteral("L1"));
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(14);
    font.setBold(true);
    title->setFont(font);

    // A plain-text box shows the message literally; a QLabel would by default take text that looks
    // like markup as rich text.
    auto* text = new QPlainTextEdit(error, frame);
    text->setObjectName(QStringLiteral("err"));
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setFixedSize(440, 120);
    text->setFocusPolicy(Qt::NoFocus);

    auto* exit = new screens::ScreenButton("Command1", frame, screens::ScreenButton::Role::Exit, tr("Exit"));
    // Set explicitly, so that Enter presses it as the dialog's default button.
    exit->setDefault(true);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(20, 16, 20, 16);
    inner->setSpacing(10);
    inner->addWidget(title);
    inner->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exit);
    buttons->addStretch();
    inner->addLayout(buttons);

    auto* outer = new QVBoxLayout(this);
    // No margins, so the raised frame itself draws the dialog's edge.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    exit->setFocus();
}

} // namespace pu::shell
