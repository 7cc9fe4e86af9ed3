#pragma once

#include "LibraryKind.h"

#include <QString>

namespace pu::server {

// One published version of a calculation as the library lists it. `author` (the publishing
// account) and `published` (the server's time, "yyyy-MM-dd HH:mm:ss") are the server's own.
struct LibraryEntry
{
    qint64 id = 0; // the version's key on the server
    LibraryKind kind = LibraryKind::Resin;
    QString name;
    int version = 0; // 1 for a name's first publishing, then one more each time
    QString author;
    QString published;
    QString comment;
    bool retracted = false;

    bool operator==(const LibraryEntry&) const = default;
};

} // namespace pu::server
