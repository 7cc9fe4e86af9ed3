#include "EntryBox.h"

#include "core/Masks.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace pu::calc::ui {

using core::Figure;

EntryBox::EntryBox(EntryField field, QWidget* parent) : QLineEdit(parent), m_field(std::move(field))
{
    setObjectName(m_field.objectName);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& edited) {
        // The blank box of a row never entered holds digits only, as its one-digit mask: a
        // text pasted into it that begins otherwise is not taken.
        if (m_state == State::Initial && !startsWithDigit(edited)) {
            setText(QString());
            return;
        }
        m_shown = false;
        if (m_state == State::Inf)
            m_state = State::Value;
        emit typed();
    });
    restyle();
}

void EntryBox::setProgramText(const QString& text, Qt::Alignment alignment)
{
    // Shown already as the program shows it, untouched since: nothing to set again (setting
    // it again would cost as much as a new text).
    if (m_shown && text == this->text() && alignment == this->alignment()) {
        selectForReplace();
        return;
    }
    setAlignment(alignment);
    setText(text);
    m_shown = true;
    selectForReplace();
}

void EntryBox::showInitial()
{
    m_state = State::Initial;
    setProgramText(QString(), Qt::AlignRight | Qt::AlignVCenter);
}

void EntryBox::showValue(const Figure& value)
{
    m_state = State::Value;
    // An equivalent weight too wide for that shows in its own mask: never a wrong figure.
    const QString mask = value.fitsMask(core::masks::figure) ? core::masks::figure.toString() : m_field.typingMask;
    setProgramText(value.toMask(mask), Qt::AlignRight | Qt::AlignVCenter);
}

void EntryBox::showText(const QString& text)
{
    m_state = State::Value;
    setProgramText(text, Qt::AlignRight | Qt::AlignVCenter);
}

void EntryBox::showInf()
{
    m_state = State::Inf;
    setProgramText(QStringLiteral("INF"), Qt::AlignCenter);
}

void EntryBox::widen() { m_state = State::Value; }

void EntryBox::selectForReplace() { setSelection(text().size(), -text().size()); }

void EntryBox::setDimmed(bool dimmed)
{
    if (dimmed == m_dimmed)
        return; // a style sheet set again costs a polish of the box
    m_dimmed = dimmed;
    restyle();
}

void EntryBox::restyle()
{
    if (m_dimmed)
        setStyleSheet(QStringLiteral("QLineEdit { background: #a7bca7; color: #a7bca7; border: 1px solid #a7bca7;"
                                     " selection-background-color: #a7bca7; selection-color: #a7bca7; }"));
    else
        setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; border: 1px solid #303030; }"));
}

bool EntryBox::startsWithDigit(const QString& text)
{
    return !text.isEmpty() && text.front() >= u'0' && text.front() <= u'9';
}

bool EntryBox::ignored(const QKeyEvent& key) const
{
    if (m_locked)
        return true;
    // The blank box of a row never entered takes one digit and nothing else that types.
    if (m_state == State::Initial && !key.text().isEmpty() && key.text().front().isPrint()
        && !startsWithDigit(key.text()))
        return true;
    const int position = cursorPosition();
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down: return true;
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Home: return position == 0;
    case Qt::Key_Right: return position >= m_field.rightStop;
    default: return false;
    }
}

bool EntryBox::event(QEvent* event)
{
    // Tab never reaches the focus chain.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void EntryBox::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    emit keyPressed(enter ? kEnterCode : event->key());
    if (ignored(*event))
        return;
    if (enter) {
        emit enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
    event->accept();
}

void EntryBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The window coming back (after a message box) is not a new visit of the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit focused();
}

void EntryBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // A click into a value the program shows does not place the caret inside it: the keys
    // typed next replace the value, as they do after the box got the focus.
    if (m_shown)
        selectForReplace();
}

void EntryBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (m_shown)
        selectForReplace();
}

} // namespace pu::calc::ui
