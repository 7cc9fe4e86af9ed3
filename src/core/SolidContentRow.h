#pragma once

#include "Figure.h"

namespace pu::core {

// One solid content of a single-product calculation: a row of the working cursor of the
// PU resin OH and PU curing agent NCO calculators and of their tables t01 and t02.
// An OH calculation uses ohvalue, oh and ohew; an NCO calculation nco and ncoew.
struct SolidContentRow
{
    int mode = 0; // the kind of figure entered last; 0 none yet
    Figure sc;    // solid content in percent, 0 to 100, two decimals
    Figure ohvalue;
    Figure oh;
    Figure ohew;
    Figure nco;
    Figure ncoew;
    bool infsw = false;  // no OH (NCO) groups: the equivalent weight shows "INF"
    bool initsw = false; // nothing entered yet: zeros show blank

    bool operator==(const SolidContentRow&) const = default;
};

} // namespace pu::core
