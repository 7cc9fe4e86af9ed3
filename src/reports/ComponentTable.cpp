#include "ComponentTable.h"

#include "FigureCell.h"

#include <functional>

namespace pu::reports {

using core::Product;

using core::ComponentRow;
using core::Figure;

namespace {

struct Column
{
    QString header;
    FigureCell cell;
    std::function<Figure(const ComponentRow&)> value;
    std::function<TotalCell(const TotalBoxes&)> total;
    FigureCell totalCell;
};

std::vector<Column> figureColumns(Product product)
{
    using Blank = FigureCell::Blank;
    const QString value = QStringLiteral("99,999.9999");
    const QString weight = QStringLiteral("99,999,999.9999");
    const QString totalWeight = QStringLiteral("99,999,999,999.9999");
    if (product == Product::Resin)
        return {
            {QStringLiteral("OH Value (mg/g)"),
             {value, Blank::WhenInitial, false, false},
             [](const ComponentRow& r) { return r.ohvalue; },
             [](const TotalBoxes& t) { return t.tohvalue; },
             {value, Blank::Never, false, false}},
            {QStringLiteral("OH %"),
             {value, Blank::WhenInitial, true, false},
             [](const ComponentRow& r) { return r.oh; },
             [](const TotalBoxes& t) { return t.toh; },
             {value, Blank::Never, true, false}},
            {QStringLiteral("OH(EW)"),
             {weight, Blank::WhenZero, false, true},
             [](const ComponentRow& r) { return r.ohew; },
             [](const TotalBoxes& t) { return t.tohew; },
             {totalWeight, Blank::Never, false, false}},
        };
    return {
        {QStringLiteral("NCO %"),
         {value, Blank::WhenInitial, true, false},
         [](const ComponentRow& r) { return r.nco; },
         [](const TotalBoxes& t) { return t.tnco; },
         {value, Blank::Never, true, false}},
        {QStringLiteral("NCO(EW)"),
         {weight, Blank::WhenZero, false, true},
         [](const ComponentRow& r) { return r.ncoew; },
         [](const TotalBoxes& t) { return t.tncoew; },
         {totalWeight, Blank::Never, false, false}},
    };
}

} // namespace

void ComponentTable::write(ReportHtml& page, Product product, const ReportTexts& texts,
                           const std::vector<ComponentRow>& rows, const TotalBoxes& totals)
{
    const std::vector<Column> columns = figureColumns(product);
    const FigureCell quantity{QStringLiteral("99,999.9999"), FigureCell::Blank::Never, false, false};

    QStringList headers{texts.descriptionHeader, texts.quantityHeader};
    std::vector<bool> right{false, true};
    for (const Column& column : columns) {
        headers << column.header;
        right.push_back(true);
    }
    page.beginTable(headers, right);
    for (const ComponentRow& row : rows) {
        QStringList cells{row.desc.trimmed(), quantity.text(row.quantity)};
        for (const Column& column : columns)
            cells << column.cell.text(column.value(row), row.initsw, row.infsw);
        page.row(cells);
    }
    QStringList total{texts.totalMixing, quantity.text(totals.tquantity)};
    for (const Column& column : columns)
        total << column.totalCell.text(column.total(totals));
    page.totalRow(total);
    page.endTable();
}

TotalCell ComponentTable::equivalentWeight(const TotalCell& box, int ccc)
{
    if (ccc == 2)
        return TotalCell::blank();
    if (ccc == 3)
        return TotalCell::inf();
    return box;
}

} // namespace pu::reports
