#pragma once

#include "server/LibraryContent.h"
#include "server/LibraryEntry.h"

class QWidget;

namespace pu::screens {
class RunState;
} // namespace pu::screens
namespace pu::store {
class ScreenTables;
} // namespace pu::store

namespace pu::store::ui {

// Take: a published version into the local table of its kind, under a save name the user
// confirms (the version's name offered), through the steps of Save (SaveSteps: the blank name,
// the replace question, the failure, the confirmation). The calling screen's tables are used
// when they hold the kind; any other table is opened shared for the take and released after.
class LibraryTake
{
public:
    // Whether the version was saved locally.
    static bool take(screens::RunState& state, const server::LibraryEntry& entry, const server::LibraryContent& content,
                     store::ScreenTables* tables, QWidget* parent);
};

} // namespace pu::store::ui
