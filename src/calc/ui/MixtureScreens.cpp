#include "MixtureScreens.h"

#include "MixtureScreen.h"

#include "shell/CalculatorRegistry.h"
#include "shell/RunState.h"
#include "store/MixtureTable.h"
#include "store/SolidContentTable.h"

namespace pu::calc::ui {

using shell::CalculatorRegistry;
using shell::RunState;
using store::DbfTable;
using store::MixtureTable;
using store::SolidContentTable;

namespace {

std::unique_ptr<QDialog> make(RunState& state, ProductKind kind, QWidget* parent)
{
    auto mixtures = MixtureTable::open(state.workFolder(), kind.product(), DbfTable::Access::Shared);
    if (!mixtures) {
        state.prompter().message(QStringLiteral("NOTE"), mixtures.error().describe());
        return nullptr;
    }
    auto singles = SolidContentTable::open(state.workFolder(), kind.product(), DbfTable::Access::Shared);
    if (!singles) {
        state.prompter().message(QStringLiteral("NOTE"), singles.error().describe());
        return nullptr;
    }
    return std::make_unique<MixtureScreen>(
        state, kind, MixtureScreen::OwnTables{std::move(singles.value()), std::move(mixtures.value())}, parent);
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
