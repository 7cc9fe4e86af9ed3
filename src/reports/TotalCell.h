#pragma once

#include "core/Figure.h"

namespace pu::reports {

// One total box as a screen shows it: a number, the text "INF" or nothing.
struct TotalCell
{
    enum class Kind { Blank, Number, Inf };

    Kind kind = Kind::Blank;
    core::Figure value; // meaningful for Kind::Number only

    static TotalCell blank() { return {}; }
    static TotalCell number(const core::Figure& value) { return {Kind::Number, value}; }
    static TotalCell inf() { return {Kind::Inf, core::Figure()}; }

    bool operator==(const TotalCell&) const = default;
};

} // namespace pu::reports
