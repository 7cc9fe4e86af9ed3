#pragma once

#include "RatioWorkspace.h"

#include <QDialog>

#include <memory>

namespace pu::screens {
class CalculatorRegistry;
} // namespace pu::screens

namespace pu::ratio::ui {

// Makes the ratio workspace of the menu's item 105 over its tables in the working folder. A
// table that cannot be opened (another running copy holds t03, t04 or t05) is told to the
// user, naming it, and gives no screen: the menu stays.
class RatioWorkspaces
{
public:
    static std::unique_ptr<QDialog> make(screens::RunState& state, RatioWorkspace::Results results, QWidget* parent);
    // The ratio results of the program: Calculate opens the chooser mix_1 of the run.
    static RatioWorkspace::Results results(screens::RunState& state);
    // Puts the workspace under its menu item 105, its Calculate opening the ratio results
    // (the chooser mix_1).
    static void addTo(screens::CalculatorRegistry& calculators);
};

} // namespace pu::ratio::ui
