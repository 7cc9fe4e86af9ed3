#pragma once

#include "Figure.h"

namespace pu::core {

// The relations between the figures of the system, exact (not rounded):
//   OH % = OH value x 1700 / 56100,  OH(EW) = 56100 / OH value,  NCO(EW) = 4200 / NCO %.
// An equivalent weight whose base is 0 has no value (the screens show "INF").
class Equivalents
{
public:
    static Figure ohPercentFromOhValue(const Figure& ohValue);
    static Figure ohValueFromOhPercent(const Figure& ohPercent);
    static std::optional<Figure> ohEwFromOhValue(const Figure& ohValue);
    static std::optional<Figure> ohValueFromOhEw(const Figure& ohEw);
    static std::optional<Figure> ohEwFromOhPercent(const Figure& ohPercent);
    static std::optional<Figure> ohPercentFromOhEw(const Figure& ohEw);
    static std::optional<Figure> ncoEwFromNcoPercent(const Figure& ncoPercent);
    static std::optional<Figure> ncoPercentFromNcoEw(const Figure& ncoEw);
};

} // namespace pu::core
