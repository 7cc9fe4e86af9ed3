#pragma once

#include "core/ComponentRow.h"
#include "core/SolidContentRow.h"
#include "server/LibraryContent.h"
#include "store/SavedMixtureTotals.h"
#include "store/SavedWorkspace.h"

#include <vector>

namespace pu::store {

// A saved calculation of each kind as the team library holds it, and back: a single product's
// solid contents, a blend's components with its totals row, a workspace's two blends with
// their product names and ER. What the library gives back is what was given, with figures at
// the 4 decimals the local tables keep (a component's quantitysw is the working cursor's and
// is not published).
class PublishedCalculation
{
public:
    static server::LibraryContent of(const std::vector<core::SolidContentRow>& rows);
    static server::LibraryContent of(const std::vector<core::ComponentRow>& rows, const SavedMixtureTotals& totals);
    static server::LibraryContent of(const SavedWorkspace& workspace);

    static std::vector<core::SolidContentRow> singleProduct(const server::LibraryContent& content);
    static std::vector<core::ComponentRow> mixture(const server::LibraryContent& content);
    static SavedMixtureTotals totals(const server::LibraryContent& content);
    static SavedWorkspace workspace(const server::LibraryContent& content);
};

} // namespace pu::store
