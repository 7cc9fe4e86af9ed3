/*
 * Turns the raw bytes of one record into text, figures and flags, using the offsets and widths of
 * the layout's fields. Nothing is copied until a value is decoded, so the record depends on the
 * reader's block staying in place. A value that cannot be read becomes an error naming file, field
 * and record.
 */
#include "store/DbfRecord.h"

namespace pu::store {

using core::Figure;

QByteArrayView DbfRecord::rawText(const DbfField& field) const
{
    const char* begin = m_bytes + field.offset;
    int size = field.width;
    // Leading blanks stay, as they may belong to the text.
    while (size > 0 && (begin[size - 1] == ' ' || begin[size - 1] == '\0'))
        --size;
    return QByteArrayView(begin, size);
}

QString DbfRecord::text(const DbfField& field) const { return m_layout.decode(rawText(field)); }

StoreResult<Figure> DbfRecord::number(const DbfField& field) const
{
    // Numbers are trimmed on both sides, since they are stored right-justified.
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
    // Catches a lone sign or point, such as "-", which passes the loop above; "1,234" already
    // failed there at the comma.
    if (!digit)
        return errorFor(StoreError::Kind::BadNumber, field);
    const std::optional<Figure> value = Figure::parse(QString::fromLatin1(bytes));
    if (!value)
        return errorFor(StoreError::Kind::BadNumber, field);
    return *value;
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
    // Counted from 1 for the message: index 0 is record 1.
    error.record = m_index + 1;
    return error;
}

} // namespace pu::store
