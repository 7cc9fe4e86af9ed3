#pragma once

#include "ratio/ErRange.h"

#include <QString>

#include <vector>

class QChart;

namespace pu::ratio::ui {

// The chart of an ER window: the weight ratio (1 / x : 1) and, when the gravities are known,
// the volume ratio against ER, with the workspace's ER marked on each. The figures are drawn
// as doubles converted from the exact ones; nothing is computed from the drawing.
class ErChart
{
public:
    struct Titles
    {
        QString weightRatio;
        QString volumeRatio;
        QString current;
        QString erAxis;
        QString ratioAxis;
    };

    // A new chart (the caller owns it) of `points`, `currentEr` marked where the window holds it.
    static QChart* build(const std::vector<ErRange::Point>& points, const core::Figure& currentEr,
                         const Titles& titles);
    // A figure as a chart draws it.
    static double drawn(const core::Figure& value);
};

} // namespace pu::ratio::ui
