/*
 * Opens a table through shapelib on a descriptor the caller already holds, then reads the records
 * without shapelib. DbfReader::open runs the header checks, passes the descriptor's number to
 * shapelib inside a made-up file name, compares shapelib's view of the header with the checked one
 * and builds the DbfLayout from its field list. The hooks serve shapelib's header reads from a
 * buffer and refuse writes. forEach then gets the records from readBlock, which uses pread on the
 * same descriptor.
 */
#include "store/DbfReader.h"

#include <shapefil.h>

#include <QByteArray>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace pu::store {

namespace {

// The hooks' file: a descriptor that the caller owns, read through a buffer.
struct HookFile
{
    // Closing the hook file must leave this open, because closing the descriptor would also end
    // the caller's use of the table.
    int fd = -1;
    // Kept here rather than in the descriptor, since hookRead uses pread and hookSeek changes just
    // this number.
    SAOffset position = 0;
    QByteArray buffer;
    SAOffset bufferStart = 0;
    SAOffset bufferSize = 0;
};

constexpr char kPrefix[] = "pu-fd-";
constexpr SAOffset kBufferSize = 1 << 16; // shapelib reads only the header through it
constexpr int kBlockSize = 256 << 10;     // the records' blocks

HookFile* fileOf(SAFile file) { return reinterpret_cast<HookFile*>(file); }

// The "file name" carries the descriptor: pu-fd-<n>.dbf. Every other name (shapelib also
// asks for a .cpg beside the table) does not exist.
SAFile hookOpen(const char* name, const char*)
{
    const size_t length = std::strlen(name);
    if (std::strncmp(name, kPrefix, sizeof kPrefix - 1) != 0 || length < 5
        || std::strcmp(name + length - 4, ".dbf") != 0)
        return nullptr;
    auto* file = new HookFile;
    // atoi stops at the first character that is no digit, so "pu-fd-7.dbf" gives 7.
    file->fd = std::atoi(name + sizeof kPrefix - 1);
    file->buffer.resize(kBufferSize);
    return reinterpret_cast<SAFile>(file);
}

SAOffset hookRead(void* target, SAOffset size, SAOffset count, SAFile handle)
{
    HookFile* file = fileOf(handle);
    const SAOffset wanted = size * count;
    auto* out = static_cast<char*>(target);
    SAOffset done = 0;
    // Each round either copies what the buffer holds at the current position or refills the buffer
    // from there, so a read may span several buffers. End of file or an error ends the loop with a
    // short count.
    while (done < wanted) {
        const SAOffset at = file->position + done;
        if (at >= file->bufferStart && at < file->bufferStart + file->bufferSize) {
            const SAOffset available = std::min(file->bufferStart + file->bufferSize - at, wanted - done);
            std::memcpy(out + done, file->buffer.constData() + (at - file->bufferStart), available);
            done += available;
            continue;
        }
        const ssize_t got = ::pread(file->fd, file->buffer.data(), kBufferSize, off_t(at));
        if (got <= 0)
            break;
        file->bufferStart = at;
        file->bufferSize = SAOffset(got);
    }
    file->position += done;
    // Like fread, the answer counts whole items, not bytes; the test avoids a division by zero.
    return size == 0 ? 0 : done / size;
}

// Answering 0 items written makes shapelib see a failed write, so nothing reaches the file this
// way.
SAOffset hookWrite(void*, SAOffset, SAOffset, SAFile) { return 0; }

SAOffset hookSeek(SAFile handle, SAOffset offset, int whence)
{
    HookFile* file = fileOf(handle);
    if (whence == SEEK_SET) {
        file->position = offset;
    } else if (whence == SEEK_CUR) {
        file->position += offset;
    } else {
        struct stat info
        { };
        if (::fstat(file->fd, &info) != 0)
            return SAOffset(-1);
        file->position = SAOffset(info.st_size) + offset;
    }
    return 0;
}

SAOffset hookTell(SAFile handle) { return fileOf(handle)->position; }
int hookFlush(SAFile) { return 0; }
int hookClose(SAFile handle)
{
    delete fileOf(handle);
    return 0;
}
int hookRemove(const char*) { return -1; }
void hookError(const char*) { }

SAHooks readHooks()
{
    SAHooks hooks;
    // The defaults fill the remaining hooks, such as the number conversion, before the file hooks
    // are replaced.
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = hookOpen;
    hooks.FRead = hookRead;
    hooks.FWrite = hookWrite;
    hooks.FSeek = hookSeek;
    hooks.FTell = hookTell;
    hooks.FFlush = hookFlush;
    hooks.FClose = hookClose;
    hooks.Remove = hookRemove;
    hooks.Error = hookError;
    return hooks;
}

StoreError fieldsError(const QString& file)
{
    StoreError error;
    error.kind = StoreError::Kind::BadFields;
    error.file = file;
    return error;
}

} // namespace

// Defined here so that the header need not include shapelib's.
struct DbfReader::Handle
{
    DBFHandle dbf;
};

StoreResult<std::unique_ptr<DbfReader>> DbfReader::open(int fd, const QString& file)
{
    StoreResult<DbfHeader> header = DbfHeader::read(fd, file);
    if (!header)
        return header.error();

    SAHooks hooks = readHooks();
    const QByteArray name = kPrefix + QByteArray::number(fd) + ".dbf";
    DBFHandle handle = DBFOpenLL(name.constData(), "rb", &hooks);
    if (!handle)
        return fieldsError(file);
    // The reader owns the handle from here on, so the error returns below close it through the
    // destructor.
    std::unique_ptr<DbfReader> reader(new DbfReader(std::make_unique<Handle>(Handle{handle}), header.value(), fd));
    // shapelib reads the header its own way: it must agree with the checks.
    if (handle->nRecordLength != header->recordLength || handle->nHeaderLength != header->headerLength
        || DBFGetRecordCount(handle) != header->records)
        return fieldsError(file);

    std::vector<DbfField> fields;
    for (int i = 0; i < DBFGetFieldCount(handle); ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        DBFGetFieldInfo(handle, i, name, &width, &decimals);
        DbfField field;
        field.name = QByteArray(name);
        field.type = DBFGetNativeFieldType(handle, i);
        field.width = width;
        field.decimals = decimals;
        // shapelib's offsets count the deletion flag, so the first field is at 1, as DbfRecord
        // expects.
        field.offset = handle->panFieldOffset[i];
        if (field.width < 1 || field.offset < 1 || field.offset + field.width > header->recordLength)
            return fieldsError(file);
        fields.push_back(std::move(field));
    }
    if (fields.empty())
        return fieldsError(file);
    // Set last: layout() dereferences it, and open() hands out a reader only after this point.
    reader->m_layout.emplace(file, std::move(fields), header->recordLength);
    return reader;
}

DbfReader::DbfReader(std::unique_ptr<Handle> handle, DbfHeader header, int fd)
    : m_handle(std::move(handle)), m_header(header), m_fd(fd)
{ }

// This ends in hookClose, which frees the HookFile; the descriptor stays open for the caller.
DbfReader::~DbfReader() { DBFClose(m_handle->dbf); }

int DbfReader::recordCount() const { return DBFGetRecordCount(m_handle->dbf); }

int DbfReader::readBlock(int first, std::vector<char>& block) const
{
    const int length = m_header.recordLength;
    // With records of 100 bytes a block holds 262144 / 100 = 2621 of them; the last block holds
    // what is left. `first` must be below recordCount().
    const int records = std::min(std::max(1, kBlockSize / length), recordCount() - first);
    const size_t wanted = size_t(records) * size_t(length);
    block.resize(wanted);
    size_t done = 0;
    while (done < wanted) {
        const ssize_t got = ::pread(m_fd, block.data() + done, wanted - done,
                                    off_t(m_header.headerLength + std::int64_t(first) * length + std::int64_t(done)));
        // pread may deliver less than asked, hence the loop; 0 here means the file ended before
        // the records did.
        if (got <= 0)
            return 0;
        done += size_t(got);
    }
    return records;
}

} // namespace pu::store
