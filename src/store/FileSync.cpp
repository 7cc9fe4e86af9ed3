/*
 * Wraps the POSIX calls that put bytes and names on disk. createWhole() chains the others:
 * createNew() claims the name, writeAt() fills the file, fdatasync() pushes the data out and
 * syncFolderOf() does the same for the directory entry. Callers that get a failure ask lastError()
 * for its text, which reads errno, so it has to be asked before another system call.
 */
#include "store/FileSync.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pu::store {

bool FileSync::writeAt(int fd, const char* data, qsizetype size, qint64 offset)
{
    while (size > 0) {
        const ssize_t done = ::pwrite(fd, data, size_t(size), off_t(offset));
        // A signal came before any byte was written; data, size and offset are unchanged, so the
        // same write is repeated.
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        size -= done;
        offset += done;
    }
    return true;
}

int FileSync::createNew(const QString& path, int mode)
{
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool FileSync::createWhole(const QString& path, const QByteArray& bytes)
{
    const int fd = createNew(path, 0666);
    if (fd < 0)
        return false;
    const bool written = writeAt(fd, bytes.constData(), bytes.size(), 0) && ::fdatasync(fd) == 0;
    // close() and unlink() may overwrite errno, so the reason of the failed write is kept and put
    // back below.
    const int reason = errno;
    ::close(fd);
    if (!written) {
        // Nothing may stay behind that a later reader takes for a note cut off while written.
        ::unlink(QFile::encodeName(path).constData());
        errno = reason;
        return false;
    }
    // Syncing a file does not make its name durable; the folder's entry needs its own fsync.
    return syncFolderOf(path);
}

bool FileSync::taken(const QString& path)
{
    struct stat info
    { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool FileSync::syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

QString FileSync::lastError() { return QString::fromLocal8Bit(std::strerror(errno)); }

} // namespace pu::store
