/*
 * Describes the columns of the calculator grids, each with its heading, field and display cell,
 * and the cells of their totals. A resin gets three OH columns, the other product two NCO ones.
 * figure and weight build the shared cells, and totalBounds takes its masks from totalCell, so
 * that limits and display stay in step.
 */
#include "core/GridColumns.h"

#include "core/Masks.h"

namespace pu::core {

namespace {

// Built at program start, so no static initializer of another file may ask for a cell that uses
// it: it might still be empty.
const QString value = masks::figure.toString();

FigureCell figure(bool percent, FigureCell::Blank blank = FigureCell::Blank::WhenInitial)
{
    return {value, blank, percent, false, {}};
}

// FigureCell tests infsw before the blank rule, so a zero weight shows "INF" on such a row and
// blank elsewhere.
FigureCell weight(const QString& mask) { return {mask, FigureCell::Blank::WhenZero, false, true, {}}; }

} // namespace

FigureCell GridColumns::solidContentCell(Product product)
{
    return {product == Product::Resin ? masks::solidContent.toString() : masks::curingAgentSolidContent.toString(),
            FigureCell::Blank::Never,
            true,
            false,
            {}};
}

std::vector<FigureColumn> GridColumns::solidContent(Product product)
{
    if (product == Product::Resin)
        return {{QStringLiteral("OH Value (mg/g)"), FigureField::OhValue, figure(false)},
                {QStringLiteral("OH %"), FigureField::Oh, figure(true)},
                {QStringLiteral("OH(EW)"), FigureField::OhEw, weight(masks::weight.toString())}};
    return {{QStringLiteral("NCO %"), FigureField::Nco, figure(true)},
            {QStringLiteral("NCO(EW)"), FigureField::NcoEw, weight(masks::narrowWeight.toString())}};
}

FigureCell GridColumns::quantityCell() { return {value, FigureCell::Blank::Never, false, false, {}}; }

std::vector<FigureColumn> GridColumns::mixture(Product product, MixtureGrid grid)
{
    FigureCell ew = weight(masks::weight.toString());
    if (grid == MixtureGrid::WorkspacePage) {
        // Seven integer digits, widened to the blend tables' eight for a blend that needs them.
        ew.wideMask = ew.mask;
        // The wide mask must be saved before this line replaces it.
        ew.mask = masks::narrowWeight.toString();
    }
    if (product == Product::Resin)
        return {{QStringLiteral("OH Value (mg/g)"), FigureField::OhValue, figure(false)},
                {QStringLiteral("OH %"), FigureField::Oh, figure(true)},
                {QStringLiteral("OH(EW)"), FigureField::OhEw, ew}};
    return {{QStringLiteral("NCO %"), FigureField::Nco, figure(true)},
            {QStringLiteral("NCO(EW)"), FigureField::NcoEw, ew}};
}

// `own` matters for the two weights only.
FigureCell GridColumns::totalCell(FigureField field, bool own)
{
    switch (field) {
    case FigureField::OhEw:
    case FigureField::NcoEw:
        return {
            own ? masks::totalWeight.toString() : masks::weight.toString(), FigureCell::Blank::Never, false, false, {}};
    case FigureField::Oh:
    case FigureField::Nco: return {value, FigureCell::Blank::Never, true, false, {}};
    case FigureField::Quantity:
    case FigureField::OhValue: break;
    }
    return {value, FigureCell::Blank::Never, false, false, {}};
}

const MaskBounds& GridColumns::totalBounds(FigureField field, bool own)
{
    // Built once, at the first call, so the references returned stay valid. Quantity stands for
    // every field but the two weights, as totalCell gives all of them the same mask.
    static const MaskBounds figure(totalCell(FigureField::Quantity).mask);
    static const MaskBounds ownWeight(totalCell(FigureField::OhEw, true).mask);
    static const MaskBounds weighted(totalCell(FigureField::OhEw, false).mask);
    if (field != FigureField::OhEw && field != FigureField::NcoEw)
        return figure;
    return own ? ownWeight : weighted;
}

} // namespace pu::core
