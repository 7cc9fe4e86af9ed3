/*
 * Writes bytes and pushes them to disk with plain system calls; writeWhole builds on writeAt, then
 * syncs the data and last the folder, and succeeds only when each step did.
 */
#include "store/FileSync.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace pu::store {

bool FileSync::writeAt(int fd, const char* data, qsizetype size, qint64 offset)
{
    while (size > 0) {
        const ssize_t done = ::pwrite(fd, data, size_t(size), off_t(offset));
        // A signal that interrupts the call before a byte is written is no failure; the same range
        // is tried again.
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

bool FileSync::writeWhole(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = writeAt(fd, bytes.constData(), bytes.size(), 0) && ::fdatasync(fd) == 0;
    ::close(fd);
    // The file's name lives in its folder, so without this sync a new entry could be lost in a
    // crash.
    return written && syncFolderOf(path);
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
