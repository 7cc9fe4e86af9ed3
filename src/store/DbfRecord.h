#pragma once

#include "core/Figure.h"
#include "store/DbfLayout.h"
#include "store/StoreResult.h"

#include <QByteArrayView>

#include <cstdint>
#include <optional>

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
    // The number in units of 10^-decimals (a blank one is 0), read without a figure for the
    // scans of a million rows; nothing when it is not a plain decimal of at most that many
    // decimals, or does not fit 64 bits.
    std::optional<std::int64_t> scaled(const DbfField& field, int decimals) const;
    // T, t, Y, y true; F, f, N, n, blank and ? false; anything else is an error.
    StoreResult<bool> logical(const DbfField& field) const;

private:
    // scaled() of a number as the program writes it; nothing for any other form.
    std::optional<std::int64_t> written(const DbfField& field, int decimals) const;
    StoreError errorFor(StoreError::Kind kind, const DbfField& field) const;

    const DbfLayout& m_layout;
    const char* m_bytes;
    int m_index;
};

} // namespace pu::store
