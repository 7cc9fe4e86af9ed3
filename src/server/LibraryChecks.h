#pragma once

#include "LibraryContent.h"
#include "LibraryKind.h"
#include "LibraryReply.h"

#include <QString>

namespace pu::server {

// What every backend checks before a publishing reaches its server, so that each refuses the
// same things in the same words: a blank or too long name, a too long comment, a description
// or product name too long, nothing to publish. Lengths count characters (code points).
class LibraryChecks
{
public:
    static LibraryRefusal publishing(const QString& name, const QString& comment, const LibraryContent& content);
    // The name as the library keys it: trailing blanks removed.
    static QString keyName(const QString& name);
    static int length(const QString& text);
};

} // namespace pu::server
