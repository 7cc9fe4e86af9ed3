#pragma once

#include <QDialog>

#include <functional>
#include <map>
#include <memory>

namespace pu::screens {

class RunState;

// The calculators that the main menu opens, by item number (101 to 105). Filled once at
// start-up; an item without a factory opens nothing.
class CalculatorRegistry
{
public:
    // Makes the calculator's screen for the run; the menu shows it modal and maximised.
    using Factory = std::function<std::unique_ptr<QDialog>(RunState& state, QWidget* parent)>;

    void add(int item, Factory factory) { m_factories[item] = std::move(factory); }
    // The item's screen, or null when no calculator is registered for it.
    std::unique_ptr<QDialog> make(int item, RunState& state, QWidget* parent) const;

private:
    std::map<int, Factory> m_factories;
};

} // namespace pu::screens
