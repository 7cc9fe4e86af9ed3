#pragma once

#include "core/ComponentRow.h"
#include "store/SavedMixtureTotals.h"
#include "store/StoreResult.h"

#include <QString>

#include <vector>

namespace pu::calc {

// The local table of a mixture (t03 or t04): whole blends under a save name, each its
// components followed by one totals row. Names are compared whole, trailing blanks ignored,
// letter case significant.
class MixtureStorage
{
public:
    virtual ~MixtureStorage() = default;
    // Whether any row carries the name (its totals row counts).
    virtual store::StoreResult<bool> exists(const QString& name) = 0;
    // Deletes the name's rows, then appends `rows` in their order under the name as typed
    // and, when there is at least one, the totals row; nothing is written when a value does
    // not fit its field.
    virtual store::StoreStatus replace(const QString& name, const std::vector<core::ComponentRow>& rows,
                                       const store::SavedMixtureTotals& totals)
        = 0;
    // The name's components in file order, without the totals row.
    virtual store::StoreResult<std::vector<core::ComponentRow>> load(const QString& name) = 0;
};

} // namespace pu::calc
