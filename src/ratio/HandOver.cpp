/*
 * Freezes the workspace into the rows and totals that the ratio results start from. An ER that is
 * not positive stops it before anything is copied. Otherwise the rows of both blends go into one
 * list, told apart by their mode, and the total boxes are copied beside it.
 */
#include "HandOver.h"

#include "RatioTexts.h"

namespace pu::ratio {

using core::ComponentRow;
using core::Figure;
using core::PrintRow;

namespace {

// A name of blanks only counts as empty and gets the fallback.
QString nameOr(const QString& typed, const QString& fallback)
{
    const QString name = typed.trimmed();
    return name.isEmpty() ? fallback : name;
}

PrintRow printRow(const WorkspaceInput& w, const ComponentRow& row, int mode, const QString& proname)
{
    PrintRow p;
    p.savename = w.savename;
    p.mode = mode;
    p.proname = proname;
    p.desc = row.desc;
    p.quantity = row.quantity;
    p.infsw = row.infsw;
    p.appmode = row.appmode;
    // Only the row's own side is filled; the other side's figures keep their defaults. The totals
    // become plain numbers here, so "INF" and an empty box both turn into 0. The difference
    // survives only in the HandOver's own total boxes, which computable() reads.
    if (mode == PrintRow::paintSide) {
        p.ohvalue = row.ohvalue;
        p.oh = row.oh;
        p.ohew = row.ohew;
        p.tohvalue = w.tohvalue.numberOrZero();
        p.toh = w.toh.numberOrZero();
        p.tohew = w.tohew.numberOrZero();
        p.initsw1 = row.initsw;
    } else {
        p.nco = row.nco;
        p.ncoew = row.ncoew;
        p.initsw2 = row.initsw;
    }
    return p;
}

} // namespace

std::optional<HandOver> HandOver::fromWorkspace(const WorkspaceInput& w)
{
    if (w.er <= Figure())
        return std::nullopt;
    HandOver h;
    h.er = w.er;
    h.proname1 = nameOr(w.paintName, RatioTexts::paintName());
    h.proname2 = nameOr(w.curingAgentName, RatioTexts::curingAgentName());
    h.print.reserve(w.paintRows.size() + w.curingAgentRows.size());
    // Paint rows go in before curing agent rows, each blend in its workspace order.
    for (const ComponentRow& row : w.paintRows)
        h.print.push_back(printRow(w, row, PrintRow::paintSide, h.proname1));
    for (const ComponentRow& row : w.curingAgentRows)
        h.print.push_back(printRow(w, row, PrintRow::curingAgentSide, h.proname2));
    h.paintQuantity = w.paintQuantity;
    h.curingAgentQuantity = w.curingAgentQuantity;
    h.tohvalue = w.tohvalue;
    h.tnco = w.tnco;
    h.tohew = w.tohew;
    h.tncoew = w.tncoew;
    return h;
}

} // namespace pu::ratio
