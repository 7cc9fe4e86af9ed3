/*
 * Builds a small modal dialog from its kind and runs it through the run's prompter. The static
 * methods each make the dialog on the stack, hand it to Prompter::exec() and, for the two
 * questions, turn the result code into a bool. The constructor picks the object name, the lines
 * and the buttons from the kind; the buttons end the dialog through accept() or reject().
 */
#include "MessageDialog.h"

#include "RunState.h"
#include "ScreenButton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace pu::screens {

namespace {
QLabel* line(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // An explicitly hidden label stays hidden when the dialog is shown, so an empty text takes no
    // room in the layout.
    label->setVisible(!text.isEmpty());
    return label;
}

ScreenButton* button(const char* name, ScreenButton::Role role, const QString& text, QWidget* parent)
{
    auto* b = new ScreenButton(name, parent, role, text);
    b->setMinimumWidth(90);
    return b;
}
// Indexed by the value of Kind, so the order must follow that enum: TwoLineOk is 1 and gives
// "messagebox_2line_ok".
const char* const names[] = {"messagebox_1line_exit", "messagebox_2line_ok", "messagebox_1line_ok"};
} // namespace

MessageDialog::MessageDialog(Kind kind, const QString& line1, const QString& line2, const QString& title,
                             QWidget* parent)
    : ModalScreen(QString::fromLatin1(names[static_cast<int>(kind)]), Frame::Titled, parent)
{
    setWindowTitle(title);
    setMinimumWidth(360);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(10);
    layout->addWidget(line(QStringLiteral("L1"), line1, this));
    // For the one-line kinds line2 is ignored and no label L2 exists.
    if (kind == Kind::TwoLineOk)
        layout->addWidget(line(QStringLiteral("L2"), line2, this));
    layout->addSpacing(8);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    if (kind == Kind::OneLineExit) {
        ScreenButton* exit = button("Command1", ScreenButton::Role::Exit, tr("Exit"), this);
        connect(exit, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(exit);
        // ScreenButton switches auto-default off, so the button that Enter presses has to be named
        // here.
        exit->setDefault(true);
    } else {
        // "OK" has no Chinese form.
        ScreenButton* ok = button("Command1", ScreenButton::Role::Confirm, tr("OK"), this);
        // The Exit role lets ScreenExit find this button, so a close request from the window
        // system counts as Cancel, not OK.
        ScreenButton* cancel = button("Command2", ScreenButton::Role::Exit, tr("Cancel"), this);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        ok->setDefault(true);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
}

void MessageDialog::showExit(RunState& state, const QString& line, const QString& title, QWidget* parent)
{
    MessageDialog dialog(Kind::OneLineExit, line, {}, title, parent);
    state.prompter().exec(dialog);
}

bool MessageDialog::confirm(RunState& state, const QString& line, const QString& title, QWidget* parent)
{
    MessageDialog dialog(Kind::OneLineOk, line, {}, title, parent);
    // Any result code other than Accepted counts as a refusal.
    return state.prompter().exec(dialog) == QDialog::Accepted;
}

bool MessageDialog::confirm2(RunState& state, const QString& line1, const QString& line2, const QString& title,
                             QWidget* parent)
{
    MessageDialog dialog(Kind::TwoLineOk, line1, line2, title, parent);
    return state.prompter().exec(dialog) == QDialog::Accepted;
}

} // namespace pu::screens
