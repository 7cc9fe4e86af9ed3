#pragma once

#include <QByteArray>
#include <QString>

namespace pu::store {

// Durable file steps: what they write is on disk when they return true.
class FileSync
{
public:
    // Writes every byte at the offset, retrying short writes.
    static bool writeAt(int fd, const char* data, qsizetype size, qint64 offset);
    // Creates the file with these bytes and syncs it and its folder. The name must be free: a
    // file or link already there is never followed or reused (O_EXCL, O_NOFOLLOW). A file that
    // could not be written whole is removed again before this returns false.
    static bool createWhole(const QString& path, const QByteArray& bytes);
    // A new, empty file under a name that must be free, opened read-write (O_EXCL, O_NOFOLLOW);
    // -1 with errno set otherwise.
    static int createNew(const QString& path, int mode);
    // Whether anything (a file, a folder, a link even if dangling) has the name.
    static bool taken(const QString& path);
    static bool syncFolderOf(const QString& path);
    // The system's text for the last failure (errno).
    static QString lastError();
};

} // namespace pu::store
