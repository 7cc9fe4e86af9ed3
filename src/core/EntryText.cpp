/*
 * Turns the text of an entry box into an exact figure or into the reason why it is refused. The
 * mask serves only for its limits: its digit positions and whether it has group separators.
 * Characters and overall shape are checked first, Figure::parse then settles the value and the
 * comma grouping, and the digits are counted against the mask last, so a malformed text is
 * reported as malformed and not as too long.
 */
#include "core/EntryText.h"

#include <algorithm>

namespace pu::core {

int EntryText::integerDigits(QStringView mask)
{
    const qsizetype point = mask.indexOf(u'.');
    const QStringView whole = point < 0 ? mask : mask.left(point);
    return static_cast<int>(std::count(whole.begin(), whole.end(), u'9'));
}

int EntryText::decimals(QStringView mask)
{
    const qsizetype point = mask.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(std::count(mask.begin() + point, mask.end(), u'9'));
}

EntryText EntryText::read(QStringView text, QStringView mask)
{
    const QStringView typed = text.trimmed();
    if (typed.isEmpty())
        return {Figure(0), Error::None};
    QStringView body = typed;
    if (body.front() == u'-' || body.front() == u'+')
        body = body.mid(1);
    qsizetype points = 0;
    bool commas = false;
    for (const QChar c : body) {
        if (c == u'.')
            ++points;
        else if (c == u',')
            commas = true;
        else if (c < u'0' || c > u'9')
            return {std::nullopt, Error::NotANumber};
    }
    const qsizetype point = body.indexOf(u'.');
    const QStringView whole = point < 0 ? body : body.left(point);
    const QStringView fraction = point < 0 ? QStringView() : body.mid(point + 1);
    // A comma is blamed only if there is no second point: "1.2,3" gives Comma, "1,2.3.4" gives
    // NotANumber.
    if (points > 1 || (whole.isEmpty() && fraction.isEmpty()) || fraction.contains(u','))
        return {std::nullopt, commas && points <= 1 ? Error::Comma : Error::NotANumber};
    if (commas && !mask.contains(u','))
        return {std::nullopt, Error::Comma};
    // A leading "." or a trailing "." stands for 0.5 and 12 as typed.
    std::optional<Figure> value = Figure::parse(typed);
    // Characters and points have passed by now, so a failure with commas means wrong grouping,
    // such as "12,34".
    if (!value)
        return {std::nullopt, commas ? Error::Comma : Error::NotANumber};
    const auto digits = std::count_if(whole.begin(), whole.end(), [](QChar c) { return c != u','; });
    // Leading zeros take no position of the mask ("007" is 7).
    const auto significant = std::max<qsizetype>(
        0, digits - std::count_if(whole.begin(), whole.end(), [&, leading = true](QChar c) mutable {
               // A comma keeps the run of leading zeros going without being counted: "0,012" has 4
               // digits, loses 2 zeros and leaves 2.
               leading = leading && (c == u'0' || c == u',');
               return leading && c == u'0';
           }));
    if (significant > integerDigits(mask))
        return {std::nullopt, Error::TooManyDigits};
    // Nor do trailing zeros of the decimals ("1.50000" is 1.5).
    QStringView decimalDigits = fraction;
    while (decimalDigits.endsWith(u'0'))
        decimalDigits.chop(1);
    if (decimalDigits.size() > decimals(mask))
        return {std::nullopt, Error::TooManyDecimals};
    return {value, Error::None};
}

} // namespace pu::core
