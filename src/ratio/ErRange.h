#pragma once

#include "HandOver.h"
#include "VolumeRatio.h"

#include "core/Figure.h"

#include <optional>
#include <vector>

namespace pu::ratio {

// The ratios over a window of ER, from a start to an end in steps, each worked out as the
// result screens work out theirs for that ER: x as newPrint holds it, the weight ratio 1 / x
// as the weight-ratio screen shows it, the curing agent per 100 of paint (100 x x) and, with
// the specific gravities, the volume ratio as the volume-ratio screen shows it. The volume
// ratio needs no server call: the screen's own box is worked out on the desktop.
class ErRange
{
public:
    // More points than this are refused: a table no one reads and a chart no one can tell apart.
    static constexpr int maxPoints = 400;

    struct Window
    {
        core::Figure start;
        core::Figure end;
        core::Figure step;
    };
    enum class Refusal {
        StartNotPositive, // ER must be greater than 0
        EndBeforeStart,
        StepNotPositive,
        TooManyPoints, // more than maxPoints
    };

    struct Point
    {
        core::Figure er;
        core::Figure x;                          // paint : curing agent = 1 : x by weight
        core::Figure weightRatio;                // 1 / x rounded, paint : curing agent = weightRatio : 1; 0 when x is 0
        core::Figure perHundred;                 // curing agent per 100 of paint by weight: 100 x x
        std::optional<core::Figure> volumeRatio; // only with the gravities

        bool operator==(const Point&) const = default;
    };
    struct Result
    {
        std::vector<Point> points;
        std::optional<Refusal> refusal;
    };

    // The window as the ER window opens: 0.90 to 1.20 in steps of 0.05.
    static Window opening();
    // How many ER the window holds (start, start + step, ... up to end); 0 for a refused window.
    static long long count(const Window& window);
    static std::optional<Refusal> check(const Window& window);

    // Every point of the window for the workspace's blends (the ratio must be computable: the
    // caller offers the window only then). `gravities` only when the volume path has them.
    static Result over(const HandOver& handOver, const Window& window, const std::optional<Gravities>& gravities);
    // One point, as the result screens give it for `er` (their whole calculation at that ER;
    // over() gives the same points without building newPrint for each).
    static Point at(const HandOver& handOver, const core::Figure& er, const std::optional<Gravities>& gravities);
};

} // namespace pu::ratio
