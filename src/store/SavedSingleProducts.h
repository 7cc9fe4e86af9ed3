#pragma once

#include "core/Figure.h"
#include "core/Product.h"
#include "core/SolidContentRow.h"
#include "store/PickerList.h"
#include "store/SavedNames.h"

#include <vector>

namespace pu::store {

// The saved single-product calculations of one product (PU resins, OH figures; PU curing
// agents, NCO figures): each a name with one row per solid content, in the calculator's order.
class SavedSingleProducts : public SavedNames
{
public:
    virtual core::Product product() const = 0;

    // The name's rows in their saved order. Every row is checked against what the calculator
    // can save; one that fails refuses the whole calculation, with an error naming it.
    virtual StoreResult<std::vector<core::SolidContentRow>> load(const QString& name) const = 0;
    // The name's rows become `rows`, in their order, under the name as typed; all or nothing.
    // No rows: the name is gone.
    virtual StoreStatus replace(const QString& name, const std::vector<core::SolidContentRow>& rows) = 0;

    // A picker's single-product entries, the distinct pairs of name and solid content, each
    // with the OH value (NCO %) of its first row: names ascending, solid contents highest
    // first; only names that contain the search text when it is not blank, letter case as
    // `letterCase` says (SaveName::matchesSearch).
    virtual StoreResult<PickerList> pickerList(const QString& search,
                                               Qt::CaseSensitivity letterCase = Qt::CaseSensitive) const = 0;
    // A picker's Delete: the name's rows at that solid content only. When that was the last
    // row, the name is gone.
    virtual StoreStatus removeSolidContent(const QString& name, const core::Figure& sc) = 0;
};

} // namespace pu::store
