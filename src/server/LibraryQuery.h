#pragma once

#include "LibraryKind.h"

#include <QString>

#include <optional>

namespace pu::server {

// Which published versions a browse lists; every condition given must hold. Blank texts
// select everything. Retracted versions are never listed.
struct LibraryQuery
{
    QString name;              // the name contains this text
    bool caseSensitive = true; // for `name` only; letters without case compare as they are
    QString author;            // the publishing account, whole, case ignored
    // "Where used": blends and workspaces with a component of this description, whole,
    // trailing blanks ignored.
    QString usedComponent;
    // One kind only, when given.
    std::optional<LibraryKind> kind;
    // The name whole (trailing blanks ignored, letter case significant) in place of `name`'s
    // containing, when true.
    bool wholeName = false;
};

} // namespace pu::server
