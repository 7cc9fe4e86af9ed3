/*
 * Sends a store error either to the prompter or to the run's connection-lost handling.
 */
#include "StoreFailure.h"

#include "screens/RunState.h"

#include <QWidget>

namespace pu::store::ui {

bool StoreFailure::tell(screens::RunState& state, const store::StoreError& error, const QString& title, QWidget* screen)
{
    if (!error.connectionLost()) {
        state.prompter().message(title, error.describe());
        return false;
    }
    // TableOpening passes a null screen, so window() is called only behind this check.
    state.connectionLost(screen ? screen->window() : nullptr);
    return true;
}

} // namespace pu::store::ui
