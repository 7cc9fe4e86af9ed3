#pragma once

#include "store/DbfHeader.h"
#include "store/DbfLayout.h"
#include "store/StoreResult.h"

#include <memory>
#include <optional>
#include <vector>

namespace pu::store {

// shapelib reading the header and field descriptors of an already open file descriptor
// through its I/O hooks, so that one open file (and its lock) serves every operation. Opened afresh for each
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
    // Hands every record in file order (its bytes, deletion flag first, valid during the call
    // only) to `visit` until it answers false. The records are read in large blocks straight
    // from the file: shapelib's record-at-a-time reads cost several times a plain read.
    // false when the file could not be read to the end the header gives.
    template <class Visit>
    bool forEach(Visit&& visit) const
    {
        std::vector<char> block;
        for (int first = 0; first < recordCount();) {
            const int records = readBlock(first, block);
            if (records <= 0)
                return false;
            for (int i = 0; i < records; ++i) {
                if (!visit(block.data() + size_t(i) * size_t(m_header.recordLength), first + i))
                    return true;
            }
            first += records;
        }
        return true;
    }

private:
    // Reads the records from `first` on that fit a block; how many, 0 on a read error.
    int readBlock(int first, std::vector<char>& block) const;

    struct Handle; // shapelib's handle
    DbfReader(std::unique_ptr<Handle> handle, DbfHeader header, int fd);

    std::unique_ptr<Handle> m_handle;
    DbfHeader m_header;
    int m_fd;
    std::optional<DbfLayout> m_layout;
};

} // namespace pu::store
