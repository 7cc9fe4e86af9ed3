#pragma once

#include "store/DbfTable.h"
#include "store/NameRuns.h"

#include <QDir>
#include <QStringList>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace pu::store {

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
    StoreStatus replace(const QString& name, const std::vector<QByteArray>& rows, const DbfTable::Visitor& also = {});
    // The distinct names, in name order.
    StoreResult<QStringList> names() const;
    // The distinct names of the rows that `keep` takes (a callable answering StoreResult<bool>
    // for a DbfRecord), in name order; only those that contain the search text when it is not
    // blank (SaveName::matchesSearch).
    template <class Keep>
    StoreResult<QStringList> namesWhere(Keep&& keep, const QString& search) const;
    // The runs of SAVENAME that a scan takes, only names that contain the search text when it
    // is not blank.
    NameRuns nameRuns(const QString& search, Qt::CaseSensitivity letterCase = Qt::CaseSensitive) const
    {
        return NameRuns(layout(), *m_savename, search, letterCase);
    }
    // Scans every row, giving `runs` those that `keep` takes (as in namesWhere).
    template <class Keep>
    StoreStatus scanRuns(NameRuns& runs, Keep&& keep) const;
    // A new row carrying the name.
    StoreResult<DbfRecordBuilder> newRow(const QString& name) const;
    // A new row carrying the name, filled by `fill`, appended to `rows` unless `fill` fails.
    using Filler = std::function<StoreStatus(DbfRecordBuilder&)>;
    StoreStatus appendRow(std::vector<QByteArray>& rows, const QString& name, const Filler& fill) const;

    // What `read` makes of the name's rows in file order (a row it answers nullopt for is
    // passed over), at most `most` of them.
    template <class Row>
    using Reader = std::function<StoreResult<std::optional<Row>>(const DbfRecord&)>;
    template <class Row>
    StoreResult<std::vector<Row>> collect(const QString& name, const Reader<Row>& read,
                                          size_t most = std::numeric_limits<size_t>::max()) const;
    // The first of them; nullopt when there is none.
    template <class Row>
    StoreResult<std::optional<Row>> first(const QString& name, const Reader<Row>& read) const;

private:
    explicit SavedTable(std::unique_ptr<DbfTable> table);

    std::unique_ptr<DbfTable> m_table;
    const DbfField* m_savename;
};

template <class Keep>
StoreStatus SavedTable::scanRuns(NameRuns& runs, Keep&& keep) const
{
    return m_table->scanWith([&](const DbfRecord& record) -> StoreResult<bool> {
        StoreResult<bool> taken = keep(record);
        if (!taken)
            return taken;
        if (taken.value())
            runs.take(record);
        return true;
    });
}

template <class Keep>
StoreResult<QStringList> SavedTable::namesWhere(Keep&& keep, const QString& search) const
{
    NameRuns runs = nameRuns(search);
    if (StoreStatus failed = scanRuns(runs, std::forward<Keep>(keep)))
        return *failed;
    QStringList result;
    result.reserve(runs.runCount());
    runs.forEachName([&](std::string_view name, std::span<const std::uint32_t>) { result << runs.decoded(name); });
    return result;
}

template <class Row>
StoreResult<std::vector<Row>> SavedTable::collect(const QString& name, const Reader<Row>& read, size_t most) const
{
    std::vector<Row> rows;
    if (most == 0)
        return rows;
    if (StoreStatus failed = scanName(name, [&](const DbfRecord& record) -> StoreResult<bool> {
            StoreResult<std::optional<Row>> row = read(record);
            if (!row)
                return row.error();
            if (row.value())
                rows.push_back(std::move(*row.value()));
            return rows.size() < most;
        }))
        return *failed;
    return rows;
}

template <class Row>
StoreResult<std::optional<Row>> SavedTable::first(const QString& name, const Reader<Row>& read) const
{
    StoreResult<std::vector<Row>> found = collect(name, read, 1);
    if (!found)
        return found.error();
    if (found->empty())
        return std::optional<Row>();
    return std::optional(std::move(found->front()));
}

} // namespace pu::store
