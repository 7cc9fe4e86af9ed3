#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace pu::store {

// The note, kept beside a table while a change runs, that lets the next opener finish or undo
// a change that was cut off. The change: records [records, records + appended) are appended,
// then the records in `flagged` are flagged deleted. Its commit point is the header's record
// count reaching records + appended (or, with nothing appended, the note itself being whole).
struct DbfJournal
{
    std::uint32_t recordLength = 0;
    std::uint32_t headerLength = 0;
    std::uint32_t records = 0;
    std::uint32_t appended = 0;
    std::vector<std::uint32_t> flagged;

    static QString pathFor(const QString& table) { return table + QStringLiteral("-journal"); }

    // Written and synced before the table is touched, under a name that must be free; false
    // when the system refused (and then no file is left).
    bool write(const QString& path) const;
    // nullopt when there is none, or when it was cut off while being written (and so the table
    // was never touched).
    static std::optional<DbfJournal> read(const QString& path);
};

} // namespace pu::store
