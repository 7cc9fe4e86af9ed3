#pragma once

#include "StoreFailure.h"

#include "screens/RunState.h"
#include "store/ScreenTables.h"
#include "store/StoreResult.h"

#include <memory>

namespace pu::store::ui {

// A screen's tables as it opens and as it closes: a table that cannot be opened (missing
// rights, another running copy holding it) is told to the user, naming it, and the screen
// does not open; what fails at its Exit is told, and the screen closes all the same.
class TableOpening
{
public:
    // The opened tables, or null once the user was told why not.
    template <class Tables>
    static std::unique_ptr<Tables> opened(screens::RunState& state, StoreResult<std::unique_ptr<Tables>> tables)
    {
        if (tables)
            return std::move(tables.value());
        StoreFailure::tell(state, tables.error(), QStringLiteral("NOTE"), nullptr);
        return nullptr;
    }

    // The screen's Exit: releases the tables (ScreenTables::release), telling each failure.
    static void closing(screens::RunState& state, store::ScreenTables& tables)
    {
        for (const StoreError& failure : tables.release())
            StoreFailure::tell(state, failure, QStringLiteral("NOTE"), nullptr);
    }
};

} // namespace pu::store::ui
