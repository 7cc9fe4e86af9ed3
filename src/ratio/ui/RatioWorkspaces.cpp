/*
 * Opens the five tables, builds the workspace over them and registers this as a calculator.
 * addTo() stores a function that runs make() with results(), so tables are opened anew each time
 * the item is chosen, and the chooser runs only when the workspace calls the function it was
 * given.
 */
#include "RatioWorkspaces.h"

#include "RatioChooser.h"

#include "screens/CalculatorRegistry.h"
#include "screens/RunState.h"
#include "store/OpenTables.h"
#include "store/ui/TableOpening.h"

namespace pu::ratio::ui {

using screens::CalculatorRegistry;
using screens::RunState;
using store::DbfTable;
using store::LocalTable;
using store::OpenTables;
using store::ui::TableOpening;

std::unique_ptr<QDialog> RatioWorkspaces::make(RunState& state, RatioWorkspace::Results results, QWidget* parent)
{
    // Exit compacts the tables opened exclusively: t03, t04 and t05, in that order.
    constexpr auto shared = DbfTable::Access::Shared;
    constexpr auto exclusive = DbfTable::Access::Exclusive;
    auto tables = TableOpening::opened(state,
                                       OpenTables::open(state.workFolder(),
                                                        {{LocalTable::T01, shared},
                                                         {LocalTable::T02, shared},
                                                         {LocalTable::T03, exclusive},
                                                         {LocalTable::T04, exclusive},
                                                         {LocalTable::T05, exclusive}}));
    // Without all its tables there is no screen: the caller gets null and must test for it.
    if (!tables)
        return nullptr;
    // The screen takes over the tables, so they live as long as it does.
    return std::make_unique<RatioWorkspace>(state, std::move(tables), std::move(results), parent);
}

RatioWorkspace::Results RatioWorkspaces::results(RunState& state)
{
    // Keeps a pointer to the run, not a copy, so the run must outlive the returned function.
    return [run = &state](const HandOver& handOver, server::Converter& converter, QWidget* workspace) {
        return RatioChooser::run(*run, handOver, converter, workspace);
    };
}

void RatioWorkspaces::addTo(CalculatorRegistry& calculators)
{
    calculators.add(105, [](RunState& state, QWidget* parent) { return make(state, results(state), parent); });
}

} // namespace pu::ratio::ui
