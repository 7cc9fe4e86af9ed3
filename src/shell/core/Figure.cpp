/*
 * Exact decimal arithmetic on GMP fractions, so a value loses nothing until it is rounded or
 * written out. Text enters through parse, which refuses what it cannot read instead of guessing.
 * Rounding happens in scaledInteger alone, which rounded and toText both use; toFixed and toMask
 * build on toText, so they agree on the last digit.
 */
#include "Figure.h"

namespace {

// The exponent must not be negative: the cast to unsigned would turn it into an enormous power.
mpz_class powerOfTen(int exponent)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return result;
}

// The value times 10^decimals, rounded to an integer, halves away from zero.
mpz_class scaledInteger(const mpq_class& value, int decimals)
{
    const mpq_class scaled = value * mpq_class(powerOfTen(decimals));
    mpz_class quotient;
    mpz_class remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), scaled.get_num_mpz_t(),
                scaled.get_den_mpz_t());
    // The division cuts towards zero and the remainder keeps the value's sign, hence abs. For
    // 2.345 at two decimals, 469/2 gives 234 remainder 1, and 2 * 1 >= 2 makes it 235; -2.345
    // becomes -235. The sign comes from the scaled value because the quotient may be 0, as for
    // 0.5.
    if (2 * abs(remainder) >= scaled.get_den())
        quotient += sgn(scaled);
    return quotient;
}

// Only ASCII digits count, since parse narrows each accepted one to a char.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

Figure::Figure(int value) : m_value(value) {}

// GMP expects fractions in lowest terms with a positive denominator, above all when comparing. The
// denominator must not be zero.
Figure::Figure(mpq_class value) : m_value(std::move(value)) { m_value.canonicalize(); }

Figure Figure::fromRatio(long long numerator, long long denominator)
{
    // Goes through text because mpz_class has no constructor for long long. The denominator must
    // not be zero.
    mpq_class q(mpz_class(std::to_string(numerator), 10), mpz_class(std::to_string(denominator), 10));
    return Figure(q);
}

// Accepts one optional sign, then digits with an optional point. "5." and ".5" are read, while an
// empty text, "-" and "." give no value.
std::optional<Figure> Figure::parse(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    const qsizetype point = text.indexOf(u'.');
    const QStringView integerPart = point < 0 ? text : text.left(point);
    const QStringView fractionPart = point < 0 ? QStringView() : text.mid(point + 1);
    if (integerPart.isEmpty() && fractionPart.isEmpty())
        return std::nullopt;

    std::string digits;
    // Integer digits, with separators allowed only as groups of three from the point.
    const bool grouped = integerPart.contains(u',');
    qsizetype sinceSeparator = 0;
    bool seenSeparator = false;
    for (qsizetype i = 0; i < integerPart.size(); ++i) {
        const QChar c = integerPart[i];
        if (c == u',') {
            // The first group may have one to three digits, later ones exactly three. "1,234"
            // passes; "1234,567" stops here with four digits before the comma, and "12,34" fails
            // after the loop.
            if ((seenSeparator && sinceSeparator != 3) || sinceSeparator == 0 || sinceSeparator > 3)
                return std::nullopt;
            seenSeparator = true;
            sinceSeparator = 0;
        } else if (isDigit(c)) {
            digits.push_back(static_cast<char>(c.unicode()));
            ++sinceSeparator;
        } else {
            return std::nullopt;
        }
    }
    if (grouped && sinceSeparator != 3)
        return std::nullopt;
    for (QChar c : fractionPart) {
        if (!isDigit(c))
            return std::nullopt;
        digits.push_back(static_cast<char>(c.unicode()));
    }
    if (digits.empty())
        return std::nullopt;

    // The digits on both sides of the point were joined, so "12.50" becomes 1250/100, which the
    // constructor reduces to 25/2. Base 10 is stated because GMP would otherwise read a leading
    // zero as octal.
    mpq_class value(mpz_class(digits, 10), powerOfTen(static_cast<int>(fractionPart.size())));
    if (negative)
        value = -value;
    return Figure(value);
}

Figure Figure::operator+(const Figure& other) const { return Figure(mpq_class(m_value + other.m_value)); }
Figure Figure::operator-(const Figure& other) const { return Figure(mpq_class(m_value - other.m_value)); }
Figure Figure::operator*(const Figure& other) const { return Figure(mpq_class(m_value * other.m_value)); }
Figure Figure::operator-() const { return Figure(mpq_class(-m_value)); }

std::optional<Figure> Figure::dividedBy(const Figure& divisor) const
{
    // Tested first because GMP raises an arithmetic error on division by zero.
    if (divisor.isZero())
        return std::nullopt;
    return Figure(mpq_class(m_value / divisor.m_value));
}

Figure Figure::rounded(int decimals) const
{
    return Figure(mpq_class(scaledInteger(m_value, decimals), powerOfTen(decimals)));
}

std::strong_ordering Figure::operator<=>(const Figure& other) const
{
    const int c = cmp(m_value, other.m_value);
    return c < 0 ? std::strong_ordering::less
                 : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

QString Figure::toText(int decimals) const
{
    const mpz_class scaled = scaledInteger(m_value, decimals);
    std::string digits = mpz_class(abs(scaled)).get_str();
    if (decimals > 0) {
        // Pads so that a digit stands before the point: 0.05 at two decimals is "5", then "005",
        // then "0.05".
        if (digits.size() <= static_cast<size_t>(decimals))
            digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<size_t>(decimals), 1, '.');
    }
    // The sign is taken after rounding, so -0.004 at two decimals is "0.00" without a minus.
    if (sgn(scaled) < 0)
        digits.insert(0, 1, '-');
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

std::optional<QString> Figure::toFixed(int width, int decimals) const
{
    const QString text = toText(decimals);
    // A text that is too long is refused, not cut, since a cut figure would show a wrong value.
    if (text.size() > width)
        return std::nullopt;
    return text.rightJustified(width, u' ');
}

// Fills the 9s of the mask with digits and keeps its other characters. In "9,999.99" the value
// -12.5 gives "12" and "50": the integer digits go in from the right, the minus takes the next 9,
// and the unused comma and 9 turn blank, leaving two blanks and "-12.50".
QString Figure::toMask(QStringView mask) const
{
    const qsizetype point = mask.indexOf(u'.');
    const QStringView fractionMask = point < 0 ? QStringView() : mask.mid(point + 1);
    const int decimals = static_cast<int>(fractionMask.count(u'9'));
    const QString text = toText(decimals);
    const bool negative = text.startsWith(u'-');
    const qsizetype textPoint = text.indexOf(u'.');
    const QStringView body = QStringView(text).mid(negative ? 1 : 0);
    const QStringView integerDigits =
        textPoint < 0 ? body : body.left(textPoint - (negative ? 1 : 0));
    const QStringView fractionDigits = textPoint < 0 ? QStringView() : QStringView(text).mid(textPoint + 1);

    QString out = mask.toString();
    const qsizetype integerEnd = point < 0 ? mask.size() : point;
    // Integer positions from the right: digits, then the sign, then blanks.
    qsizetype next = integerDigits.size() - 1;
    bool signPlaced = !negative;
    bool overflow = false;
    for (qsizetype i = integerEnd - 1; i >= 0; --i) {
        const QChar m = mask[i];
        if (m == u'9') {
            if (next >= 0)
                out[i] = integerDigits[next--];
            else if (!signPlaced) {
                out[i] = u'-';
                signPlaced = true;
            } else
                out[i] = u' ';
        } else if (m == u',') {
            out[i] = next >= 0 ? u',' : u' ';
        }
    }
    // Digits left over, or a minus that found no place, mean the value is too large for the mask.
    if (next >= 0 || !signPlaced)
        overflow = true;
    qsizetype f = 0;
    for (qsizetype i = integerEnd + 1; i < mask.size(); ++i) {
        // Cannot run past the digits, because the text was made with as many decimals as there are
        // 9s here.
        if (mask[i] == u'9')
            out[i] = fractionDigits[f++];
    }
    if (overflow) {
        for (qsizetype i = 0; i < mask.size(); ++i) {
            if (mask[i] == u'9')
                out[i] = u'*';
            else if (mask[i] == u',')
                out[i] = u',';
        }
    }
    return out;
}

// Relies on toMask writing asterisks only on overflow, so the mask itself must not contain one.
bool Figure::fitsMask(QStringView mask) const { return !toMask(mask).contains(u'*'); }
