/*
 * Looks up a menu item's factory and runs it; an unknown item or empty factory gives null.
 */
#include "CalculatorRegistry.h"

namespace pu::screens {

std::unique_ptr<QDialog> CalculatorRegistry::make(int item, RunState& state, QWidget* parent) const
{
    const auto found = m_factories.find(item);
    if (found == m_factories.end() || !found->second)
        return nullptr;
    return found->second(state, parent);
}

} // namespace pu::screens
