#pragma once

#include "SavedCalculationManager.h"

#include "screens/RunState.h"

#include <optional>
#include <utility>

namespace pu::store::ui {

// Load's first steps on every calculator: the manager of `table` chooses a save name, then
// `read(name)` reads its rows (a StoreResult). Nothing when the user left the manager or the
// rows could not be read; a failed read is told to the user.
class LoadSteps
{
public:
    template <class Read>
    static auto load(screens::RunState& state, LocalTable table, SavedNames& names, Read read, QWidget* parent)
        -> std::optional<std::pair<QString, typename decltype(read(QString()))::value_type>>
    {
        const std::optional<QString> name = SavedCalculationManager::choose(state, table, names, parent);
        if (!name)
            return std::nullopt;
        auto rows = read(*name);
        if (!rows) {
            state.prompter().message(QStringLiteral("NOTE"), rows.error().describe());
            return std::nullopt;
        }
        return std::pair{*name, std::move(rows.value())};
    }
};

} // namespace pu::store::ui
