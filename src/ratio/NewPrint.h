#pragma once

#include "core/Figure.h"
#include "core/PrintRow.h"

#include <QString>

#include <vector>

namespace pu::ratio {

// newPrint for the original ratio, with the values worked out beside the rows.
struct OriginalPrint
{
    std::vector<core::PrintRow> rows;
    QString paintName;           // proname1: proname of the first paint-side row; blank without one
    QString curingAgentName;     // proname2: proname of the first curing-agent-side row
    core::Figure paintOhValue;   // OH1: the paint side's total OH value that x is worked out from
    core::Figure curingAgentNco; // tnco: the curing agent side's total NCO %; 0 without its rows
    core::Figure weightFactor;   // x: paint : curing agent = 1 : x by weight, as every row holds it
};

// newPrint rebuilt for a wanted new ratio, with the suggested thinner on one side and both
// sides' totals worked out from the rows.
struct NewRatioPrint
{
    std::vector<core::PrintRow> rows;
    core::Figure paintOhValue;   // OH': the paint side's total OH value
    core::Figure curingAgentNco; // NCO': the curing agent side's total NCO %
};

// The report cursor newPrint built from print: the rows of both sides in print's order, each
// side's totals on every row of that side, the formula texts and x on every row. A side's
// totals count only its rows whose quantity is not 0; with exactly one such row they are that
// row's own figures. Every rounding is to 4 decimals, halves away from zero.
class NewPrint
{
public:
    // The original ratio's rows (perprocess). The paint side's total OH value (OH1) is the
    // workspace's (the tohvalue of the last paint row with a quantity); the curing agent's
    // total NCO % (TNCO) is the quantity-weighted mean of its rows. p1 := ER formula,
    // p2 := "paint : curing agent", x := ER x (4200 / 56100) x OH1 / TNCO, 0 when TNCO is 0.
    static OriginalPrint forOriginalRatio(const std::vector<core::PrintRow>& print, const core::Figure& er);

    // The rows of a new ratio: print's paint rows, a paint-side thinner row when `wanted` is
    // above `current` and `current` is not 0, print's curing agent rows, a curing-agent-side
    // thinner row when `wanted` is above 0 and below `current`; then both sides' totals from
    // the rows (the paint side's OH value too, as a quantity-weighted mean). p1, p2 and x are
    // left as print holds them.
    static NewRatioPrint forNewRatio(const std::vector<core::PrintRow>& print, const core::Figure& wanted,
                                     const core::Figure& current, const core::Figure& thinner);

    // The ER formula text p1: "1.0000 * [(4200/56100)*100.0000]=10.0000 * X", with 16 blanks
    // for an OH value of 0 and 14 for an NCO % of 0.
    static QString formula(const core::Figure& er, const core::Figure& oh, const core::Figure& nco);
    // ER x (4200 / 56100) x OH / NCO rounded, 0 when NCO is 0.
    static core::Figure factor(const core::Figure& er, const core::Figure& oh, const core::Figure& nco);
    // The first row of a side (PrintRow::paintSide, PrintRow::curingAgentSide), or nullptr.
    static const core::PrintRow* first(const std::vector<core::PrintRow>& rows, int mode);
    // The sum of the quantities of a side's rows.
    static core::Figure sideQuantity(const std::vector<core::PrintRow>& rows, int mode);
    // The product name of a side's first row without blanks around it; blank without such a row.
    static QString sideName(const std::vector<core::PrintRow>& rows, int mode);
};

} // namespace pu::ratio
