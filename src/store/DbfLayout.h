#pragma once

#include "store/DbfField.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <vector>

namespace pu::store {

// The fields of one open table and the code page of its text: code page 936 (GBK), which is
// what the program writes and what older tools of its kind wrote, marked 0x7A, 0x4D or not
// at all.
class DbfLayout
{
public:
    DbfLayout(QString file, std::vector<DbfField> fields, int recordLength);
    DbfLayout(const DbfLayout& other);
    DbfLayout& operator=(const DbfLayout&) = delete;

    const QString& file() const { return m_file; }
    const std::vector<DbfField>& fields() const { return m_fields; }
    int recordLength() const { return m_recordLength; }

    // The field of that name, letter case ignored; nullptr when the table has none.
    const DbfField* find(QByteArrayView name) const;

    QString decode(QByteArrayView bytes) const;
    // The text in code page 936; false when a character has no form in it.
    bool encode(const QString& text, QByteArray& out) const;

private:
    QString m_file;
    std::vector<DbfField> m_fields;
    int m_recordLength;
    mutable QStringDecoder m_decoder;
    mutable QStringEncoder m_encoder;
};

} // namespace pu::store
