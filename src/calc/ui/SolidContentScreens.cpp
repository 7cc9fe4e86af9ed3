#include "SolidContentScreens.h"

#include "SolidContentFileScreen.h"

#include "screens/CalculatorRegistry.h"
#include "screens/RunState.h"
#include "store/ui/TableOpening.h"

namespace pu::calc::ui {

using screens::CalculatorRegistry;
using screens::RunState;
using store::DbfTable;
using store::SolidContentTable;
using store::ui::TableOpening;

namespace {

std::unique_ptr<QDialog> make(RunState& state, ProductKind kind, QWidget* parent)
{
    auto table = TableOpening::opened(
        state, SolidContentTable::open(state.workFolder(), kind.product(), DbfTable::Access::Exclusive));
    if (!table)
        return nullptr;
    auto file = std::make_unique<SolidContentFile>(std::move(table));
    return std::make_unique<SolidContentFileScreen>(state, kind, std::move(file), parent);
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
