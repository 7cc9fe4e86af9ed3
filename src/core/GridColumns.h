#pragma once

#include "core/FigureCell.h"
#include "core/FigureField.h"
#include "core/MaskBounds.h"
#include "core/Product.h"

#include <QString>

#include <vector>

namespace pu::core {

// One figure column of a grid: its header (English in both languages), the figure and how
// a cell shows it.
struct FigureColumn
{
    QString header;
    FigureField field;
    FigureCell cell;
};

// The figure columns of the program's grids, for the screens and the reports alike.
class GridColumns
{
public:
    // The ratio workspace's pages show an equivalent weight with one integer digit fewer.
    enum class MixtureGrid { Screen, WorkspacePage };
    // The model role of a grid cell's text for a spreadsheet (FigureCell::plainText).
    static constexpr int PlainTextRole = Qt::UserRole + 1;

    // The single-product grid's solid content: "999.99" (" 999.99" for a curing agent), "%" after.
    static FigureCell solidContentCell(Product product);
    // The single-product grid's figures after the solid content: OH value, OH % and OH(EW), or
    // NCO % and NCO(EW). Zeros of a row in its initial state show blank.
    static std::vector<FigureColumn> solidContent(Product product);

    // A mixture grid's quantity column, "99,999.9999".
    static FigureCell quantityCell();
    // A mixture grid's figures after the description and the quantity.
    static std::vector<FigureColumn> mixture(Product product, MixtureGrid grid = MixtureGrid::Screen);

    // A mixture's total box of that figure: "99,999.9999", an equivalent weight
    // "99,999,999,999.9999" (`own` false on a workspace page: the weighted NCO(EW) there
    // shows in "99,999,999.9999").
    static FigureCell totalCell(FigureField field, bool own = true);
    // What that box's mask holds, for checks on every change.
    static const MaskBounds& totalBounds(FigureField field, bool own = true);
};

} // namespace pu::core
