#pragma once

#include "core/ComponentRow.h"
#include "core/Product.h"
#include "store/PickerList.h"
#include "store/SavedMixtureTotals.h"
#include "store/SavedNames.h"

#include <optional>
#include <vector>

namespace pu::store {

// The saved mixtures of one product (resin blends, curing agent blends): each a name with its
// components in order and the totals the screen showed when it was saved.
class SavedMixtures : public SavedNames
{
public:
    virtual core::Product product() const = 0;

    // The components in their saved order, never the totals. Every row is checked against what
    // the screens can save; one that fails refuses the whole mixture, with an error naming it.
    virtual StoreResult<std::vector<core::ComponentRow>> load(const QString& name) const = 0;
    // The name's components become `rows`, in their order, under the name as typed, with
    // `totals` when there is at least one row; all or nothing. No rows: the name is gone.
    virtual StoreStatus replace(const QString& name, const std::vector<core::ComponentRow>& rows,
                                const SavedMixtureTotals& totals)
        = 0;

    // A picker's mixture entries: the names that have their totals, ascending, each with its
    // total OH value (NCO %); only names that contain the search text when it is not blank,
    // letter case as `letterCase` says (SaveName::matchesSearch).
    virtual StoreResult<PickerList> pickerList(const QString& search,
                                               Qt::CaseSensitivity letterCase = Qt::CaseSensitive) const = 0;
    // The totals of a mixture picked as a component; nullopt when it has none.
    virtual StoreResult<std::optional<SavedMixtureTotals>> totals(const QString& name) const = 0;
};

} // namespace pu::store
