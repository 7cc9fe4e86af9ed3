#pragma once

#include "core/Figure.h"

namespace pu::core {

// One total box as a screen shows it: a number, the text "INF" or nothing.
struct TotalCell
{
    enum class Kind { Blank, Number, Inf };

    Kind kind = Kind::Blank;
    Figure value; // meaningful for Kind::Number only

    static TotalCell blank() { return {}; }
    static TotalCell number(const Figure& value) { return {Kind::Number, value}; }
    static TotalCell inf() { return {Kind::Inf, Figure()}; }

    bool isNumber() const { return kind == Kind::Number; }
    bool operator==(const TotalCell&) const = default;
};

} // namespace pu::core
