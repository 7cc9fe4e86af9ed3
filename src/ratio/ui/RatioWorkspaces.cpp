#include "RatioWorkspaces.h"

#include "RatioChooser.h"

#include "screens/CalculatorRegistry.h"
#include "screens/RunState.h"
#include "store/MixtureTable.h"
#include "store/SolidContentTable.h"
#include "store/WorkspaceTable.h"
#include "store/ui/TableOpening.h"

namespace pu::ratio::ui {

using core::Product;
using screens::CalculatorRegistry;
using screens::RunState;
using store::DbfTable;
using store::MixtureTable;
using store::SolidContentTable;
using store::WorkspaceTable;
using store::ui::TableOpening;

std::unique_ptr<QDialog> RatioWorkspaces::make(RunState& state, RatioWorkspace::Results results, QWidget* parent)
{
    const QDir& folder = state.workFolder();
    RatioWorkspace::OwnTables tables;
    if (!(tables.t01
          = TableOpening::opened(state, SolidContentTable::open(folder, Product::Resin, DbfTable::Access::Shared))))
        return nullptr;
    if (!(tables.t02 = TableOpening::opened(
              state, SolidContentTable::open(folder, Product::CuringAgent, DbfTable::Access::Shared))))
        return nullptr;
    if (!(tables.t03
          = TableOpening::opened(state, MixtureTable::open(folder, Product::Resin, DbfTable::Access::Exclusive))))
        return nullptr;
    if (!(tables.t04
          = TableOpening::opened(state, MixtureTable::open(folder, Product::CuringAgent, DbfTable::Access::Exclusive))))
        return nullptr;
    if (!(tables.t05 = TableOpening::opened(state, WorkspaceTable::open(folder, DbfTable::Access::Exclusive))))
        return nullptr;
    return std::make_unique<RatioWorkspace>(state, std::move(tables), std::move(results), parent);
}

RatioWorkspace::Results RatioWorkspaces::results(RunState& state)
{
    return [run = &state](const HandOver& handOver, server::Converter& converter, QWidget* workspace) {
        return RatioChooser::run(*run, handOver, converter, workspace);
    };
}

void RatioWorkspaces::addTo(CalculatorRegistry& calculators)
{
    calculators.add(105, [](RunState& state, QWidget* parent) { return make(state, results(state), parent); });
}

} // namespace pu::ratio::ui
