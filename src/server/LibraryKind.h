#pragma once

#include "core/Product.h"

namespace pu::server {

// What a published calculation is: the same five kinds as the local tables keep, numbered as
// they are (1 single resins ... 5 ratio workspaces). The number is what the servers store.
enum class LibraryKind { Resin = 1, CuringAgent, ResinBlend, CuringAgentBlend, Workspace };

constexpr int kindNumber(LibraryKind kind) { return static_cast<int>(kind); }
constexpr bool validKindNumber(int number) { return number >= 1 && number <= 5; }
constexpr LibraryKind singleKind(core::Product product)
{
    return product == core::Product::Resin ? LibraryKind::Resin : LibraryKind::CuringAgent;
}
constexpr LibraryKind blendKind(core::Product product)
{
    return product == core::Product::Resin ? LibraryKind::ResinBlend : LibraryKind::CuringAgentBlend;
}
constexpr bool isSingle(LibraryKind kind) { return kind == LibraryKind::Resin || kind == LibraryKind::CuringAgent; }

} // namespace pu::server
