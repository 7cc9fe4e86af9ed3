#pragma once

#include "ComponentRow.h"
#include "Figure.h"

#include <QString>

namespace pu::core {

// A row of the ratio reports' cursors print and newPrint: the rows of both blends with
// their sides' totals, the formula texts and the weight-ratio factor.
struct PrintRow
{
    QString savename;
    static constexpr int paintSide = 1;       // mode of a resin row
    static constexpr int curingAgentSide = 2; // mode of a curing agent row

    int mode = paintSide;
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

    // The row as a row of its blend's grid.
    ComponentRow component() const
    {
        ComponentRow row;
        row.desc = desc;
        row.quantity = quantity;
        row.ohvalue = ohvalue;
        row.oh = oh;
        row.ohew = ohew;
        row.nco = nco;
        row.ncoew = ncoew;
        row.infsw = infsw;
        row.initsw = mode == paintSide ? initsw1 : initsw2;
        row.appmode = appmode;
        return row;
    }

    bool operator==(const PrintRow&) const = default;
};

} // namespace pu::core
