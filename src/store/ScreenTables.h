#pragma once

#include "core/Product.h"
#include "store/SavedMixtures.h"
#include "store/SavedSingleProducts.h"
#include "store/SavedWorkspaces.h"
#include "store/StoreError.h"

#include <vector>

namespace pu::store {

// The saved calculations that one screen works on, held for as long as the screen is open:
// the screen owns them, and the managers and pickers it opens work on the same ones.
class ScreenTables
{
public:
    virtual ~ScreenTables() = default;

    // The kinds the screen was given; null for a kind it was not given (a screen asks only
    // for the kinds its maker gave it).
    virtual SavedSingleProducts* singleProducts(core::Product product) = 0;
    virtual SavedMixtures* mixtures(core::Product product) = 0;
    virtual SavedWorkspaces* workspaces() = 0;

    // The screen's Exit, before it lets go of them: what they must do then (local tables held
    // for this screen alone drop the rows deleted while it was open). The failures, in order;
    // the screen tells them and closes all the same.
    virtual std::vector<StoreError> release() = 0;
};

} // namespace pu::store
