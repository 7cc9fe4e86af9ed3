#include "MixtureScreens.h"

#include "MixtureScreen.h"

#include "screens/CalculatorRegistry.h"
#include "screens/RunState.h"
#include "store/MixtureTable.h"
#include "store/SolidContentTable.h"
#include "store/ui/TableOpening.h"

namespace pu::calc::ui {

using screens::CalculatorRegistry;
using screens::RunState;
using store::DbfTable;
using store::MixtureTable;
using store::SolidContentTable;
using store::ui::TableOpening;

namespace {

std::unique_ptr<QDialog> make(RunState& state, ProductKind kind, QWidget* parent)
{
    MixtureScreen::OwnTables tables;
    if (!(tables.mixtures = TableOpening::opened(
              state, MixtureTable::open(state.workFolder(), kind.product(), DbfTable::Access::Shared))))
        return nullptr;
    if (!(tables.singles = TableOpening::opened(
              state, SolidContentTable::open(state.workFolder(), kind.product(), DbfTable::Access::Shared))))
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
