#pragma once

#include "core/Product.h"

namespace pu::store {

// The five local tables of saved calculations, t01.dbf to t05.dbf: single resins, single
// curing agents, resin mixtures, curing agent mixtures and ratio workspaces.
enum class LocalTable { T01 = 1, T02, T03, T04, T05 };

// 1 for t01 ... 5 for t05.
constexpr int tableNumber(LocalTable table) { return static_cast<int>(table); }
// t01 for a resin, t02 for a curing agent.
constexpr LocalTable solidContentTable(core::Product product)
{
    return product == core::Product::Resin ? LocalTable::T01 : LocalTable::T02;
}
// t03 for resin blends, t04 for curing agent blends.
constexpr LocalTable mixtureTable(core::Product product)
{
    return product == core::Product::Resin ? LocalTable::T03 : LocalTable::T04;
}

} // namespace pu::store
