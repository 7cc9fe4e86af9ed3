#include "RatioBox.h"

#include "core/EntryText.h"
#include "screens/EntryMessages.h"
#include "screens/RunState.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace pu::ratio::ui {

using core::EntryText;
using core::Figure;
using screens::EntryMessages;
using screens::RunState;

RatioBox::RatioBox(RunState& state, const char* objectName, QString mask, Zero zero, Use use, QWidget* parent)
    : QLineEdit(parent), m_state(state), m_mask(std::move(mask)), m_zero(zero)
{
    setObjectName(QLatin1String(objectName));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFixedWidth(fontMetrics().horizontalAdvance(m_mask) + 24);
    if (use == Use::Display) {
        // Out of the Tab chain; a click selects the figure for a copy (Ctrl+C, or the menu).
        setReadOnly(true);
        setFocusPolicy(Qt::ClickFocus);
    }
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
}

void RatioBox::showFigure(const Figure& value)
{
    m_figure = value;
    m_edited = false;
    // In a Zero::Blank box a 0 leaves the text empty although figure() still returns 0.
    setText(m_zero == Zero::Blank && value.isZero() ? QString() : value.toMask(m_mask).trimmed());
    if (hasFocus())
        selectAll();
}

void RatioBox::showNothing()
{
    m_figure = Figure();
    m_edited = false;
    clear();
}

bool RatioBox::take()
{
    // Untouched text is not read back, so m_figure stays exact even where the mask shows fewer
    // decimals: 1.23456 under 999.9999 would otherwise lose its last digit.
    if (!m_edited)
        return true;
    const EntryText read = EntryText::read(text(), m_mask);
    if (read.error != EntryText::Error::None) {
        refuse(EntryMessages::text(read.error, text(), m_mask));
        return false;
    }
    if (read.value->sign() < 0) {
        refuse(tr("Input mistake ! The figure cannot be negative."));
        return false;
    }
    // Showing the accepted figure puts it into mask form and clears m_edited, so a second take()
    // returns at once.
    showFigure(*read.value);
    return true;
}

void RatioBox::refuse(const QString& text)
{
    // The message takes the focus from the box; that is no leaving of the box.
    m_refusing = true;
    m_state.prompter().message(QStringLiteral("Note"), text);
    m_refusing = false;
    // take() has not touched m_figure at this point, so this brings back the last accepted figure.
    // It also clears m_edited, so the restored text is not read and refused again.
    showFigure(m_figure);
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void RatioBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Half-typed text is left unselected, so that the next key after coming back from another
    // window does not wipe it.
    if (!m_edited)
        selectAll();
}

void RatioBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A window or menu above the screen takes the focus for a while: the box is not left.
    if (m_refusing || m_moving || isReadOnly() || event->reason() == Qt::ActiveWindowFocusReason
        || event->reason() == Qt::PopupFocusReason)
        return;
    if (take())
        Q_EMIT left();
}

void RatioBox::mousePressEvent(QMouseEvent* event)
{
    // The base handler goes first because it places the cursor, which would undo a selection made
    // before it.
    QLineEdit::mousePressEvent(event);
    if (!m_edited)
        selectAll();
}

void RatioBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (isReadOnly())
            return;
        // Left here, once: the focus moving on is not a second leaving.
        if (!take())
            return;
        m_moving = true;
        Q_EMIT left();
        focusNextChild();
        m_moving = false;
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace pu::ratio::ui
