/*
 * Opens the two tables a mixture screen works on and builds the screen over them. resin() and
 * curingAgent() share make() and differ only in the ProductKind they pass. addTo() registers the
 * functions themselves, so tables are opened when a screen is asked for and not at registration.
 */
#include "MixtureScreens.h"

#include "MixtureScreen.h"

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

// The product decides both tables, so the blends and the single products offered by Search belong
// to the same kind. The screen takes over the opened tables.
std::unique_ptr<QDialog> make(RunState& state, ProductKind kind, QWidget* parent)
{
    const core::Product product = kind.product();
    auto tables
        = TableOpening::opened(state,
                               OpenTables::open(state.workFolder(),
                                                {{store::mixtureTable(product), DbfTable::Access::Shared},
                                                 {store::solidContentTable(product), DbfTable::Access::Shared}}));
    // TableOpening has the run state and does the telling; callers must expect a null dialog and
    // show nothing.
    if (!tables)
        return nullptr;
    return std::make_unique<MixtureScreen>(state, kind, std::move(tables), parent);
}

} // namespace

std::unique_ptr<QDialog> MixtureScreens::resin(RunState& state, QWidget* parent)
{
    return make(state, ProductKind::resin(), parent);
}

std::unique_ptr<QDialog> MixtureScreens::curingAgent(RunState& state, QWidget* parent)
{
    return make(state, ProductKind::curingAgent(), parent);
}

void MixtureScreens::addTo(CalculatorRegistry& calculators)
{
    calculators.add(103, &MixtureScreens::resin);
    calculators.add(104, &MixtureScreens::curingAgent);
}

} // namespace pu::calc::ui
