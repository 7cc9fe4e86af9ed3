/*
 * Takes the ER as a figure that must be above 0. Enter and a real loss of focus both go through
 * check(), which reads the text, reports a refusal and tells the caller whether the box may be
 * left. After Enter an accepted figure is set again; after a refused loss of focus the box takes
 * the focus back.
 */
#include "ErBox.h"

#include "shell/EntryMessages.h"
#include "shell/RunState.h"

#include <QFocusEvent>
#include <QTimer>

namespace pu::ratio::ui {

using core::EntryText;
using core::Figure;
using shell::EntryMessages;
using shell::RunState;

ErBox::ErBox(RunState& state, QWidget* parent) : NumberField(QStringLiteral("99,999.9999"), parent), m_state(state)
{
    setObjectName(QStringLiteral("ER"));
    setValue(Figure());
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (check())
            setValue(value());
    });
}

Figure ErBox::value() const
{
    const EntryText entry = read();
    return entry.value.value_or(Figure());
}

bool ErBox::check()
{
    const EntryText entry = read();
    QString text;
    // The error test comes first because a failed read may carry no value to dereference. The
    // comparison refuses 0 itself, while 0.0001 passes.
    if (entry.error != EntryText::Error::None)
        text = EntryMessages::text(entry.error, this->text(), mask());
    else if (*entry.value <= Figure())
        text = tr("Input mistake ! Must be greater than 0");
    if (text.isEmpty())
        return true;
    m_checking = true;
    m_state.prompter().message(QStringLiteral("Note"), text);
    m_checking = false;
    selectAll();
    return false;
}

void ErBox::focusOutEvent(QFocusEvent* event)
{
    NumberField::focusOutEvent(event);
    // A message box or another window taking the focus is no leaving of the box.
    const Qt::FocusReason reason = event->reason();
    if (m_checking || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // The focus is still moving to the other widget during this event, so taking it back waits for
    // the event loop.
    if (!check())
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

} // namespace pu::ratio::ui
