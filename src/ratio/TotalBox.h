#pragma once

#include "core/Figure.h"

namespace pu::ratio {

// One total box of a workspace page as it stands when Calculate is pressed: a number, the
// text "INF" (an equivalent weight whose base is 0) or nothing (no row with a quantity, or a
// row not entered yet).
struct TotalBox
{
    enum class Kind { Blank, Number, Inf };

    Kind kind = Kind::Blank;
    core::Figure value; // meaningful for Kind::Number only

    static TotalBox blank() { return {}; }
    static TotalBox number(const core::Figure& value) { return {Kind::Number, value}; }
    static TotalBox inf() { return {Kind::Inf, core::Figure()}; }

    bool isNumber() const { return kind == Kind::Number; }
    // The box as a figure: its number, 0 for "INF" and for an empty box.
    core::Figure numberOrZero() const { return isNumber() ? value : core::Figure(); }
    // How a report shows the box (ccc, ccc1, ccc2): 1 a number, 2 blank, 3 other text ("INF").
    int displayCode() const { return kind == Kind::Number ? 1 : kind == Kind::Blank ? 2 : 3; }

    bool operator==(const TotalBox&) const = default;
};

} // namespace pu::ratio
