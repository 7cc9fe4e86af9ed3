#pragma once

#include "store/StoreError.h"

#include <QString>

class QWidget;

namespace pu::screens {
class RunState;
} // namespace pu::screens

namespace pu::store::ui {

// How a screen tells a failure of its saved calculations: a lost connection to the server
// that keeps them by the connection-lost rule (told once, the run ends, the calculator under
// `screen` closes), anything else in a message with `title`.
class StoreFailure
{
public:
    // Whether the connection was lost: the caller does nothing more.
    static bool tell(screens::RunState& state, const store::StoreError& error, const QString& title, QWidget* screen);
};

} // namespace pu::store::ui
