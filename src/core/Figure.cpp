/*
 * Does exact arithmetic on rationals and turns them into decimal text and back. Values are kept in
 * lowest terms with a positive denominator: the constructor from mpq_class reduces, while the one
 * tagged Canonical takes its value as it is, so only a result already reduced may go that way.
 * Text comes in through parse; toText, toFixed and toMask all start from roundedDigits, so they
 * agree on rounding and sign. The fast helpers return false when a value is too large for them,
 * and their callers then use GMP.
 */
#include "Figure.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace pu::core {

// Most figures are decimals of a few digits: parsing and writing them goes through 64- and
// 128-bit integers, and only a value that does not fit there goes through GMP's general
// routines. Both ways give the same exact results.

namespace {

using u64 = std::uint64_t;
__extension__ using u128 = unsigned __int128; // GCC's and Clang's 128-bit integer

// magnitude reads one limb as the whole 64-bit number, which nail bits or smaller limbs would
// break.
static_assert(sizeof(mp_limb_t) == sizeof(u64) && GMP_NAIL_BITS == 0, "one GMP limb holds a 64-bit magnitude");
static_assert(sizeof(long) == sizeof(long long), "GMP's long arguments take a long long");

// 10^k for k up to 19, the largest power of ten below 2^64.
constexpr int kFastDecimals = 19;
constexpr u64 kPowersOfTen[kFastDecimals + 1] = {1ULL,
                                                 10ULL,
                                                 100ULL,
                                                 1000ULL,
                                                 10000ULL,
                                                 100000ULL,
                                                 1000000ULL,
                                                 10000000ULL,
                                                 100000000ULL,
                                                 1000000000ULL,
                                                 10000000000ULL,
                                                 100000000000ULL,
                                                 1000000000000ULL,
                                                 10000000000000ULL,
                                                 100000000000000ULL,
                                                 1000000000000000ULL,
                                                 10000000000000000ULL,
                                                 100000000000000000ULL,
                                                 1000000000000000000ULL,
                                                 10000000000000000000ULL};

mpz_class powerOfTen(int exponent)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return result;
}

// Whether |z| fits one limb, and that magnitude.
bool oneLimb(mpz_srcptr z) { return mpz_size(z) <= 1; }
// A zero has no limbs, so there is nothing to read for it. The sign is not part of the limbs, and
// callers carry it apart.
u64 magnitude(mpz_srcptr z) { return mpz_size(z) == 0 ? 0 : mpz_getlimbn(z, 0); }

// digits / 10^decimals in lowest terms (decimals <= 19): the only common factors are 2 and 5.
mpq_class decimalFraction(bool negative, u64 digits, int decimals)
{
    mpq_class q;
    if (digits == 0)
        return q;
    // Twos and fives are cancelled apart, each at most `decimals` times, as 10^decimals holds no
    // more. 12500 with 4 decimals: two twos leave 3125, four fives leave 5, and the denominator is
    // 2^2 x 5^0 = 4, so 5/4.
    const int twos = std::min(std::countr_zero(digits), decimals);
    digits >>= twos;
    int fives = decimals;
    while (fives > 0 && digits % 5 == 0) {
        digits /= 5;
        --fives;
    }
    // At most 2^19 x 5^19 = 10^19, which still fits 64 bits.
    u64 denominator = u64(1) << (decimals - twos);
    for (int i = 0; i < fives; ++i)
        denominator *= 5;
    mpz_set_ui(mpq_numref(q.get_mpq_t()), digits);
    if (negative)
        mpz_neg(mpq_numref(q.get_mpq_t()), mpq_numref(q.get_mpq_t()));
    mpz_set_ui(mpq_denref(q.get_mpq_t()), denominator);
    return q;
}

// The value times 10^decimals, rounded to an integer, halves away from zero (GMP's way).
mpz_class scaledInteger(const mpq_class& value, int decimals)
{
    const mpq_class scaled = value * mpq_class(powerOfTen(decimals));
    mpz_class quotient;
    mpz_class remainder;
    // The division cuts towards zero and the remainder takes the sign of the dividend, hence abs
    // below. -0.50245 at 4 decimals is -10049/2: quotient -5024, remainder -1, and 2 x 1 >= 2
    // moves it to -5025.
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    if (2 * abs(remainder) >= scaled.get_den())
        quotient += sgn(scaled);
    return quotient;
}

// The same in 128 bits, when numerator and denominator fit 64 bits and decimals <= 19 (then
// |numerator| * 10^decimals < 2^128). False when it does not apply.
bool scaledMagnitude(const mpq_class& value, int decimals, u128* out)
{
    mpz_srcptr num = mpq_numref(value.get_mpq_t());
    mpz_srcptr den = mpq_denref(value.get_mpq_t());
    // `out` is left alone on false. The range check also keeps the index into kPowersOfTen valid.
    if (decimals < 0 || decimals > kFastDecimals || !oneLimb(num) || !oneLimb(den))
        return false;
    const u128 product = u128(magnitude(num)) * kPowersOfTen[decimals];
    const u64 d = magnitude(den);
    if (d == 1) {
        *out = product;
        return true;
    }
    u128 quotient;
    u128 remainder;
    if (product >> 64 == 0) {
        quotient = u64(product) / d;
        remainder = u64(product) % d;
    } else {
        quotient = product / d;
        remainder = product % d;
    }
    // The same as 2 x remainder >= d. 1/8 at 2 decimals is 100 / 8: quotient 12, remainder 4, and
    // 4 >= 8 - 4 gives 13. Only the magnitude is rounded up, which is away from zero once the
    // caller restores the sign.
    if (remainder >= d - remainder)
        ++quotient;
    *out = quotient;
    return true;
}

// The magnitude of the value rounded to `decimals`, as decimal digits with at least
// decimals + 1 of them (leading zeros added), and whether the rounded value is below zero.
struct Digits
{
    bool negative = false;
    QVarLengthArray<char, 48> text;
};

void writeMagnitude(u128 m, QVarLengthArray<char, 48>& text)
{
    char buffer[40];
    char* end = buffer + sizeof buffer;
    char* p = end;
    while (m >> 64 != 0) {
        *--p = char('0' + int(m % 10));
        m /= 10;
    }
    u64 small = u64(m);
    // Runs at least once, so that zero is written as "0".
    do {
        *--p = char('0' + int(small % 10));
        small /= 10;
    } while (small != 0);
    text.append(p, end - p);
}

Digits roundedDigits(const mpq_class& value, int decimals)
{
    Digits out;
    u128 fast;
    if (scaledMagnitude(value, decimals, &fast)) {
        // The sign is taken after rounding: -0.00001 at 4 decimals is "0.0000", without a minus.
        out.negative = fast != 0 && sgn(value) < 0;
        writeMagnitude(fast, out.text);
    } else {
        const mpz_class scaled = scaledInteger(value, decimals);
        out.negative = sgn(scaled) < 0;
        // Two more than the digits, for a minus and the closing zero byte. mpz_sizeinbase may be
        // one too high, so the true length is measured afterwards.
        out.text.resize(qsizetype(mpz_sizeinbase(scaled.get_mpz_t(), 10)) + 2);
        mpz_get_str(out.text.data(), 10, scaled.get_mpz_t());
        const char* first = out.text.data() + (out.negative ? 1 : 0);
        const qsizetype length = qsizetype(std::strlen(first));
        std::memmove(out.text.data(), first, size_t(length));
        out.text.resize(length);
    }
    // One integer digit is kept in front of the decimals: 0.05 at 2 decimals is the digit 5,
    // padded to "005" and written "0.05".
    const qsizetype least = qsizetype(std::max(decimals, 0)) + 1;
    if (out.text.size() < least)
        out.text.insert(out.text.cbegin(), least - out.text.size(), '0');
    return out;
}

// Plain decimal text of `digits`: sign, integer digits, point and `decimals` decimals.
qsizetype textLength(const Digits& digits, int decimals)
{
    return digits.text.size() + (digits.negative ? 1 : 0) + (decimals > 0 ? 1 : 0);
}

// `out` must have room for textLength characters; no terminator is written.
void writeText(const Digits& digits, int decimals, QChar* out)
{
    if (digits.negative)
        *out++ = u'-';
    const qsizetype integers = digits.text.size() - (decimals > 0 ? decimals : 0);
    for (qsizetype i = 0; i < digits.text.size(); ++i) {
        if (i == integers)
            *out++ = u'.';
        *out++ = QLatin1Char(digits.text[i]);
    }
}

// Only ASCII digits count. QChar::isDigit would also take the digits of other scripts, which
// parse's cast to char would garble.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// |an/ad| * |bn/bd|, negated when `negative`, in lowest terms, when all four fit one limb and
// so does the result: the cross factors are cancelled first, as GMP does, so the product
// needs no further gcd.
bool smallProduct(mpz_srcptr an, mpz_srcptr ad, mpz_srcptr bn, mpz_srcptr bd, bool negative, mpq_class* out)
{
    if (!oneLimb(an) || !oneLimb(ad) || !oneLimb(bn) || !oneLimb(bd))
        return false;
    u64 n1 = magnitude(an), d1 = magnitude(ad), n2 = magnitude(bn), d2 = magnitude(bd);
    if (n1 == 0 || n2 == 0) {
        *out = 0;
        return true;
    }
    // 3/4 x 2/9: g1 = 3 turns 3 and 9 into 1 and 3, g2 = 2 turns 2 and 4 into 1 and 2, and the
    // product is 1/6. This relies on both factors being in lowest terms themselves.
    const u64 g1 = std::gcd(n1, d2);
    const u64 g2 = std::gcd(n2, d1);
    n1 /= g1;
    d2 /= g1;
    n2 /= g2;
    d1 /= g2;
    u64 numerator;
    u64 denominator;
    if (__builtin_mul_overflow(n1, n2, &numerator) || __builtin_mul_overflow(d1, d2, &denominator))
        return false;
    mpz_set_ui(mpq_numref(out->get_mpq_t()), numerator);
    if (negative)
        mpz_neg(mpq_numref(out->get_mpq_t()), mpq_numref(out->get_mpq_t()));
    mpz_set_ui(mpq_denref(out->get_mpq_t()), denominator);
    return true;
}

} // namespace

Figure::Figure(int value) : m_value(value) { }

// GMP compares and calculates correctly only on canonical rationals, so a value that may not be
// reduced yet is reduced here.
Figure::Figure(mpq_class value) : m_value(std::move(value)) { m_value.canonicalize(); }

Figure Figure::fromRatio(long long numerator, long long denominator)
{
    // The two-part mpq_class constructor does not reduce; the Figure constructor does, and also
    // moves the sign up: 6 / -4 becomes -3/2. The denominator must not be 0.
    return Figure(mpq_class(mpz_class(static_cast<long>(numerator)), mpz_class(static_cast<long>(denominator))));
}

std::optional<Figure> Figure::parse(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    // Only the first point splits the text; a second one stays in the fraction part and is refused
    // there as a non-digit. Either part may be empty, so "5." and ".5" are numbers, but not both.
    const qsizetype point = text.indexOf(u'.');
    const QStringView integerPart = point < 0 ? text : text.left(point);
    const QStringView fractionPart = point < 0 ? QStringView() : text.mid(point + 1);
    if (integerPart.isEmpty() && fractionPart.isEmpty())
        return std::nullopt;

    // The digits, kept as text for GMP and summed up while they fit 64 bits.
    QVarLengthArray<char, 48> digits;
    u64 sum = 0;
    bool overflow = false;
    const auto take = [&](QChar c) {
        const char digit = static_cast<char>(c.unicode());
        digits.append(digit);
        overflow = overflow || __builtin_mul_overflow(sum, u64(10), &sum)
            || __builtin_add_overflow(sum, u64(digit - '0'), &sum);
    };
    // Integer digits, with separators allowed only as groups of three from the point.
    qsizetype sinceSeparator = 0;
    bool seenSeparator = false;
    for (const QChar c : integerPart) {
        if (c == u',') {
            // The first group may have one to three digits, later ones exactly three: "1,234"
            // passes, ",123" fails with 0 digits before the comma and "1234,567" with 4.
            if ((seenSeparator && sinceSeparator != 3) || sinceSeparator == 0 || sinceSeparator > 3)
                return std::nullopt;
            seenSeparator = true;
            sinceSeparator = 0;
        } else if (isDigit(c)) {
            take(c);
            ++sinceSeparator;
        } else {
            return std::nullopt;
        }
    }
    if (seenSeparator && sinceSeparator != 3)
        return std::nullopt;
    for (const QChar c : fractionPart) {
        if (!isDigit(c))
            return std::nullopt;
        take(c);
    }
    if (digits.isEmpty())
        return std::nullopt;

    // Capped before the cast to int; the cap is one past the fast limit, so that any longer
    // fraction fails the next test.
    const int decimals = static_cast<int>(std::min<qsizetype>(fractionPart.size(), kFastDecimals + 1));
    if (!overflow && decimals <= kFastDecimals)
        return Figure(decimalFraction(negative, sum, decimals), Canonical{});
    digits.append('\0');
    mpz_class numerator;
    mpz_set_str(numerator.get_mpz_t(), digits.data(), 10);
    mpq_class value(numerator, powerOfTen(static_cast<int>(fractionPart.size())));
    if (negative)
        value = -value;
    // The numerator over a power of ten may not be reduced, so this goes through the reducing
    // constructor.
    return Figure(value);
}

// GMP's sums, products, quotients and negations are in lowest terms already.
Figure Figure::operator+(const Figure& other) const { return Figure(mpq_class(m_value + other.m_value), Canonical{}); }
Figure Figure::operator-(const Figure& other) const { return Figure(mpq_class(m_value - other.m_value), Canonical{}); }
Figure Figure::operator*(const Figure& other) const
{
    const mpq_srcptr a = m_value.get_mpq_t();
    const mpq_srcptr b = other.m_value.get_mpq_t();
    mpq_class product;
    if (smallProduct(mpq_numref(a), mpq_denref(a), mpq_numref(b), mpq_denref(b), sign() * other.sign() < 0, &product))
        return Figure(std::move(product), Canonical{});
    return Figure(mpq_class(m_value * other.m_value), Canonical{});
}
Figure Figure::operator-() const { return Figure(mpq_class(-m_value), Canonical{}); }

std::optional<Figure> Figure::dividedBy(const Figure& divisor) const
{
    if (divisor.isZero())
        return std::nullopt;
    // A quotient is the product with the divisor turned over; its sign is the numerator's.
    const mpq_srcptr a = m_value.get_mpq_t();
    const mpq_srcptr b = divisor.m_value.get_mpq_t();
    mpq_class quotient;
    // The divisor's numerator becomes a denominator. Only its magnitude is used, so the
    // denominator stays positive for a negative divisor: 3/4 by -9/2 is 3/4 x 2/9 with `negative`
    // set, -1/6.
    if (smallProduct(mpq_numref(a), mpq_denref(a), mpq_denref(b), mpq_numref(b), sign() * divisor.sign() < 0,
                     &quotient))
        return Figure(std::move(quotient), Canonical{});
    return Figure(mpq_class(m_value / divisor.m_value), Canonical{});
}

Figure Figure::rounded(int decimals) const
{
    u128 fast;
    // decimalFraction takes 64 bits, so a scaled value above that goes the GMP way even though
    // scaledMagnitude managed it.
    if (scaledMagnitude(m_value, decimals, &fast) && fast >> 64 == 0)
        return Figure(decimalFraction(sgn(m_value) < 0, u64(fast), decimals), Canonical{});
    return Figure(mpq_class(scaledInteger(m_value, decimals), powerOfTen(decimals)));
}

std::strong_ordering Figure::operator<=>(const Figure& other) const
{
    const int c = cmp(m_value, other.m_value);
    return c < 0 ? std::strong_ordering::less : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

QString Figure::toText(int decimals) const
{
    const Digits digits = roundedDigits(m_value, decimals);
    QString out(textLength(digits, decimals), Qt::Uninitialized);
    writeText(digits, decimals, out.data());
    return out;
}

std::optional<QString> Figure::toFixed(int width, int decimals) const
{
    const Digits digits = roundedDigits(m_value, decimals);
    const qsizetype length = textLength(digits, decimals);
    // Measured after rounding: 9.995 in width 4 with 2 decimals becomes "10.00", five characters,
    // and has no form.
    if (length > width)
        return std::nullopt;
    QString out(width, Qt::Uninitialized);
    std::fill_n(out.data(), width - length, u' ');
    writeText(digits, decimals, out.data() + (width - length));
    return out;
}

QString Figure::toMask(QStringView mask) const
{
    const qsizetype point = mask.indexOf(u'.');
    const QStringView fractionMask = point < 0 ? QStringView() : mask.mid(point + 1);
    const int decimals = static_cast<int>(fractionMask.count(u'9'));
    const Digits digits = roundedDigits(m_value, decimals);
    const qsizetype integerCount = digits.text.size() - decimals;
    const bool negative = digits.negative;

    QString out = mask.toString();
    QChar* const shown = out.data();
    const qsizetype integerEnd = point < 0 ? mask.size() : point;
    // Integer positions from the right: digits, then the sign, then blanks.
    qsizetype next = integerCount - 1;
    // 1234.5 in "99,999.9999" fills 4, 3, 2, the comma and 1, then a blank: " 1,234.5000". -234.5
    // has no digit left at the comma, which takes the minus: "  -234.5000".
    bool signPlaced = !negative;
    for (qsizetype i = integerEnd - 1; i >= 0; --i) {
        const QChar m = mask[i];
        if (m == u'9') {
            if (next >= 0)
                shown[i] = QLatin1Char(digits.text[next--]);
            else if (!signPlaced) {
                shown[i] = u'-';
                signPlaced = true;
            } else
                shown[i] = u' ';
        } else if (m == u',') {
            // The sign stands next to the first digit, also where a separator would be.
            if (next >= 0) {
                shown[i] = u',';
            } else if (!signPlaced) {
                shown[i] = u'-';
                signPlaced = true;
            } else {
                shown[i] = u' ';
            }
        }
    }
    // Digits are left over, or the minus found no position. -123.45 in "999.99" uses all three
    // integer positions, so it shows "***.**".
    if (next >= 0 || !signPlaced) {
        for (qsizetype i = 0; i < mask.size(); ++i) {
            if (mask[i] == u'9')
                shown[i] = u'*';
            else if (mask[i] == u',')
                shown[i] = u',';
        }
        return out;
    }
    // The decimals follow the integer digits in the same text; there are as many as the mask has
    // '9's after its point, so `f` stays inside it.
    qsizetype f = integerCount;
    for (qsizetype i = integerEnd + 1; i < mask.size(); ++i) {
        if (mask[i] == u'9')
            shown[i] = QLatin1Char(digits.text[f++]);
    }
    return out;
}

// Judged by the asterisks, so a mask must not contain one of its own.
bool Figure::fitsMask(QStringView mask) const { return !toMask(mask).contains(u'*'); }

} // namespace pu::core
