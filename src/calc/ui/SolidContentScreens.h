#pragma once

#include <QDialog>

#include <memory>

namespace pu::screens {
class CalculatorRegistry;
class RunState;
} // namespace pu::screens

namespace pu::calc::ui {

// Makes the screens of the menu's items 101 (pu_oh) and 102 (pu_nco) over their tables in the
// working folder, opened exclusively. A table that cannot be opened is told to the user and
// gives no screen.
class SolidContentScreens
{
public:
    static std::unique_ptr<QDialog> resin(screens::RunState& state, QWidget* parent);
    static std::unique_ptr<QDialog> curingAgent(screens::RunState& state, QWidget* parent);
    // Puts both screens under their menu items.
    static void addTo(screens::CalculatorRegistry& calculators);
};

} // namespace pu::calc::ui
