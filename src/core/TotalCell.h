#pragma once

#include "core/Figure.h"

namespace pu::core {

// One total box as a screen shows it: a number, the text "INF" (an equivalent weight whose
// base is 0) or nothing (no row with a quantity, or a row not entered yet).
struct TotalCell
{
    enum class Kind { Blank, Number, Inf };

    Kind kind = Kind::Blank;
    Figure value; // meaningful for Kind::Number only

    static TotalCell blank() { return {}; }
    static TotalCell number(const Figure& value) { return {Kind::Number, value}; }
    static TotalCell inf() { return {Kind::Inf, Figure()}; }

    bool isNumber() const { return kind == Kind::Number; }
    // The box as a figure: its number, 0 for "INF" and for an empty box.
    Figure numberOrZero() const { return isNumber() ? value : Figure(); }
    // How a report is told the box's content (ccc, ccc1, ccc2): 1 a number, 2 blank, 3 "INF".
    int displayCode() const { return kind == Kind::Number ? 1 : kind == Kind::Blank ? 2 : 3; }
    bool operator==(const TotalCell&) const = default;
};

} // namespace pu::core
