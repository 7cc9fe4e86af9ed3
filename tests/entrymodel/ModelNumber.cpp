/*
 * Turns typed text into exact fractions and fractions back into display text. Reading checks
 * characters, then the point and commas, then the digit counts, and the first failure decides the
 * error that typedMessage words. On the way out, masked and holds both round through r4 first, so
 * what fits and what shows are judged on the same rounded figure.
 */
#include "ModelNumber.h"

#include <QStringList>

namespace entrymodel {

namespace {

// ASCII digits only: digits of other scripts must not reach mpz_class, which throws on text it
// can't parse.
bool digit(QChar c) { return c >= u'0' && c <= u'9'; }

Number powerOfTen(int n)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(n));
    return Number(p);
}

// Digits with commas that group them in threes from the right ("1,234"), or without commas.
bool groupedWell(const QString& whole)
{
    if (!whole.contains(u','))
        return true;
    // The first group has one to three digits and each later one exactly three, so "1,234" passes
    // while "1234,567" and ",123" fail.
    const QStringList groups = whole.split(u',');
    if (groups.front().isEmpty() || groups.front().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups[i].size() != 3)
            return false;
    }
    return true;
}

} // namespace

// The text must be a valid number within 20 digits on each side of the point, since the result is
// dereferenced without a check.
Number number(const char* text) { return *readTyped(QString::fromLatin1(text), 20, 20).value; }

Typed readTyped(const QString& text, int integerDigits, int decimals)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {Number(0), TypedError::None};
    QString body = typed;
    bool negative = false;
    if (body.front() == u'-' || body.front() == u'+') {
        negative = body.front() == u'-';
        body.remove(0, 1);
    }
    int points = 0;
    bool commas = false;
    for (const QChar c : body) {
        if (c == u'.')
            ++points;
        else if (c == u',')
            commas = true;
        else if (!digit(c))
            return {std::nullopt, TypedError::NotANumber};
    }
    const qsizetype point = body.indexOf(u'.');
    const QString whole = point < 0 ? body : body.left(point);
    const QString fraction = point < 0 ? QString() : body.mid(point + 1);
    // A comma after the single point is a comma error, as in "1.234,5"; a second point makes the
    // text no number, with or without commas.
    if (points > 1 || (whole.isEmpty() && fraction.isEmpty()) || fraction.contains(u','))
        return {std::nullopt, commas && points <= 1 ? TypedError::Comma : TypedError::NotANumber};
    if (!groupedWell(whole))
        return {std::nullopt, TypedError::Comma};
    QString digits = whole;
    digits.remove(u',');
    if (digits.isEmpty() && fraction.isEmpty())
        return {std::nullopt, TypedError::NotANumber};
    // Leading zeros don't use up digit positions, so "000123" counts as three digits.
    qsizetype leading = 0;
    while (leading < digits.size() && digits[leading] == u'0')
        ++leading;
    if (digits.size() - leading > integerDigits)
        return {std::nullopt, TypedError::TooManyDigits};
    // Trailing zeros are dropped for the count only: "1.50000" passes with four decimals.
    QString significant = fraction;
    while (significant.endsWith(u'0'))
        significant.chop(1);
    if (significant.size() > decimals)
        return {std::nullopt, TypedError::TooManyDecimals};
    // All digits are read as one integer and divided by a power of ten: "12.50" becomes 1250 /
    // 100. Base 10 is given because the default base would read a leading 0 as octal.
    const QString all = (digits + fraction).isEmpty() ? QStringLiteral("0") : digits + fraction;
    Number value(mpz_class(all.toStdString(), 10), mpz_class(1));
    value /= powerOfTen(static_cast<int>(fraction.size()));
    value.canonicalize();
    return {negative ? Number(-value) : value, TypedError::None};
}

QString typedMessage(TypedError error, const QString& typed, int integerDigits)
{
    const QString shown = typed.trimmed();
    switch (error) {
    case TypedError::None: return {};
    case TypedError::NotANumber: return QStringLiteral("Input mistake ! \"%1\" is not a number.").arg(shown);
    case TypedError::Comma:
        return QStringLiteral("Input mistake ! \"%1\": a comma only separates thousands, as in 1,234.5; decimals "
                              "follow a point.")
            .arg(shown);
    case TypedError::TooManyDigits:
        return QStringLiteral("Input mistake ! \"%1\": at most %2 digits before the point.")
            .arg(shown)
            .arg(integerDigits);
    case TypedError::TooManyDecimals: return QStringLiteral("Input mistake ! \"%1\": at most 4 decimals.").arg(shown);
    }
    return {};
}

Number r4(const Number& value)
{
    // Halves away from zero: |value| x 10^4 + 1/2, cut, with the sign put back.
    const Number scaled = abs(value) * 10000 + Number(1, 2);
    // The floor works on a positive number, so it only cuts: -1.00005 gives 10001 and then
    // -1.0001.
    mpz_class cut;
    mpz_fdiv_q(cut.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    Number out(cut, mpz_class(10000));
    // GMP needs fractions in lowest terms for its arithmetic and comparisons.
    out.canonicalize();
    return sgn(value) < 0 ? Number(-out) : out;
}

QString masked(const Number& value)
{
    const Number rounded = r4(value);
    const Number scaled = abs(rounded) * 10000;
    const mpz_class whole = scaled.get_num() / scaled.get_den();
    // Padding to five digits leaves one before the point: 0.05 becomes 500, "00500" and then
    // "0.0500".
    QString digits = QString::fromStdString(whole.get_str(10)).rightJustified(5, u'0');
    const QString decimals = digits.right(4);
    QString integer = digits.left(digits.size() - 4);
    for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
        integer.insert(at, u',');
    // The sign comes from the rounded value, so -0.00001 shows as "0.0000" without a minus.
    return (sgn(rounded) < 0 ? QStringLiteral("-") : QString()) + integer + u'.' + decimals;
}

bool holds(const Number& value, int integerDigits)
{
    // Rounding can add a digit: 99999.99995 becomes 100000 and no longer fits five digits.
    const Number rounded = r4(value);
    const Number limit = powerOfTen(integerDigits);
    if (sgn(rounded) >= 0)
        return rounded < limit;
    return -rounded < limit / 10;
}

} // namespace entrymodel
