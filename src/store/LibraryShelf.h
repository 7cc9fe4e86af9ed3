#pragma once

#include "core/Figure.h"
#include "server/LibraryContent.h"
#include "server/LibraryEntry.h"
#include "server/LibraryKind.h"
#include "server/LibraryReply.h"
#include "store/StoreResult.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pu::server {
class TeamLibrary;
} // namespace pu::server

namespace pu::store {

// One kind of the team library seen as saved calculations, for the saved kinds' interfaces
// kept by the library (LibrarySingleProducts, LibraryMixtures, LibraryWorkspaces): a name's
// calculation is its newest listed version; saving publishes a new version, and removing
// retracts every listed version of the name, so nothing is overwritten or deleted on the
// server. A lost connection is StoreError::ConnectionLost; the library's refusals are errors
// naming the table lib_version.
class LibraryShelf
{
public:
    LibraryShelf(server::TeamLibrary& library, server::LibraryKind kind) : m_library(library), m_kind(kind) { }

    // The names listed, ascending.
    StoreResult<QStringList> names() const;
    StoreResult<bool> exists(const QString& name) const;
    // The newest listed version's content; nullopt when the name is not listed.
    StoreResult<std::optional<server::LibraryContent>> newest(const QString& name) const;
    // A new version, or, for a content without rows, the name retracted.
    StoreStatus publish(const QString& name, const server::LibraryContent& content);
    StoreStatus remove(const QString& name);
    // The listed names that contain the search text (SaveName::matchesSearch, letter case as
    // `letterCase` says), ascending.
    StoreResult<QStringList> matching(const QString& search, Qt::CaseSensitivity letterCase = Qt::CaseSensitive) const;

    // A name as a picker's list holds it: its bytes in code page 936, as the local tables keep
    // it (a character without a form there becomes the encoder's replacement).
    static std::string pickerName(const QString& name);
    // A figure as a picker's entry holds it (PickerList::entryFigure).
    static std::int32_t pickerFigure(const core::Figure& figure);

    static StoreError errorOf(bool lost, server::LibraryRefusal refusal, const QString& text);

private:
    StoreResult<std::vector<server::LibraryEntry>> versions(const QString& name) const;

    server::TeamLibrary& m_library;
    server::LibraryKind m_kind;
};

} // namespace pu::store
