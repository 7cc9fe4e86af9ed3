#pragma once

#include "LibraryContent.h"
#include "LibraryEntry.h"
#include "LibraryQuery.h"
#include "LibraryReply.h"
#include "StaleMark.h"

#include <vector>

namespace pu::server {

// The team library of one logged-in connection: calculations published for every account of
// the server, beside the local tables and never in place of them. A version, once published,
// is never changed or overwritten; the server stamps its author (the connection's login) and
// its time whatever the client sends. Every statement is bound by the connection-lost rule and
// the statement time limit; a refusal changes nothing.
class TeamLibrary
{
public:
    static constexpr int maxName = 40;
    static constexpr int maxDescription = 40;
    static constexpr int maxComment = 200;

    virtual ~TeamLibrary() = default;

    // A new version of `name` (trailing blanks ignored, letter case significant) with the
    // content, all of it or nothing; answers the version as listed.
    virtual LibraryReply<LibraryEntry> publish(LibraryKind kind, const QString& name, const QString& comment,
                                               const LibraryContent& content)
        = 0;
    // The versions the query selects, by kind, then name, then newest version first.
    virtual LibraryReply<std::vector<LibraryEntry>> browse(const LibraryQuery& query) = 0;
    // One version's content, retracted or not.
    virtual LibraryReply<LibraryContent> content(qint64 versionId) = 0;
    // Hides the version from every list; the server keeps it. Its author or a keeper only.
    virtual LibraryReply<bool> retract(qint64 versionId) = 0;
    // Whether the connection's account holds the keeper right (may retract any version).
    virtual LibraryReply<bool> isKeeper() = 0;
    // The stale marks of every listed blend and workspace.
    virtual LibraryReply<std::vector<StaleMark>> staleMarks() = 0;
};

} // namespace pu::server
