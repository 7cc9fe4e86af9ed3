#include "EntryBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace pu::calc::ui {

using core::Figure;

namespace {
// The blanks of a value shown at the mask's width, digits with grouping commas anywhere
// (they are dropped when read), then the decimals.
QValidator* digitsValidator(int integerDigits, int decimals, QObject* parent)
{
    const QString pattern = QStringLiteral(" *(,*[0-9]){0,%1},*(\\.[0-9]{0,%2})?").arg(integerDigits).arg(decimals);
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}
} // namespace

EntryBox::EntryBox(int mode, bool equivalentWeight, QWidget* parent)
    : QLineEdit(parent), m_mode(mode), m_equivalentWeight(equivalentWeight)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMask(Mask::OneDigit);
    restyle();
}

void EntryBox::setMask(Mask mask)
{
    m_mask = mask;
    const QString kept = text();
    setValidator(nullptr);
    setMaxLength(32767);
    switch (mask) {
    case Mask::OneDigit:
        clear();
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), this));
        setMaxLength(1);
        break;
    case Mask::Narrow:
    case Mask::Wide: {
        const int digits = mask == Mask::Wide && m_equivalentWeight ? 8 : 5;
        QValidator* validator = digitsValidator(digits, 4, this);
        QString copy = kept;
        int pos = 0;
        if (validator->validate(copy, pos) == QValidator::Invalid)
            clear();
        setValidator(validator);
        setMaxLength(digits + (digits - 1) / 3 + 5);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    }
    case Mask::Inf:
        setText(QStringLiteral("INF"));
        setAlignment(Qt::AlignCenter);
        break;
    }
}

void EntryBox::showValue(const Figure& value)
{
    setMask(Mask::Narrow);
    // At the mask's full width, as the key rules count positions in it.
    setText(value.toMask(u"99,999.9999"));
    setSelection(text().size(), -text().size());
}

std::optional<Figure> EntryBox::value() const
{
    QString digits = text();
    digits.remove(u',');
    digits = digits.trimmed();
    if (digits.isEmpty())
        return Figure(0);
    if (digits.endsWith(u'.'))
        digits.chop(1);
    if (digits.startsWith(u'.'))
        digits.prepend(u'0');
    return Figure::parse(digits);
}

void EntryBox::setDimmed(bool dimmed)
{
    m_dimmed = dimmed;
    restyle();
}

void EntryBox::restyle()
{
    if (m_dimmed) {
        setStyleSheet(QStringLiteral("QLineEdit { background: #a7bca7; color: #a7bca7; border: 1px solid #a7bca7;"
                                     " selection-background-color: #a7bca7; selection-color: #a7bca7; }"));
    } else {
        setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; border: 1px solid #303030; }"));
    }
}

bool EntryBox::ignored(const QKeyEvent& key) const
{
    if (m_locked)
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
    case Qt::Key_Right: return position >= (m_equivalentWeight ? 14 : 10);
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
    if (ignored(*event))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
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

} // namespace pu::calc::ui
