#pragma once

#include "core/Figure.h"
#include "store/DbfLayout.h"
#include "store/DbfRecord.h"
#include "store/StoreResult.h"

#include <QString>

namespace pu::store {

// One stored row of a saved calculation, read against the ranges that the screens keep to. A
// value that no screen could have saved (a file edited by hand, damaged, or written by another
// program) is refused with an error naming the table, the saved calculation and the row, so it
// never reaches a calculation or the calculation server.
class CheckedRow
{
public:
    CheckedRow(const DbfLayout& layout, const DbfRecord& record, QString savename);

    const DbfRecord& record() const { return m_record; }
    const QString& savename() const { return m_savename; }
    const DbfField& field(QByteArrayView name) const { return *m_layout.find(name); }

    // A whole number from `low` to `high`.
    StoreResult<int> integer(QByteArrayView name, int low, int high) const;
    // A figure that its mask holds: at most `width` characters, sign and point included, and
    // at most `decimals` decimals.
    StoreResult<core::Figure> figure(QByteArrayView name, int width, int decimals) const;
    // The same, and from `low` to `high`.
    StoreResult<core::Figure> figure(QByteArrayView name, int width, int decimals, const core::Figure& low,
                                     const core::Figure& high) const;
    StoreResult<bool> logical(QByteArrayView name) const { return m_record.logical(field(name)); }
    QString text(QByteArrayView name) const { return m_record.text(field(name)); }

    // This row repeats a value of `name` that an earlier row of the calculation holds.
    StoreError repeated(QByteArrayView name, const QString& value) const;

private:
    StoreError errorFor(StoreError::Kind kind, QByteArrayView name) const;

    const DbfLayout& m_layout;
    const DbfRecord& m_record;
    QString m_savename;
};

} // namespace pu::store
