#pragma once

#include "core/Figure.h"
#include "core/PrintRow.h"

#include <QString>

#include <vector>

namespace pu::ratio {

// newPrint as perprocess leaves it, with the values it sets beside the rows.
struct Perprocessed
{
    std::vector<core::PrintRow> rows;
    QString proname1;  // proname of the first paint-side row; blank without such a row
    QString proname2;  // proname of the first curing-agent-side row; blank without one
    core::Figure tnco; // the curing agent side's total NCO % (TNCO); 0 without curing agent rows
    core::Figure x;    // paint : curing agent = 1 : x by weight, as every row holds it
};

// newPrint rebuilt for a wanted new ratio, with the suggested thinner on one side and both
// sides' totals worked out from the rows.
struct ThinnedPrint
{
    std::vector<core::PrintRow> rows;
    core::Figure oh;  // OH', the paint side's total OH value
    core::Figure nco; // NCO', the curing agent side's total NCO %
};

// The report cursor newPrint built from print: the rows of both sides in print's order, each
// side's totals on every row of that side, the formula texts and x on every row. A side's
// totals count only its rows whose quantity is not 0; with exactly one such row they are that
// row's own figures. Every rounding is to 4 decimals, halves away from zero.
class NewPrint
{
public:
    // perprocess. The paint side's total OH value is the workspace's (the tohvalue of the
    // last paint row with a quantity); the curing agent's total NCO % is the quantity-weighted
    // mean of its rows. p1 := ER formula, p2 := "proname1 : proname2",
    // x := ER x (4200 / 56100) x OH1 / TNCO, 0 when TNCO is 0.
    static Perprocessed perprocess(const std::vector<core::PrintRow>& print, const core::Figure& er);

    // The rows of a new ratio: print's paint rows, a paint-side thinner row when `wanted` is
    // above `current` and `current` is not 0, print's curing agent rows, a curing-agent-side
    // thinner row when `wanted` is above 0 and below `current`; then both sides' totals from
    // the rows (the paint side's OH value too, as a quantity-weighted mean). p1, p2 and x are
    // left as print holds them.
    static ThinnedPrint thinned(const std::vector<core::PrintRow>& print, const core::Figure& wanted,
                                const core::Figure& current, const core::Figure& thinner);

    // The ER formula text p1: "1.0000 * [(4200/56100)*100.0000]=10.0000 * X", with 16 blanks
    // for an OH value of 0 and 14 for an NCO % of 0.
    static QString formula(const core::Figure& er, const core::Figure& oh, const core::Figure& nco);
    // ER x (4200 / 56100) x OH / NCO rounded, 0 when NCO is 0.
    static core::Figure factor(const core::Figure& er, const core::Figure& oh, const core::Figure& nco);
    // The first row of a side (PrintRow::paintSide, PrintRow::curingAgentSide), or nullptr.
    static const core::PrintRow* first(const std::vector<core::PrintRow>& rows, int mode);
    // The product name of a side's first row without blanks around it; blank without such a row.
    static QString sideName(const std::vector<core::PrintRow>& rows, int mode);
};

} // namespace pu::ratio
