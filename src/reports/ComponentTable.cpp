/*
 * Lays a blend out as a table through ReportHtml and picks what the total equivalent weight shows.
 * One column list, chosen by product, drives the headers, the component rows and the total line
 * alike, which keeps their cells under one another.
 */
#include "ComponentTable.h"

#include "core/GridColumns.h"

namespace pu::reports {

using core::ComponentRow;
using core::FigureCell;
using core::FigureColumn;
using core::GridColumns;
using core::Product;
using core::TotalBoxes;
using core::TotalCell;

void ComponentTable::write(ReportHtml& page, Product product, const ReportTexts& texts,
                           const std::vector<ComponentRow>& rows, const TotalBoxes& totals)
{
    const std::vector<FigureColumn> columns = GridColumns::mixture(product);
    const FigureCell quantity = GridColumns::quantityCell();

    QStringList headers{texts.descriptionHeader, texts.quantityHeader};
    std::vector<bool> right{false, true};
    for (const FigureColumn& column : columns) {
        headers << column.header;
        right.push_back(true);
    }
    page.beginTable(headers, right);
    for (const ComponentRow& row : rows) {
        QStringList cells{row.desc.trimmed(), quantity.shortText(row.quantity)};
        // The row's own switches go along with the figure, since how a value shows can depend on
        // the row's state and not just on the number.
        for (const FigureColumn& column : columns)
            cells << column.cell.shortText(figureOf(row, column.field), row.initsw, row.infsw);
        page.row(cells);
    }
    QStringList total{texts.totalMixing, quantity.shortText(totals.tquantity)};
    for (const FigureColumn& column : columns)
        total << GridColumns::totalCell(column.field).shortText(totals.of(column.field));
    page.totalRow(total);
    page.endTable();
}

// The screen's state wins over the box: Inf gives INF even when the box holds 350, while Number
// passes the box on untouched, whatever its kind.
TotalCell ComponentTable::equivalentWeight(const TotalCell& box, TotalCell::Kind shown)
{
    switch (shown) {
    case TotalCell::Kind::Blank: return TotalCell::blank();
    case TotalCell::Kind::Inf: return TotalCell::inf();
    case TotalCell::Kind::Number: break;
    }
    return box;
}

} // namespace pu::reports
