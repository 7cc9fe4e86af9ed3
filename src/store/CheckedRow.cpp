/*
 * Reads the fields of one stored row and hands on either a value within its limits or an error
 * describing the place. Each reader first takes the number from the record, passes on a failure
 * there unchanged, and then applies its own limits. Errors found here start in errorFor, and the
 * caller adds the limits that were broken.
 */
#include "store/CheckedRow.h"

namespace pu::store {

using core::Figure;

// The layout and the record are held by reference and must outlive this object; the name is kept
// as its own copy.
CheckedRow::CheckedRow(const DbfLayout& layout, const DbfRecord& record, QString savename)
    : m_layout(layout), m_record(record), m_savename(std::move(savename))
{ }

StoreResult<int> CheckedRow::integer(QByteArrayView name, int low, int high) const
{
    StoreResult<Figure> value = m_record.number(field(name));
    if (!value)
        return value.error();
    // A value that rounding changes is not whole: 3.5 is refused, 3.00 passes. The limits are
    // ints, so the conversion below cannot overflow.
    if (value.value().rounded(0) != value.value() || value.value() < Figure(low) || value.value() > Figure(high)) {
        StoreError error = errorFor(StoreError::Kind::OutOfRange, name);
        error.low = QString::number(low);
        error.high = QString::number(high);
        return error;
    }
    return value.value().toText(0).toInt();
}

StoreResult<Figure> CheckedRow::figure(QByteArrayView name, int width, int decimals) const
{
    StoreResult<Figure> value = m_record.number(field(name));
    if (!value)
        return value.error();
    // Surplus decimals are refused, not rounded away: 12.345 with two decimals would become 12.35,
    // which differs.
    if (value.value().rounded(decimals) != value.value() || !value.value().fits(width, decimals)) {
        StoreError error = errorFor(StoreError::Kind::DoesNotFit, name);
        error.width = width;
        error.decimals = decimals;
        return error;
    }
    return value;
}

StoreResult<Figure> CheckedRow::figure(QByteArrayView name, int width, int decimals, const Figure& low,
                                       const Figure& high) const
{
    StoreResult<Figure> value = figure(name, width, decimals);
    // An error from the width check skips this test and is returned as it is.
    if (value && (value.value() < low || value.value() > high)) {
        StoreError error = errorFor(StoreError::Kind::OutOfRange, name);
        error.low = low.toText(decimals);
        error.high = high.toText(decimals);
        return error;
    }
    return value;
}

StoreError CheckedRow::repeated(QByteArrayView name, const QString& value) const
{
    StoreError error = errorFor(StoreError::Kind::Repeated, name);
    // Replaces the stored text that errorFor filled in with the caller's form of the value.
    error.value = value;
    return error;
}

StoreError CheckedRow::errorFor(StoreError::Kind kind, QByteArrayView name) const
{
    // The name must be in the layout, because field dereferences the lookup's result untested.
    const DbfField& stored = field(name);
    StoreError error;
    error.kind = kind;
    error.file = m_layout.file();
    error.savename = m_savename;
    error.field = QString::fromLatin1(name);
    // Taken from the raw bytes, so the error shows what the file holds and not the parsed number.
    error.value = QString::fromLatin1(m_record.raw().sliced(stored.offset, stored.width)).trimmed();
    error.record = m_record.index() + 1;
    return error;
}

} // namespace pu::store
