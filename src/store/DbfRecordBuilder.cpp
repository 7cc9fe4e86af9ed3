/*
 * Builds the bytes of one record, either blank or from a stored one, for DbfTable::update to
 * append. The setters that take a field write straight into its place in the buffer; those that
 * take a name look the field up first and pass it on. Values are converted and checked before the
 * buffer is touched. An empty StoreStatus means success.
 */
#include "store/DbfRecordBuilder.h"

#include <cstring>

namespace pu::store {

using core::Figure;

// Filling with blanks also sets byte 0, the deletion flag, to "not deleted", and leaves text
// fields empty.
DbfRecordBuilder::DbfRecordBuilder(const DbfLayout& layout) : m_layout(layout), m_bytes(layout.recordLength(), ' ')
{
    for (const DbfField& field : layout.fields()) {
        char* at = m_bytes.data() + field.offset;
        if (field.type == 'N' || field.type == 'F') {
            const std::optional<QString> zero = Figure().toFixed(field.width, field.decimals);
            // When zero with its decimals does not fit the field, a bare 0 stands in, pushed
            // right: nine blanks and "0" in a field 10 wide.
            const QByteArray text = zero ? zero->toLatin1() : QByteArray("0").rightJustified(field.width, ' ');
            std::memcpy(at, text.constData(), field.width);
        } else if (field.type == 'L') {
            *at = 'F';
        } else if (field.type == '0') {
            std::memset(at, 0, field.width); // the null flags of newer tables: nothing is null
        }
    }
}

DbfRecordBuilder::DbfRecordBuilder(const DbfLayout& layout, QByteArrayView record)
    : m_layout(layout), m_bytes(record.toByteArray())
{
    // The bytes were copied above, so the builder outlives the scan that showed the record. A view
    // of another length is cut or filled with blanks to the layout's.
    m_bytes.resize(layout.recordLength(), ' ');
    m_bytes[0] = ' ';
}

StoreStatus DbfRecordBuilder::setText(const DbfField& field, const QString& text)
{
    QByteArray encoded;
    if (!m_layout.encode(text, encoded))
        return errorFor(StoreError::Kind::Unencodable, field, text);
    // The width counts encoded bytes, not characters: a Chinese character takes two in GBK, so 40
    // of them fill a field of 80.
    if (encoded.size() > field.width)
        return errorFor(StoreError::Kind::TextTooLong, field, text);
    char* at = m_bytes.data() + field.offset;
    // Blanks first, so that a shorter text leaves no end of the old one behind.
    std::memset(at, ' ', field.width);
    std::memcpy(at, encoded.constData(), encoded.size());
    return std::nullopt;
}

StoreStatus DbfRecordBuilder::setNumber(const DbfField& field, const Figure& value)
{
    // toFixed must give exactly `width` characters, because that many bytes are copied below.
    const std::optional<QString> text = value.toFixed(field.width, field.decimals);
    if (!text) {
        StoreError error = errorFor(StoreError::Kind::ValueTooWide, field, value.toText(field.decimals));
        error.width = field.width;
        return error;
    }
    std::memcpy(m_bytes.data() + field.offset, text->toLatin1().constData(), field.width);
    return std::nullopt;
}

StoreStatus DbfRecordBuilder::setLogical(const DbfField& field, bool value)
{
    m_bytes[field.offset] = value ? 'T' : 'F';
    return std::nullopt;
}

StoreStatus DbfRecordBuilder::setText(QByteArrayView name, const QString& text)
{
    StoreStatus error;
    const DbfField* field = lookup(name, error);
    // `error` is filled just when the lookup finds nothing, so returning it here always reports
    // the missing field.
    return field ? setText(*field, text) : error;
}

StoreStatus DbfRecordBuilder::setNumber(QByteArrayView name, const Figure& value)
{
    StoreStatus error;
    const DbfField* field = lookup(name, error);
    return field ? setNumber(*field, value) : error;
}

StoreStatus DbfRecordBuilder::setLogical(QByteArrayView name, bool value)
{
    StoreStatus error;
    const DbfField* field = lookup(name, error);
    return field ? setLogical(*field, value) : error;
}

const DbfField* DbfRecordBuilder::lookup(QByteArrayView name, StoreStatus& error) const
{
    const DbfField* field = m_layout.find(name);
    if (!field) {
        StoreError missing;
        missing.kind = StoreError::Kind::MissingField;
        missing.file = m_layout.file();
        missing.field = QString::fromLatin1(name);
        error = missing;
    }
    return field;
}

StoreError DbfRecordBuilder::errorFor(StoreError::Kind kind, const DbfField& field, const QString& value) const
{
    StoreError error;
    error.kind = kind;
    error.file = m_layout.file();
    error.field = QString::fromLatin1(field.name);
    error.value = value;
    return error;
}

} // namespace pu::store
