#pragma once

#include "store/StoreResult.h"

#include <QString>

#include <functional>

class QWidget;

namespace pu::screens {
class RunState;
} // namespace pu::screens

namespace pu::store::ui {

// The steps of a screen's Save: a blank name is refused with the screen's own message
// (title "note"), an existing name is replaced only after the question, a failure of the
// table is told, and success is confirmed with "Save Successfully !" (title "ok").
class SaveSteps
{
public:
    struct Table
    {
        std::function<store::StoreResult<bool>(const QString& name)> exists;
        std::function<store::StoreStatus(const QString& name)> replace;
    };

    // Whether the rows were saved under `name`.
    static bool save(screens::RunState& state, const QString& name, const QString& blankMessage, const Table& table,
                     QWidget* parent);
};

} // namespace pu::store::ui
