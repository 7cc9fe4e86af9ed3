#pragma once

#include "core/Figure.h"

namespace pu::ratio {

// The volumes of a volume ratio: of the paint side and of the curing agent side that goes with
// it, and their ratio, paint : curing agent = ratio : 1.
struct Volumes
{
    core::Figure paint;       // aa
    core::Figure curingAgent; // bb
    core::Figure ratio;       // cc: paint / curingAgent

    bool operator==(const Volumes&) const = default;
};

} // namespace pu::ratio
