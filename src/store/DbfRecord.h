#pragma once

#include "core/Figure.h"
#include "store/DbfLayout.h"
#include "store/StoreResult.h"

#include <QByteArrayView>

namespace pu::store {

// A view of one stored record, valid only while the scan that hands it out is at it.
class DbfRecord
{
public:
    DbfRecord(const DbfLayout& layout, const char* bytes, int index) : m_layout(layout), m_bytes(bytes), m_index(index)
    { }

    int index() const { return m_index; } // 0-based position in the file
    bool deleted() const { return m_bytes[0] == '*'; }
    QByteArrayView raw() const { return QByteArrayView(m_bytes, m_layout.recordLength()); }

    // The field's bytes without trailing blanks (and trailing NULs some tools pad with).
    QByteArrayView rawText(const DbfField& field) const;
    QString text(const DbfField& field) const;
    // A blank number reads as 0; anything but a plain decimal is an error.
    StoreResult<core::Figure> number(const DbfField& field) const;
    // T, t, Y, y true; F, f, N, n, blank and ? false; anything else is an error.
    StoreResult<bool> logical(const DbfField& field) const;

private:
    StoreError errorFor(StoreError::Kind kind, const DbfField& field) const;

    const DbfLayout& m_layout;
    const char* m_bytes;
    int m_index;
};

} // namespace pu::store
