#pragma once

#include "Figure.h"

#include <QString>

namespace pu::core {

// One component of a blend: a row of the mixture calculators' working cursors and of the
// tables t03, t04 and t05. A resin blend uses ohvalue, oh and ohew; a curing agent blend
// nco and ncoew.
struct ComponentRow
{
    QString desc; // description, unique within the blend (40 characters at most)
    int mode = 0; // 0 quantity, then the kind of figure of the last commit
    Figure quantity;
    Figure ohvalue;
    Figure oh;
    Figure ohew;
    Figure nco;
    Figure ncoew;
    bool infsw = false;
    bool initsw = false;
    bool quantitysw = false; // kept by the working cursors only, never stored
    int appmode = 0;         // 0 a component the user added, 1 a suggested-thinner row

    bool operator==(const ComponentRow&) const = default;
};

} // namespace pu::core
