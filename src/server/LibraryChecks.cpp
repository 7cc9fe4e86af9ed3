/*
 * Checks a publishing on the client and answers the first rule it breaks, so the order of the
 * tests decides which refusal the user sees.
 */
#include "LibraryChecks.h"

#include "TeamLibrary.h"

#include <QList>

namespace pu::server {

int LibraryChecks::length(const QString& text) { return int(text.toUcs4().size()); }

QString LibraryChecks::keyName(const QString& name)
{
    // Only spaces at the end go; leading ones stay part of the key.
    qsizetype size = name.size();
    while (size > 0 && name.at(size - 1) == u' ')
        --size;
    return name.left(size);
}

LibraryRefusal LibraryChecks::publishing(const QString& name, const QString& comment, const LibraryContent& content)
{
    const QString key = keyName(name);
    // A name of tabs alone survives keyName, so blankness is tested on the trimmed text.
    if (key.trimmed().isEmpty())
        return LibraryRefusal::NameBlank;
    // Trailing blanks do not count towards this limit.
    if (length(key) > TeamLibrary::maxName)
        return LibraryRefusal::NameTooLong;
    if (length(comment) > TeamLibrary::maxComment)
        return LibraryRefusal::CommentTooLong;
    if (content.rows.empty())
        return LibraryRefusal::NoRows;
    if (length(content.resinName) > TeamLibrary::maxDescription
        || length(content.curingAgentName) > TeamLibrary::maxDescription)
        return LibraryRefusal::TextTooLong;
    for (const LibraryRow& row : content.rows)
        if (length(row.desc) > TeamLibrary::maxDescription)
            return LibraryRefusal::TextTooLong;
    return LibraryRefusal::None;
}

} // namespace pu::server
