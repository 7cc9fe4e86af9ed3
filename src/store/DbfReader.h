#pragma once

#include "store/DbfHeader.h"
#include "store/DbfLayout.h"
#include "store/StoreResult.h"

#include <memory>
#include <optional>

// shapelib reading an already open file descriptor through its I/O hooks, with a large read
// buffer, so that one open file (and its lock) serves every operation. Opened afresh for each
// operation, it sees records that another copy appended since.
class DbfReader
{
public:
    // Checks the header first; shapelib never sees a file that fails the checks.
    static StoreResult<std::unique_ptr<DbfReader>> open(int fd, const QString& file);
    ~DbfReader();

    const DbfHeader& header() const { return m_header; }
    const DbfLayout& layout() const { return *m_layout; }
    int recordCount() const;
    // The record's bytes, deletion flag first; valid until the next call. nullptr on a read error.
    const char* record(int index) const;

private:
    struct Handle; // shapelib's handle
    DbfReader(std::unique_ptr<Handle> handle, DbfHeader header);

    std::unique_ptr<Handle> m_handle;
    DbfHeader m_header;
    std::optional<DbfLayout> m_layout;
};
