/*
 * Holds a table's field list and converts its text between QString and GBK. Records and builders
 * look their fields up here and use the offsets they find.
 */
#include "store/DbfLayout.h"

namespace pu::store {

DbfLayout::DbfLayout(QString file, std::vector<DbfField> fields, int recordLength)
    : m_file(std::move(file)),
      m_fields(std::move(fields)),
      m_recordLength(recordLength),
      m_decoder("GBK", QStringConverter::Flag::Stateless),
      m_encoder("GBK", QStringConverter::Flag::Stateless)
{ }

// The copy builds converters of its own from the same three values instead of copying the other's.
DbfLayout::DbfLayout(const DbfLayout& other) : DbfLayout(other.m_file, other.m_fields, other.m_recordLength) { }

const DbfField* DbfLayout::find(QByteArrayView name) const
{
    for (const DbfField& field : m_fields) {
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

QString DbfLayout::decode(QByteArrayView bytes) const { return m_decoder.decode(bytes); }

bool DbfLayout::encode(const QString& text, QByteArray& out) const
{
    // A character without a form in the code page comes back as something else.
    out = m_encoder.encode(text);
    // Clears what a failed conversion may have left in the encoder, so the next text starts fresh.
    m_encoder.resetState();
    return m_decoder.decode(out) == text;
}

} // namespace pu::store
