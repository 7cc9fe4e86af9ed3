/*
 * Finds, replaces and builds the rows of a table that belong to one saved name. A lookup turns the
 * name into its stored bytes once with keyOf, then scans the table while carries compares each
 * record's raw field with that key. Visitors steer a scan by their answer: true goes on, false
 * ends it, and an error is handed back to the caller. For writing, appendRow gathers finished
 * records in memory, and replace hands them to the table in one update.
 */
#include "store/SavedTable.h"

#include "store/SaveName.h"

#include <cstring>

namespace pu::store {

// m_table is declared before m_savename, so it already owns the table when the field is looked up
// in its layout.
SavedTable::SavedTable(std::unique_ptr<DbfTable> table)
    : m_table(std::move(table)), m_savename(m_table->layout().find("SAVENAME"))
{ }

StoreResult<std::unique_ptr<SavedTable>> SavedTable::open(const QString& path, DbfTable::Access access,
                                                          const std::vector<DbfField>& fields)
{
    StoreResult<std::unique_ptr<DbfTable>> table = DbfTable::openOrCreate(path, access, fields);
    if (!table)
        return table.error();
    // Older files may order or size their fields otherwise; they must have them all.
    for (const DbfField& field : fields) {
        // Width and decimals are not compared, so code that touches raw bytes must take them from
        // this layout, not from the list passed in.
        const DbfField* found = table.value()->layout().find(field.name);
        if (!found || found->type != field.type) {
            StoreError error;
            error.kind = StoreError::Kind::MissingField;
            error.file = path;
            error.field = QString::fromLatin1(field.name);
            return error;
        }
    }
    return std::unique_ptr<SavedTable>(new SavedTable(std::move(table.value())));
}

std::optional<QByteArray> SavedTable::keyOf(const QString& name) const
{
    QByteArray key;
    // The limit counts bytes, not characters: in a field of 80, a name of 41 Chinese characters
    // needs 82 bytes and gets no key.
    if (!layout().encode(SaveName::trimmed(name), key) || key.size() > m_savename->width)
        return std::nullopt;
    return key;
}

bool SavedTable::carries(const DbfRecord& record, const std::optional<QByteArray>& key) const
{
    if (!key)
        return false;
    const QByteArrayView field = record.raw().sliced(m_savename->offset, m_savename->width);
    // keyOf caps the key at the field's width, which keeps this comparison inside the field.
    if (std::memcmp(field.data(), key->constData(), key->size()) != 0)
        return false;
    // The rest is padding: a name that merely begins with the key is another name.
    for (qsizetype i = key->size(); i < field.size(); ++i) {
        // With the key AB, a field holding ABC is turned down here at index 2. An empty key
        // matches only a field that is all padding.
        if (field[i] != ' ' && field[i] != '\0')
            return false;
    }
    return true;
}

StoreResult<bool> SavedTable::exists(const QString& name) const
{
    const std::optional<QByteArray> key = keyOf(name);
    bool found = false;
    if (!key)
        return false;
    if (StoreStatus failed = m_table->scanWith([&](const DbfRecord& record) -> StoreResult<bool> {
            // Overwriting the flag for each record works because the scan ends at the first match,
            // leaving true in place.
            found = carries(record, key);
            return !found;
        }))
        return *failed;
    return found;
}

StoreStatus SavedTable::scanName(const QString& name, const DbfTable::Visitor& visit) const
{
    const std::optional<QByteArray> key = keyOf(name);
    // A name that cannot be stored has no rows, which is a success without visits: nullopt here
    // means no error.
    if (!key)
        return std::nullopt;
    return m_table->scanWith([&](const DbfRecord& record) -> StoreResult<bool> {
        if (!carries(record, key))
            return true;
        return visit(record);
    });
}

StoreStatus SavedTable::replace(const QString& name, const std::vector<QByteArray>& rows, const DbfTable::Visitor& also)
{
    const std::optional<QByteArray> key = keyOf(name);
    return m_table->update(
        [&](const DbfRecord& record) -> StoreResult<bool> {
            if (!carries(record, key))
                return false;
            // Calling an empty std::function throws, so a missing `also` is tested for first and
            // counts as true.
            return also ? also(record) : StoreResult<bool>(true);
        },
        rows);
}

StoreResult<QStringList> SavedTable::names() const
{
    return namesWhere([](const DbfRecord&) -> StoreResult<bool> { return true; }, QString());
}

StoreResult<DbfRecordBuilder> SavedTable::newRow(const QString& name) const
{
    DbfRecordBuilder row = m_table->newRecord();
    if (StoreStatus failed = row.setText(*m_savename, name))
        return *failed;
    return row;
}

StoreStatus SavedTable::appendRow(std::vector<QByteArray>& rows, const QString& name, const Filler& fill) const
{
    StoreResult<DbfRecordBuilder> row = newRow(name);
    if (!row)
        return row.error();
    if (StoreStatus failed = fill(row.value()))
        return failed;
    rows.push_back(row->bytes());
    return std::nullopt;
}

} // namespace pu::store
