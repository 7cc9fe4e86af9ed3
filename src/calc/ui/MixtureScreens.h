#pragma once

#include <QDialog>

#include <memory>

namespace pu::screens {
class CalculatorRegistry;
class RunState;
} // namespace pu::screens

namespace pu::calc::ui {

// Makes the screens of the menu's items 103 (oh) and 104 (nco) over their tables in the
// working folder (t03 with t01, t04 with t02), opened shared. A table that cannot be opened
// is told to the user and gives no screen.
class MixtureScreens
{
public:
    static std::unique_ptr<QDialog> resin(screens::RunState& state, QWidget* parent);
    static std::unique_ptr<QDialog> curingAgent(screens::RunState& state, QWidget* parent);
    // Puts both screens under their menu items.
    static void addTo(screens::CalculatorRegistry& calculators);
};

} // namespace pu::calc::ui
