#pragma once

#include "store/StoreResult.h"

#include <QString>

#include <cstdint>

namespace pu::store {

// The fixed part of a dBASE header, checked against the file before shapelib sees it:
// a known version (dBASE III 0x03/0x83, FoxPro 0x30-0x32 and 0xF5), field descriptors that
// end with 0x0D inside the header and add up to the record length, and a file long enough
// for every record the header counts.
struct DbfHeader
{
    std::uint8_t version = 0x03;
    std::int64_t records = 0;
    int headerLength = 0;
    int recordLength = 0;
    std::uint8_t languageDriver = 0;

    std::int64_t recordsEnd() const { return headerLength + records * recordLength; }

    static StoreResult<DbfHeader> read(int fd, const QString& file);
};

} // namespace pu::store
