#pragma once

#include "Figure.h"

#include <QString>

namespace pu::core {

// A row of the ratio reports' cursors print and newPrint: the rows of both blends with
// their sides' totals, the formula texts and the weight-ratio factor.
struct PrintRow
{
    QString savename;
    int mode = 1; // 1 a paint-side (resin) row, 2 a curing-agent-side row
    QString proname;
    QString desc;
    Figure quantity;
    Figure ohvalue;
    Figure oh;
    Figure ohew;
    Figure nco;
    Figure ncoew;
    Figure tquantity;
    Figure tohvalue;
    Figure toh;
    Figure tohew;
    Figure tnco;
    Figure tncoew;
    QString p1; // the ER formula text
    QString p2; // the ratio's names text
    Figure x;   // paint : curing agent = 1 : x, by weight
    bool infsw = false;
    bool initsw1 = false;
    bool initsw2 = false;
    int appmode = 0;

    bool operator==(const PrintRow&) const = default;
};

} // namespace pu::core
