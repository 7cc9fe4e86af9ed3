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
    // Creates or replaces the file with these bytes and syncs it and its folder.
    static bool writeWhole(const QString& path, const QByteArray& bytes);
    static bool syncFolderOf(const QString& path);
    // The system's text for the last failure (errno).
    static QString lastError();
};

} // namespace pu::store
