#pragma once

#include "SavedCalculationManager.h"
#include "StoreFailure.h"

#include "screens/RunState.h"

#include <optional>
#include <utility>

namespace pu::store::ui {

// Load's first steps on every calculator: the manager of `table` chooses a save name of
// `saved` (SavedSingleProducts, SavedMixtures or SavedWorkspaces), then its calculation is
// read. Nothing when the user left the manager or the calculation could not be read; a
// failed read is told (StoreFailure).
class LoadSteps
{
public:
    template <class Saved>
    static auto load(screens::RunState& state, LocalTable table, Saved& saved, QWidget* parent)
        -> std::optional<std::pair<QString, typename decltype(saved.load(QString()))::value_type>>
    {
        const std::optional<QString> name = SavedCalculationManager::choose(state, table, saved, parent);
        if (!name)
            return std::nullopt;
        auto calculation = saved.load(*name);
        if (!calculation) {
            StoreFailure::tell(state, calculation.error(), QStringLiteral("NOTE"), parent);
            return std::nullopt;
        }
        return std::pair{*name, std::move(calculation.value())};
    }
};

} // namespace pu::store::ui
