/*
 * Opens the table of one product and builds its screen on it, by one shared path for both
 * products; only the ProductKind differs. The registry receives function pointers, so registering
 * the screens opens no table.
 */
#include "SolidContentScreens.h"

#include "SolidContentScreen.h"

#include "screens/CalculatorRegistry.h"
#include "screens/RunState.h"
#include "store/OpenTables.h"
#include "store/ui/TableOpening.h"

namespace pu::calc::ui {

using screens::CalculatorRegistry;
using screens::RunState;
using store::DbfTable;
using store::OpenTables;
using store::ui::TableOpening;

namespace {

std::unique_ptr<QDialog> make(RunState& state, ProductKind kind, QWidget* parent)
{
    auto tables = TableOpening::opened(
        state,
        OpenTables::open(state.workFolder(),
                         {{store::solidContentTable(kind.product()), DbfTable::Access::Exclusive}}));
    // Null tells the caller that there is no screen. The screen's constructor dereferences the
    // tables unchecked, so it must not be reached without them.
    if (!tables)
        return nullptr;
    return std::make_unique<SolidContentScreen>(state, kind, std::move(tables), parent);
}

} // namespace

std::unique_ptr<QDialog> SolidContentScreens::resin(RunState& state, QWidget* parent)
{
    return make(state, ProductKind::resin(), parent);
}

std::unique_ptr<QDialog> SolidContentScreens::curingAgent(RunState& state, QWidget* parent)
{
    return make(state, ProductKind::curingAgent(), parent);
}

void SolidContentScreens::addTo(CalculatorRegistry& calculators)
{
    calculators.add(101, &SolidContentScreens::resin);
    calculators.add(102, &SolidContentScreens::curingAgent);
}

} // namespace pu::calc::ui
