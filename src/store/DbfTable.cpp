/*
 * Keeps one dBASE file open and changes it so that a cut-off write can be finished or undone. The
 * access lock, held while the table is open, governs who else may open it; the change lock covers
 * a single operation. update() scans for rows to flag, then applyChange() writes a journal,
 * appends the new rows, raises the header's count and flags the old rows. recover() finishes or
 * rolls back from that journal, and lockChange() sees to it before anyone works on the table.
 * compact() copies the live rows to a new file and renames it over the table.
 */
#include "store/DbfTable.h"

#include "store/DbfHeader.h"
#include "store/DbfJournal.h"
#include "store/DbfReader.h"
#include "store/FileLock.h"
#include "store/FileSync.h"

#include <shapefil.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pu::store {

namespace {

constexpr int kChangeWaitMs = 10000; // a change of another copy takes milliseconds
// Stands right after the last record, at recordsEnd(); the next append starts there and overwrites
// it.
constexpr char kEndOfFile = 0x1A;

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// In the table's own folder, so that the rename in compact() stays within one file system, and a
// fixed name, so that open() finds what a cut-off compaction left.
QString compactPathFor(const QString& path) { return path + QStringLiteral("-compact"); }

// Header bytes 1-7: the date of the write, then the record count.
QByteArray dateAndCount(std::uint32_t records)
{
    const QDate today = QDate::currentDate();
    QByteArray bytes(7, '\0');
    // One byte holds the years since 1900: 2024 becomes 124, and the clamp keeps a clock set far
    // off from wrapping round.
    bytes[0] = char(std::clamp(today.year() - 1900, 0, 255));
    bytes[1] = char(today.month());
    bytes[2] = char(today.day());
    for (int i = 0; i < 4; ++i)
        bytes[3 + i] = char((records >> (8 * i)) & 0xFF);
    return bytes;
}

bool sameFile(int fd, const QString& path)
{
    struct stat opened
    { };
    struct stat named
    { };
    // Device and inode together identify a file, whatever its name. A name that is gone makes stat
    // fail and counts as a different file.
    return ::fstat(fd, &opened) == 0 && ::stat(nativePath(path).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

StoreError makeError(StoreError::Kind kind, const QString& file, const QString& value = {})
{
    StoreError error;
    error.kind = kind;
    error.file = file;
    error.value = value;
    return error;
}

} // namespace

DbfTable::DbfTable(QString path, UniqueFd fd, Access access, DbfLayout layout)
    : m_path(std::move(path)), m_fd(std::move(fd)), m_access(access), m_layout(std::move(layout))
{ }

DbfTable::~DbfTable() = default; // closing the file releases its locks

StoreResult<std::unique_ptr<DbfTable>> DbfTable::open(const QString& path, Access access)
{
    // A compaction of another copy may rename a new file over the one just opened: then the
    // lock was taken on a file that no longer has the name, and the open starts again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Read-write even for shared access, since finishing a cut-off change writes to the table.
        // Where that is refused, shared access falls back to read-only.
        UniqueFd fd(::open(nativePath(path).constData(), O_RDWR | O_CLOEXEC));
        if (!fd && (errno == EACCES || errno == EROFS) && access == Access::Shared)
            fd.reset(::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC));
        if (!fd) {
            if (errno == ENOENT)
                return makeError(StoreError::Kind::Missing, path);
            return makeError(StoreError::Kind::IoFailed, path, FileSync::lastError());
        }
        const FileLock::Mode mode = access == Access::Exclusive ? FileLock::Mode::Exclusive : FileLock::Mode::Shared;
        if (!FileLock::tryLock(fd.get(), FileLock::Byte::Access, mode)) {
            // errno is looked at before another call can change it; these two values mean that
            // another holder has the lock, anything else is a real failure.
            const bool held = errno == EAGAIN || errno == EACCES;
            const QString reason = FileSync::lastError();
            if (held)
                return makeError(StoreError::Kind::InUse, path);
            return makeError(StoreError::Kind::IoFailed, path, reason);
        }
        if (!sameFile(fd.get(), path))
            continue;
        // Nobody else changes the table while the header is checked and a cut-off change
        // is finished or undone.
        const bool writable = (::fcntl(fd.get(), F_GETFL) & O_ACCMODE) == O_RDWR;
        const FileLock::Mode changeMode = writable ? FileLock::Mode::Exclusive : FileLock::Mode::Shared;
        if (!FileLock::lock(fd.get(), FileLock::Byte::Change, changeMode, kChangeWaitMs))
            return makeError(StoreError::Kind::InUse, path);
        StoreResult<std::unique_ptr<DbfReader>> reader = DbfReader::open(fd.get(), path);
        if (!reader)
            return reader.error();
        DbfLayout layout = reader.value()->layout();
        reader.value().reset();
        std::unique_ptr<DbfTable> table(new DbfTable(path, std::move(fd), access, std::move(layout)));
        // Declared after the table, so on an early return it is destroyed first, while the table
        // it refers to still exists.
        const ChangeHold hold{*table};
        // A compaction that was cut off left its unfinished copy; the table itself is whole.
        if (writable) {
            ::unlink(nativePath(compactPathFor(path)).constData());
            if (StoreStatus failed = table->recover())
                return *failed;
        }
        return table;
    }
    return makeError(StoreError::Kind::InUse, path);
}

StoreResult<std::unique_ptr<DbfTable>> DbfTable::openOrCreate(const QString& path, Access access,
                                                              const std::vector<DbfField>& fields)
{
    StoreResult<std::unique_ptr<DbfTable>> opened = open(path, access);
    if (opened || opened.error().kind != StoreError::Kind::Missing)
        return opened;
    if (StoreStatus failed = create(path, fields))
        return *failed;
    // Opens whatever has the name now, which may be the table another copy linked there first.
    return open(path, access);
}

StoreStatus DbfTable::create(const QString& path, const std::vector<DbfField>& fields)
{
    // Made under a name of its own and linked into place, so that two copies creating the
    // table at once cannot overwrite each other and nobody sees a half-written file.
    const QFileInfo info(path);
    const QString temporary = info.absolutePath()
        + QStringLiteral("/%1-new-%2.dbf").arg(info.completeBaseName()).arg(QCoreApplication::applicationPid());
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    // 122 is 0x7A, the code page 936 mark that goes into the header's language byte.
    DBFHandle handle = DBFCreateLL(nativePath(temporary).constData(), "LDID/122", &hooks);
    if (!handle)
        return makeError(StoreError::Kind::IoFailed, path, FileSync::lastError());
    bool added = true;
    for (const DbfField& field : fields)
        added = added
            && DBFAddNativeFieldType(handle, field.name.constData(), field.type, field.width, field.decimals) >= 0;
    const QDate today = QDate::currentDate();
    DBFSetLastModifiedDate(handle, today.year() - 1900, today.month(), today.day());
    DBFClose(handle);

    // Opened again just to sync it: the contents must be on disk before the name points to them,
    // or a crash could leave the table's name on an incomplete file.
    const UniqueFd made(::open(nativePath(temporary).constData(), O_RDWR | O_CLOEXEC));
    const bool synced = made && ::fdatasync(made.get()) == 0;
    bool linked = false;
    // link() refuses a name that exists, where a rename would replace it. EEXIST counts as
    // success: another copy was quicker, and its table is kept.
    if (added && synced)
        linked = ::link(nativePath(temporary).constData(), nativePath(path).constData()) == 0 || errno == EEXIST;
    const QString reason = FileSync::lastError();
    ::unlink(nativePath(temporary).constData());
    if (!linked)
        return makeError(StoreError::Kind::IoFailed, path, reason);
    FileSync::syncFolderOf(path);
    return std::nullopt;
}

StoreError DbfTable::error(StoreError::Kind kind, const QString& value) const { return makeError(kind, m_path, value); }

// On success the change lock is held, no journal is pending, and releasing the lock is up to the
// caller. An exclusive taker repairs under the lock it keeps. A shared one may not write, so it
// takes the lock exclusively, repairs, lets go and then asks for the shared lock.
StoreStatus DbfTable::lockChange(bool exclusive) const
{
    const QString journal = DbfJournal::pathFor(m_path);
    for (;;) {
        // A journal left by a change that was cut off is dealt with before anything is read.
        if (!exclusive && FileSync::taken(journal)) {
            if (!FileLock::lock(m_fd.get(), FileLock::Byte::Change, FileLock::Mode::Exclusive, kChangeWaitMs))
                return error(StoreError::Kind::InUse);
            StoreStatus failed = recover();
            unlockChange();
            if (failed)
                return failed;
        }
        const FileLock::Mode mode = exclusive ? FileLock::Mode::Exclusive : FileLock::Mode::Shared;
        if (!FileLock::lock(m_fd.get(), FileLock::Byte::Change, mode, kChangeWaitMs))
            return error(StoreError::Kind::InUse);
        if (exclusive)
            return recover();
        // Between the two locks another copy may have started a change and been cut off. No change
        // runs while the shared lock is held, so a journal seen here is a leftover and the round
        // starts again.
        if (!FileSync::taken(journal))
            return std::nullopt;
        unlockChange();
    }
}

void DbfTable::unlockChange() const { FileLock::tryLock(m_fd.get(), FileLock::Byte::Change, FileLock::Mode::Unlocked); }

// Needs the change lock held exclusively. The header's count decides: with a journal of 100
// records and 3 appended, a header still at 100 means undo, and one at 103 means finish. It can be
// repeated after an interruption, as cutting off and flagging give the same result again.
StoreStatus DbfTable::recover() const
{
    const QString journalPath = DbfJournal::pathFor(m_path);
    if (!FileSync::taken(journalPath))
        return std::nullopt;
    if (const std::optional<DbfJournal> journal = DbfJournal::read(journalPath)) {
        StoreResult<DbfHeader> header = DbfHeader::read(m_fd.get(), m_path);
        if (!header)
            return header.error();
        const bool sameShape
            = int(journal->recordLength) == header->recordLength && int(journal->headerLength) == header->headerLength;
        const std::int64_t committed = std::int64_t(journal->records) + journal->appended;
        // With nothing appended, records and committed are equal, so the test for appended rows
        // sends a change that just flags to the branch below.
        if (sameShape && journal->appended > 0 && header->records == journal->records) {
            // Not committed: cut off whatever part of the new rows reached the file.
            const std::int64_t end = header->recordsEnd();
            if (::ftruncate(m_fd.get(), off_t(end)) != 0 || !FileSync::writeAt(m_fd.get(), &kEndOfFile, 1, end)
                || ::fdatasync(m_fd.get()) != 0)
                return error(StoreError::Kind::IoFailed, FileSync::lastError());
        } else if (sameShape && header->records == committed) {
            // Committed: flag the old rows (again).
            for (std::uint32_t index : journal->flagged) {
                if (index < journal->records
                    && !FileSync::writeAt(m_fd.get(), "*", 1,
                                          header->headerLength + std::int64_t(index) * header->recordLength))
                    return error(StoreError::Kind::IoFailed, FileSync::lastError());
            }
            if (::fdatasync(m_fd.get()) != 0)
                return error(StoreError::Kind::IoFailed, FileSync::lastError());
        }
        // Otherwise the table was changed by another tool since: the note no longer applies.
    }
    // Comes after the table is synced, because until then the journal is what tells the next
    // opener what remains to be done. An error above returns before this point and leaves it in
    // place.
    if (::unlink(nativePath(journalPath).constData()) != 0 && errno != ENOENT)
        return error(StoreError::Kind::IoFailed, FileSync::lastError());
    FileSync::syncFolderOf(m_path);
    return std::nullopt;
}

StoreResult<std::unique_ptr<DbfReader>> DbfTable::readerForChange() const
{
    if (StoreStatus failed = lockChange(true))
        return *failed;
    // Opened after the recovery, so the header shows the count as it now stands, with rows other
    // copies appended.
    return DbfReader::open(m_fd.get(), m_path);
}

// Flags the live records that `remove` picks and appends `rows`, as one change. The scan ends
// before anything of the change is written, so an error from it needs no undoing, and the new rows
// are not offered to `remove`.
StoreStatus DbfTable::update(const Visitor& remove, const std::vector<QByteArray>& rows)
{
    for (const QByteArray& row : rows)
        Q_ASSERT(row.size() == m_layout.recordLength());
    const ChangeHold hold{*this};
    StoreResult<std::unique_ptr<DbfReader>> reader = readerForChange();
    if (!reader)
        return reader.error();
    std::vector<std::uint32_t> flagged;
    StoreStatus refused;
    const DbfLayout& layout = reader.value()->layout();
    const bool read = reader.value()->forEach([&](const char* bytes, int index) {
        if (bytes[0] == '*')
            return true;
        StoreResult<bool> hit = remove(DbfRecord(layout, bytes, index));
        if (!hit)
            refused = hit.error();
        else if (hit.value())
            flagged.push_back(std::uint32_t(index));
        return hit.ok();
    });
    if (!read)
        return error(StoreError::Kind::Truncated);
    if (refused)
        return refused;
    if (flagged.empty() && rows.empty())
        return std::nullopt;
    return applyChange(*reader.value(), flagged, rows);
}

StoreStatus DbfTable::applyChange(const DbfReader& reader, const std::vector<std::uint32_t>& flagged,
                                  const std::vector<QByteArray>& rows)
{
    const DbfHeader& header = reader.header();
    DbfJournal journal;
    journal.recordLength = std::uint32_t(header.recordLength);
    journal.headerLength = std::uint32_t(header.headerLength);
    journal.records = std::uint32_t(header.records);
    journal.appended = std::uint32_t(rows.size());
    journal.flagged = flagged;
    // Record positions are handled as int, so the count may reach 2147483647 at most.
    if (header.records + std::int64_t(rows.size()) > (std::int64_t(1) << 31) - 1)
        return error(StoreError::Kind::IoFailed, QStringLiteral("EFBIG"));
    // From here on a cut-off change can be recovered; when the journal cannot be written, the
    // table is left untouched.
    if (!journal.write(DbfJournal::pathFor(m_path)))
        return error(StoreError::Kind::IoFailed, FileSync::lastError());

    bool written = true;
    const QByteArray stamp = dateAndCount(std::uint32_t(header.records + rows.size()));
    if (!rows.empty()) {
        QByteArray appended;
        appended.reserve(qsizetype(rows.size()) * header.recordLength + 1);
        for (const QByteArray& row : rows)
            appended.append(row);
        appended.append(kEndOfFile);
        // The rows are synced before the header counts them; otherwise a crash could leave a count
        // that covers rows which did not reach the disk.
        written = FileSync::writeAt(m_fd.get(), appended.constData(), appended.size(), header.recordsEnd())
            && ::fdatasync(m_fd.get()) == 0
            && FileSync::writeAt(m_fd.get(), stamp.constData(), stamp.size(), 1) // the commit point
            && ::fdatasync(m_fd.get()) == 0;
    }
    // Flagged after the count is raised: if the old rows went first and the change were then
    // undone, they would be lost without their replacements.
    for (std::uint32_t index : flagged) {
        if (!written)
            break;
        // With a 129-byte header and 50-byte records, index 2 starts at byte 129 + 2 * 50 = 229,
        // where its deletion flag is.
        written
            = FileSync::writeAt(m_fd.get(), "*", 1, header.headerLength + std::int64_t(index) * header.recordLength);
    }
    if (written && rows.empty())
        written = FileSync::writeAt(m_fd.get(), stamp.constData(), 3, 1); // the date only
    if (written)
        written = ::fdatasync(m_fd.get()) == 0;
    // Taken before recover(), whose own system calls may replace the error.
    const QString reason = FileSync::lastError();
    // Removes the journal, or finishes or undoes what the failure left half done.
    if (StoreStatus failed = recover())
        return failed;
    if (!written)
        return error(StoreError::Kind::IoFailed, reason);
    return std::nullopt;
}

StoreStatus DbfTable::compact()
{
    // A table open shared is compacted only when no other copy has it open: the access lock
    // is raised to exclusive for the compaction and lowered again afterwards.
    const bool upgraded = m_access == Access::Shared;
    if (upgraded && !FileLock::tryLock(m_fd.get(), FileLock::Byte::Access, FileLock::Mode::Exclusive))
        return error(StoreError::Kind::InUse);
    // Refers to the table, not to a descriptor: after a successful compaction m_fd is the new
    // file, and that is the lock to lower.
    struct Downgrade
    {
        const DbfTable& table;
        bool upgraded;
        ~Downgrade()
        {
            if (upgraded)
                FileLock::tryLock(table.m_fd.get(), FileLock::Byte::Access, FileLock::Mode::Shared);
        }
    } const downgrade{*this, upgraded};
    const ChangeHold hold{*this};
    StoreResult<std::unique_ptr<DbfReader>> reader = readerForChange();
    if (!reader)
        return reader.error();
    bool anyFlagged = false;
    if (!reader.value()->forEach([&](const char* bytes, int) { return !(anyFlagged = bytes[0] == '*'); }))
        anyFlagged = true; // the copy reports the read error
    if (!anyFlagged)
        return std::nullopt;

    const QString temporary = compactPathFor(m_path);
    struct stat info
    { };
    ::fstat(m_fd.get(), &info);
    // The copy is a new file: whatever has its name (a copy left by a cut-off compaction, or a
    // link planted in a shared folder) is removed, never followed or written through.
    if (::unlink(nativePath(temporary).constData()) != 0 && errno != ENOENT)
        return error(StoreError::Kind::IoFailed, FileSync::lastError());
    // Created with the table's own permission bits, so that the rename does not change who can
    // open it.
    UniqueFd target(FileSync::createNew(temporary, int(info.st_mode & 07777)));
    if (!target)
        return error(StoreError::Kind::IoFailed, FileSync::lastError());
    // The unfinished copy goes unless it took the table's name.
    struct Discard
    {
        const QString& path;
        bool keep = false;
        ~Discard()
        {
            if (!keep)
                ::unlink(nativePath(path).constData());
        }
    } discard{temporary};
    if (StoreStatus failed = copyLiveRows(*reader.value(), target.get()))
        return failed;
    // Comes out exclusive however the table was opened; for a shared one, Downgrade lowers it on
    // return. Another copy that opens the new file by its name meets this lock at once.
    const FileLock::Mode mode
        = m_access == Access::Exclusive || upgraded ? FileLock::Mode::Exclusive : FileLock::Mode::Shared;
    // The lock is on the new file before it takes the name.
    if (!FileLock::tryLock(target.get(), FileLock::Byte::Access, mode))
        return error(StoreError::Kind::IoFailed, FileSync::lastError());
    if (::rename(nativePath(temporary).constData(), nativePath(m_path).constData()) != 0)
        return error(StoreError::Kind::IoFailed, FileSync::lastError());
    discard.keep = true;
    FileSync::syncFolderOf(m_path);
    // The reader works through the old descriptor, so it goes before that is closed.
    reader.value().reset();
    m_fd = std::move(target); // closing the old file drops its locks
    return std::nullopt;
}

StoreStatus DbfTable::copyLiveRows(const DbfReader& reader, int target) const
{
    const DbfHeader& header = reader.header();
    // Copied as raw bytes, so the version, language mark and field descriptors carry over; just
    // the date and count are replaced below.
    QByteArray head(header.headerLength, '\0');
    if (::pread(m_fd.get(), head.data(), head.size(), 0) != head.size())
        return error(StoreError::Kind::Truncated);

    constexpr qsizetype kChunk = 1 << 20;
    QByteArray chunk;
    chunk.reserve(kChunk + header.recordLength + 1);
    qint64 offset = header.headerLength;
    std::uint32_t live = 0;
    bool written = true;
    const bool read = reader.forEach([&](const char* bytes, int) {
        if (bytes[0] == '*')
            return true;
        chunk.append(bytes, header.recordLength);
        ++live;
        if (chunk.size() >= kChunk) {
            written = FileSync::writeAt(target, chunk.constData(), chunk.size(), offset);
            offset += chunk.size();
            chunk.clear();
        }
        return written;
    });
    // Checked before `read`, because a scan stopped by a failed write still makes forEach() return
    // true.
    if (!written)
        return error(StoreError::Kind::IoFailed, FileSync::lastError());
    if (!read)
        return error(StoreError::Kind::Truncated);
    chunk.append(kEndOfFile);
    const QByteArray stamp = dateAndCount(live);
    head.replace(1, stamp.size(), stamp);
    // Synced here, before compact() renames the copy, so that the table's name does not move to
    // contents that are not yet on disk.
    if (!FileSync::writeAt(target, chunk.constData(), chunk.size(), offset)
        || !FileSync::writeAt(target, head.constData(), head.size(), 0) || ::fdatasync(target) != 0)
        return error(StoreError::Kind::IoFailed, FileSync::lastError());
    return std::nullopt;
}

} // namespace pu::store
