#pragma once

#include "TotalCell.h"

#include "core/Figure.h"

#include <QString>

namespace pu::reports {

// How a figure column of a screen's grid shows a value, and the same for a total box.
struct FigureCell
{
    enum class Blank {
        Never,       // always the masked value
        WhenInitial, // blank when zero while the row is in its initial state
        WhenZero,    // blank when zero
    };

    QString mask; // "99,999.9999"
    Blank blank = Blank::Never;
    bool percent = false;      // followed by "%", also when blank
    bool infWhenInfsw = false; // "INF" in place of the value on rows without OH / NCO

    QString text(const core::Figure& value, bool initial = false, bool infsw = false) const;
    QString text(const TotalCell& total) const;
};

} // namespace pu::reports
