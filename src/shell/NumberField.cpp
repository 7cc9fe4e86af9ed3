#include "NumberField.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace pu::shell {

using core::Figure;

NumberField::NumberField(int integerDigits, int decimals, QWidget* parent)
    : QLineEdit(parent), m_integerDigits(integerDigits), m_decimals(decimals)
{
    // Plain digits, or digits grouped by commas (Figure::parse checks the grouping and
    // value() the number of digits).
    const int width = integerDigits + (integerDigits - 1) / 3;
    QString pattern = QStringLiteral("-?([0-9]{0,%1}|[0-9]{1,3}(,[0-9]{0,3})*)").arg(integerDigits);
    if (decimals > 0)
        pattern += QStringLiteral("(\\.[0-9]{0,%1})?").arg(decimals);
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    setMaxLength(width + decimals + 2);
    setAlignment(Qt::AlignRight);
}

std::optional<Figure> NumberField::value() const
{
    QString digits = text().trimmed();
    // An empty box is 0, as in a numeric field.
    if (digits.isEmpty())
        return Figure(0);
    // A typed "12." or ".5" means 12 and 0.5.
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    if (digits.startsWith(QLatin1Char('.')))
        digits.prepend(QLatin1Char('0'));
    else if (digits.startsWith(QLatin1String("-.")))
        digits.insert(1, QLatin1Char('0'));
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QStringView whole = QStringView(digits).left(point < 0 ? digits.size() : point);
    if (std::count_if(whole.begin(), whole.end(), [](QChar c) { return c.isDigit(); }) > m_integerDigits)
        return std::nullopt;
    return Figure::parse(digits);
}

void NumberField::setValue(const Figure& value)
{
    setText(value.toText(m_decimals));
    selectAll();
}

} // namespace pu::shell
