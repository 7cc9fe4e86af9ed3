#pragma once

#include "store/DbfTable.h"

#include <QDir>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// What every saved-calculation table shares: a table whose rows are grouped by the text field
// SAVENAME, with the name rules of SaveName. Names are matched on their stored bytes, so a
// scan decodes only the rows it keeps.
//
// Name order: ascending by the bytes of the names in code page 936 with trailing blanks removed.
// That is the "machine" order of the dBASE tools the tables come from; it is independent of
// the locale, puts ASCII in code point order (capitals first) and the common Chinese
// characters (GB2312 level 1) in pinyin order, and costs no decoding.
class SavedTable
{
public:
    static StoreResult<std::unique_ptr<SavedTable>> open(const QString& path, DbfTable::Access access,
                                                         const std::vector<DbfField>& fields);

    DbfTable& table() { return *m_table; }
    const DbfTable& table() const { return *m_table; }
    const DbfLayout& layout() const { return m_table->layout(); }
    // A field the table was checked to have at open.
    const DbfField& field(QByteArrayView name) const { return *layout().find(name); }

    // Whether a stored row carries the name.
    bool carries(const DbfRecord& record, const std::optional<QByteArray>& key) const;
    // The name's stored form without trailing blanks; nullopt when no row can carry it.
    std::optional<QByteArray> keyOf(const QString& name) const;

    StoreResult<bool> exists(const QString& name) const;
    // The name's rows in file order, passed on to `visit`.
    StoreStatus scanName(const QString& name, const DbfTable::Visitor& visit) const;
    // Flags the name's rows for which `also` holds (every row without it) and appends `rows`.
    StoreStatus replace(const QString& name, const std::vector<QByteArray>& rows,
                        const DbfTable::Visitor& also = {});
    // The distinct names of the rows that `keep` takes (every row without it), in name order.
    StoreResult<QStringList> names(const DbfTable::Visitor& keep = {}) const;
    // A new row carrying the name.
    StoreResult<DbfRecordBuilder> newRow(const QString& name) const;

private:
    explicit SavedTable(std::unique_ptr<DbfTable> table);

    std::unique_ptr<DbfTable> m_table;
    const DbfField* m_savename;
};
