#pragma once

#include "screens/RunState.h"
#include "store/StoreResult.h"

#include <memory>

namespace pu::store::ui {

// A screen's tables as it opens: a table that cannot be opened (missing rights, another
// running copy holding it) is told to the user, naming it, and the screen does not open.
class TableOpening
{
public:
    // The opened table, or null once the user was told why not.
    template <class Table>
    static std::unique_ptr<Table> opened(screens::RunState& state, StoreResult<std::unique_ptr<Table>> table)
    {
        if (table)
            return std::move(table.value());
        state.prompter().message(QStringLiteral("NOTE"), table.error().describe());
        return nullptr;
    }
};

} // namespace pu::store::ui
