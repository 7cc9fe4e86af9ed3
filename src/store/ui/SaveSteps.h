#pragma once

#include "store/StoreResult.h"

#include <QString>

#include <functional>

class QWidget;

namespace pu::screens {
class RunState;
} // namespace pu::screens
namespace pu::store {
class SavedNames;
} // namespace pu::store

namespace pu::store::ui {

// The steps of a screen's Save: a blank name is refused with the screen's own message
// (title "note"), an existing name (asked of `saved`) is replaced only after the question, a
// failure is told (StoreFailure), and success is confirmed with "Save Successfully !" (title "ok").
class SaveSteps
{
public:
    // Writes the screen's calculation into `saved` under the name.
    using Write = std::function<StoreStatus(const QString& name)>;

    // Whether the calculation was saved under `name`.
    static bool save(screens::RunState& state, const QString& name, const QString& blankMessage,
                     const store::SavedNames& saved, const Write& write, QWidget* parent);
};

} // namespace pu::store::ui
