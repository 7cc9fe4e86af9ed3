/*
 * Decodes the fields of one stored record in place, from the bytes the scan hands over. Text goes
 * through the table's code page; numbers can be read in two ways. number() builds a Figure and
 * reports a bad field as a StoreError with its place, while scaled() works in whole 64-bit units
 * and merely returns nothing. scaled() tries written() first, which takes just the program's own
 * fixed form, and parses more leniently when that gives nothing.
 */
#include "store/DbfRecord.h"

#include <algorithm>
#include <limits>

namespace pu::store {

using core::Figure;

QByteArrayView DbfRecord::rawText(const DbfField& field) const
{
    // Leading blanks stay, and a wholly blank field gives an empty view. The view points into the
    // record's bytes, so it lives no longer than they do.
    const char* begin = m_bytes + field.offset;
    int size = field.width;
    while (size > 0 && (begin[size - 1] == ' ' || begin[size - 1] == '\0'))
        --size;
    return QByteArrayView(begin, size);
}

QString DbfRecord::text(const DbfField& field) const { return m_layout.decode(rawText(field)); }

StoreResult<Figure> DbfRecord::number(const DbfField& field) const
{
    const QByteArrayView bytes = QByteArrayView(m_bytes + field.offset, field.width).trimmed();
    if (bytes.isEmpty())
        return Figure();
    // Only a sign, digits and one point: Figure::parse would also take digit grouping.
    bool digit = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (!(c == '.' || ((c == '-' || c == '+') && i == 0)))
            return errorFor(StoreError::Kind::BadNumber, field);
    }
    // A field holding just a sign or a point gets through the loop above without a digit.
    if (!digit)
        return errorFor(StoreError::Kind::BadNumber, field);
    const std::optional<Figure> value = Figure::parse(QString::fromLatin1(bytes));
    if (!value)
        return errorFor(StoreError::Kind::BadNumber, field);
    return *value;
}

std::optional<std::int64_t> DbfRecord::written(const DbfField& field, int decimals) const
{
    // As the program writes a number: right-aligned, all its decimals, blanks before.
    const char* bytes = m_bytes + field.offset;
    // Where the point must stand: N(10,4) gives 10 - 1 - 4 = 5, so "   12.5000" reads as 125000. A
    // width of at most 19 leaves 18 places beside the point, which fit 64 bits.
    const int point = field.width - 1 - decimals;
    if (decimals <= 0 || point < 1 || field.width > 19 || bytes[point] != '.')
        return std::nullopt;
    int at = 0;
    while (at < point && bytes[at] == ' ')
        ++at;
    const bool negative = at < point && bytes[at] == '-';
    at += negative ? 1 : 0;
    if (at == point)
        return std::nullopt;
    std::int64_t value = 0;
    for (int i = at; i < field.width; ++i) {
        if (i == point)
            continue;
        // Unsigned arithmetic turns a character below '0' into a large number, so one comparison
        // refuses both sides of the digit range.
        const unsigned digit = unsigned(uchar(bytes[i])) - '0';
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<std::int64_t> DbfRecord::scaled(const DbfField& field, int decimals) const
{
    if (const std::optional<std::int64_t> plain = written(field, decimals))
        return plain;
    // Blanks around it, and the NULs some tools pad with.
    const char* begin = m_bytes + field.offset;
    const char* end = begin + field.width;
    while (begin < end && (*begin == ' ' || *begin == '\0'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\0'))
        --end;
    const QByteArrayView bytes(begin, end - begin);
    qsizetype at = 0;
    const bool negative = !bytes.isEmpty() && bytes[0] == '-';
    if (!bytes.isEmpty() && (bytes[0] == '-' || bytes[0] == '+'))
        ++at;
    // Below this bound, value * 10 + 9 still fits 64 bits.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max() / 10;
    std::int64_t value = 0;
    bool digits = false;
    int after = -1; // digits after the point; -1 before it
    for (; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '.' && after < 0) {
            after = 0;
        } else if (c >= '0' && c <= '9' && after < decimals && value < most) {
            value = value * 10 + (c - '0');
            digits = true;
            if (after >= 0)
                ++after;
        } else {
            return std::nullopt;
        }
    }
    // A blank field passes as 0; a lone sign or point does not.
    if (!digits && !bytes.isEmpty())
        return std::nullopt;
    // Pads the missing decimals with zeros: "12.5" at 4 decimals arrives as 125 with one digit
    // after the point, and three more steps give 125000.
    for (int i = std::max(after, 0); i < decimals; ++i) {
        if (value >= most)
            return std::nullopt;
        value *= 10;
    }
    return negative ? -value : value;
}

StoreResult<bool> DbfRecord::logical(const DbfField& field) const
{
    switch (m_bytes[field.offset]) {
    case 'T':
    case 't':
    case 'Y':
    case 'y': return true;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case ' ':
    case '?':
    case '\0': return false;
    default: return errorFor(StoreError::Kind::BadLogical, field);
    }
}

StoreError DbfRecord::errorFor(StoreError::Kind kind, const DbfField& field) const
{
    StoreError error;
    error.kind = kind;
    error.file = m_layout.file();
    error.field = QString::fromLatin1(field.name);
    error.value = QString::fromLatin1(QByteArrayView(m_bytes + field.offset, field.width)).trimmed();
    // The index counts from 0, the record number in the error from 1.
    error.record = m_index + 1;
    return error;
}

} // namespace pu::store
