#pragma once

#include "LibraryContent.h"
#include "LibraryKind.h"
#include "StaleMark.h"

#include <QString>

#include <vector>

namespace pu::server {

// Works out the stale marks from what two statements of any backend read: the listed
// versions of the single products published more than once, and the components of listed
// blends and workspaces that bear one of their names. A component is stale when its figures
// match no solid content of its product's newest version but one of an older version; the
// mark names the newest such older version and the first figure that differs at its solid
// content (none when the newest version lacks that solid content).
class StaleFinder
{
public:
    struct ProductRow
    {
        LibraryKind kind = LibraryKind::Resin; // Resin or CuringAgent
        QString name;
        int version = 0;
        LibraryRow row;
    };
    struct ComponentRow
    {
        qint64 versionId = 0;
        LibraryKind kind = LibraryKind::ResinBlend; // of the blend or workspace
        LibraryRow row;
    };

    static std::vector<StaleMark> marks(const std::vector<ProductRow>& products,
                                        const std::vector<ComponentRow>& components);
    // The single-product kind a component row of a blend or workspace stands for.
    static LibraryKind productKindOf(LibraryKind holder, LibraryRow::Part part);
};

} // namespace pu::server
