/*
 * Reads the start of a dBASE file and checks it against the file's real size. The 32 fixed bytes
 * come first, then the 32-byte field descriptors up to their terminator, whose widths are added up
 * and compared with the record length. A header is returned only when all checks pass; otherwise
 * the error's kind tells a foreign file from a cut-off one or from bad fields. The reads use
 * pread, so the descriptor's own position does not move.
 */
#include "store/DbfHeader.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace pu::store {

namespace {

StoreError headerError(StoreError::Kind kind, const QString& file, const QString& value = {})
{
    StoreError error;
    error.kind = kind;
    error.file = file;
    error.value = value;
    return error;
}

bool knownVersion(std::uint8_t version)
{
    switch (version) {
    case 0x03:
    case 0x83:
    case 0x30:
    case 0x31:
    case 0x32:
    case 0xF5: return true;
    default: return false;
    }
}

unsigned le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t le32(const unsigned char* p)
{
    // The casts come before the shifts: a byte of 0x80 or more shifted by 24 would not fit a
    // signed int.
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

} // namespace

StoreResult<DbfHeader> DbfHeader::read(int fd, const QString& file)
{
    struct stat info
    { };
    if (::fstat(fd, &info) != 0)
        return headerError(StoreError::Kind::IoFailed, file, QString::fromLocal8Bit(std::strerror(errno)));
    const std::int64_t size = info.st_size;
    unsigned char fixed[32];
    if (size < 32 || ::pread(fd, fixed, sizeof fixed, 0) != 32)
        return headerError(StoreError::Kind::NotDbase, file);

    DbfHeader header;
    header.version = fixed[0];
    header.records = le32(fixed + 4);
    header.headerLength = int(le16(fixed + 8));
    header.recordLength = int(le16(fixed + 10));
    header.languageDriver = fixed[29];
    if (!knownVersion(header.version))
        return headerError(StoreError::Kind::NotDbase, file);
    // The smallest header is 32 fixed bytes, one descriptor of 32 and the terminator, 65 in all;
    // the smallest record is the deletion flag and one byte of data.
    if (header.headerLength < 32 + 32 + 1 || header.recordLength < 2)
        return headerError(StoreError::Kind::NotDbase, file);
    if (size < header.headerLength)
        return headerError(StoreError::Kind::Truncated, file);

    QByteArray descriptors(header.headerLength - 32, '\0');
    if (::pread(fd, descriptors.data(), descriptors.size(), 32) != descriptors.size())
        return headerError(StoreError::Kind::Truncated, file);
    const auto* bytes = reinterpret_cast<const unsigned char*>(descriptors.constData());
    // Fields 80, 1 and 10 wide must give a record length of 1 + 80 + 1 + 10 = 92.
    int width = 1; // the deletion flag
    int fields = 0;
    qsizetype at = 0;
    for (;; at += 32) {
        if (at >= descriptors.size())
            return headerError(StoreError::Kind::BadFields, file);
        if (bytes[at] == 0x0D)
            break;
        if (at + 32 > descriptors.size() || bytes[at] == 0)
            return headerError(StoreError::Kind::BadFields, file);
        const unsigned char type = bytes[at + 11];
        // Text fields wider than 255 keep the high byte where numbers keep their decimals.
        const int fieldWidth = type == 'C' ? int(le16(bytes + at + 16)) : bytes[at + 16];
        if (fieldWidth < 1 || type < 0x20 || type > 0x7E)
            return headerError(StoreError::Kind::BadFields, file);
        width += fieldWidth;
        ++fields;
    }
    if (fields == 0 || width != header.recordLength)
        return headerError(StoreError::Kind::BadFields, file);
    // The count must fit a signed 32-bit int, at most 2147483647, since DbfReader hands it out as
    // int. A file longer than the header says is accepted.
    if (header.records > (std::int64_t(1) << 31) - 1 || header.recordsEnd() > size)
        return headerError(StoreError::Kind::Truncated, file);
    return header;
}

} // namespace pu::store
