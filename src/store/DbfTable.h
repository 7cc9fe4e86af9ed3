#pragma once

#include "store/DbfLayout.h"
#include "store/DbfReader.h"
#include "store/DbfRecord.h"
#include "store/DbfRecordBuilder.h"
#include "store/StoreResult.h"
#include "store/UniqueFd.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace pu::store {

// One open dBASE table file. Rows flagged deleted are invisible to every scan; changes are
// all or nothing, even when the program is killed in the middle of one:
//  - update() first writes a journal beside the table (<file>-journal), appends the new rows,
//    then moves the header's record count over them (the commit point), then flags the old
//    rows and removes the journal. Whoever next finds the journal finishes the change when the
//    count was moved and undoes it (cuts the appended bytes off) when it was not.
//  - compact() writes the live rows into a new file <file>-compact and renames it over the
//    table. Neither the journal nor the copy follows or reuses a file or link of that name.
// The file is a valid dBASE table at every commit point. Its way of being open is an OS lock
// (see FileLock) that another running copy of the program sees; the lock is taken on the new
// file before the rename, so it follows the table.
class DbfTable
{
public:
    enum class Access { Shared, Exclusive };
    // Visits a live row; answers whether to go on, or an error that ends the scan.
    using Visitor = std::function<StoreResult<bool>(const DbfRecord&)>;

    static StoreResult<std::unique_ptr<DbfTable>> open(const QString& path, Access access);
    // Creates an empty table with these fields (dBASE III, code page 936) when the file is missing.
    static StoreResult<std::unique_ptr<DbfTable>> openOrCreate(const QString& path, Access access,
                                                               const std::vector<DbfField>& fields);
    ~DbfTable();
    DbfTable(const DbfTable&) = delete;
    DbfTable& operator=(const DbfTable&) = delete;

    const QString& path() const { return m_path; }
    Access access() const { return m_access; }
    const DbfLayout& layout() const { return m_layout; }
    DbfRecordBuilder newRecord() const { return DbfRecordBuilder(m_layout); }

    // The live rows in file order.
    StoreStatus scan(const Visitor& visit) const { return scanWith(visit); }
    // The same for any callable taking a DbfRecord and answering StoreResult<bool>, called
    // without the indirection of a std::function: for the scans that must run at file speed.
    template <class Visit>
    StoreStatus scanWith(Visit&& visit) const;
    // Flags every live row that `remove` answers true for and appends `rows` (each of the
    // layout's record length), as one change.
    StoreStatus update(const Visitor& remove, const std::vector<QByteArray>& rows);
    // Removes the flagged rows from the file for good. A table open shared is compacted only
    // when no other copy has it open.
    StoreStatus compact();

private:
    // Holds the change lock that lockChange() took (or tried to take) until it goes.
    struct ChangeHold
    {
        const DbfTable& table;
        ~ChangeHold() { table.unlockChange(); }
    };

    DbfTable(QString path, UniqueFd fd, Access access, DbfLayout layout);

    static StoreStatus create(const QString& path, const std::vector<DbfField>& fields);
    StoreError error(StoreError::Kind kind, const QString& value = {}) const;
    StoreStatus lockChange(bool exclusive) const;
    void unlockChange() const;
    StoreStatus recover() const;
    // Takes the change lock exclusively (a ChangeHold releases it) and reads the table as it
    // stands once a cut-off change is finished or undone.
    StoreResult<std::unique_ptr<DbfReader>> readerForChange() const;
    StoreStatus applyChange(const DbfReader& reader, const std::vector<std::uint32_t>& flagged,
                            const std::vector<QByteArray>& rows);
    StoreStatus copyLiveRows(const DbfReader& reader, int target) const;

    QString m_path;
    UniqueFd m_fd;
    Access m_access;
    DbfLayout m_layout;
};

template <class Visit>
StoreStatus DbfTable::scanWith(Visit&& visit) const
{
    const ChangeHold hold{*this};
    if (StoreStatus failed = lockChange(false))
        return failed;
    StoreResult<std::unique_ptr<DbfReader>> reader = DbfReader::open(m_fd.get(), m_path);
    if (!reader)
        return reader.error();
    StoreStatus outcome;
    const DbfLayout& layout = reader.value()->layout();
    const bool read = reader.value()->forEach([&](const char* bytes, int index) {
        if (bytes[0] == '*')
            return true;
        StoreResult<bool> goOn = visit(DbfRecord(layout, bytes, index));
        if (!goOn)
            outcome = goOn.error();
        return goOn.ok() && goOn.value();
    });
    if (!read)
        return error(StoreError::Kind::Truncated);
    return outcome;
}

} // namespace pu::store
