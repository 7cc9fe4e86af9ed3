#pragma once

#include <gmpxx.h>

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace pu::core {

// An exact figure of the system: OH value, OH %, equivalent weight, NCO %, quantity, solid
// content, ratio, specific gravity. Held as an exact rational, so sums, products and quotients
// lose nothing; values are rounded only where a calculation says so, halves away from zero.
// Text in and out goes through this type only: fixed-width fields, display masks and typed text.
class Figure
{
public:
    Figure() = default;
    Figure(int value); // NOLINT: small integer literals read naturally in formulas
    static Figure fromRatio(long long numerator, long long denominator);
    // An exact value worked out with GMP directly (sums of many figures, say).
    static Figure fromExact(mpq_class value) { return Figure(std::move(value)); }

    // Reads decimal text in one defined way: optional blanks around, an optional sign, digits
    // with at most one '.', and optional ',' separators that must group the integer digits in
    // threes ("1,234.5"). Nothing else is a number: "", "1e3", "1.2.3", "12,34" and "0x10" are
    // refused with std::nullopt, never read as something else.
    static std::optional<Figure> parse(QStringView text);

    Figure operator+(const Figure& other) const;
    Figure operator-(const Figure& other) const;
    Figure operator*(const Figure& other) const;
    Figure operator-() const;
    // A quotient by zero has no value.
    std::optional<Figure> dividedBy(const Figure& divisor) const;

    // Rounded to `decimals` places, halves away from zero: 0.50245 -> 0.5025, -0.50245 -> -0.5025.
    Figure rounded(int decimals = 4) const;

    bool isZero() const { return sgn(m_value) == 0; }
    int sign() const { return sgn(m_value); }
    bool operator==(const Figure& other) const { return m_value == other.m_value; }
    std::strong_ordering operator<=>(const Figure& other) const;

    // Rounded to `decimals` and written as plain decimal text with exactly that many
    // decimals, without blanks: "-3.1000". decimals 0 writes no point.
    QString toText(int decimals = 4) const;

    // The fixed-width form of an N(width,decimals) field and of the server's arguments:
    // rounded, right-aligned in `width` characters, sign and point included. A value whose
    // text is wider than `width` has no such form (std::nullopt); it is never cut.
    std::optional<QString> toFixed(int width, int decimals) const;
    bool fits(int width, int decimals) const { return toFixed(width, decimals).has_value(); }

    // The text of a display mask such as "99,999.9999", "999.99" or " 999.99": each '9' is a
    // digit position, ',' a separator shown only between digits, '.' the decimal point, any
    // other character stands as it is. Digits are right-aligned; unused positions are blank,
    // the sign takes the position before the first digit. A value that does not fit shows
    // every digit position as '*'.
    QString toMask(QStringView mask) const;
    // Whether the value fits the mask without showing asterisks.
    bool fitsMask(QStringView mask) const;

    const mpq_class& exact() const { return m_value; }

private:
    struct Canonical
    { };
    explicit Figure(mpq_class value);
    // `value` already in lowest terms with a positive denominator (GMP's results are).
    Figure(mpq_class&& value, Canonical) : m_value(std::move(value)) { }
    mpq_class m_value;
};

} // namespace pu::core
