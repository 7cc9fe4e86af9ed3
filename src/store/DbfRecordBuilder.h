#pragma once

#include "core/Figure.h"
#include "store/DbfLayout.h"
#include "store/StoreError.h"

#include <QByteArray>

namespace pu::store {

// The bytes of one new record. Every field starts blank: 0, false or blanks. A value that does
// not fit its field is refused with an error and leaves the record as it was; nothing is ever
// cut or rounded to fit.
class DbfRecordBuilder
{
public:
    explicit DbfRecordBuilder(const DbfLayout& layout);
    // A copy of a stored record to change (its deletion flag cleared).
    DbfRecordBuilder(const DbfLayout& layout, QByteArrayView record);

    StoreStatus setText(const DbfField& field, const QString& text);
    StoreStatus setNumber(const DbfField& field, const core::Figure& value);
    StoreStatus setLogical(const DbfField& field, bool value);

    // By name; a field the table lacks is an error.
    StoreStatus setText(QByteArrayView name, const QString& text);
    StoreStatus setNumber(QByteArrayView name, const core::Figure& value);
    StoreStatus setLogical(QByteArrayView name, bool value);

    const QByteArray& bytes() const { return m_bytes; }

private:
    const DbfField* lookup(QByteArrayView name, StoreStatus& error) const;
    StoreError errorFor(StoreError::Kind kind, const DbfField& field, const QString& value) const;

    const DbfLayout& m_layout;
    QByteArray m_bytes;
};

} // namespace pu::store
