/*
 * Writes the solid content table of one product as HTML: page header, name and date, then one line
 * for each row of the input. The headers and the cells are both produced by walking the same
 * column list from GridColumns, so they stay aligned when that list changes. With no rows, only
 * the table header is printed.
 */
#include "SolidContentReport.h"

#include "ReportHtml.h"
#include "core/GridColumns.h"

#include <vector>

namespace pu::reports {

using core::FigureCell;
using core::FigureColumn;
using core::GridColumns;
using core::Product;
using core::SolidContentRow;

QString SolidContentReport::html(Product product, const ReportTexts& texts, const ReportInput& input)
{
    const std::vector<FigureColumn> columns = GridColumns::solidContent(product);
    const FigureCell solidContent = GridColumns::solidContentCell(product);

    ReportHtml page;
    page.header(texts.programTitle, product == Product::Resin ? texts.solidOhSubject : texts.solidNcoSubject);
    page.facts(
        {{texts.descriptionLabel, input.proname.trimmed()}, {texts.dateLabel, input.date.toString(texts.dateFormat)}});

    QStringList headers{texts.solidContentHeader};
    // The solid content counts as a figure too, so beginTable sees no text column and shares the
    // width evenly: with four further columns, each of the five gets 20 %.
    std::vector<bool> right{true};
    for (const FigureColumn& column : columns) {
        headers << column.header;
        right.push_back(true);
    }
    page.beginTable(headers, right);
    for (const SolidContentRow& row : input.solidRows) {
        // The zero rule of the grid: an untouched row shows blanks, the 0 % row never does.
        const bool initial = row.initsw && !row.sc.isZero();
        // The solid content is formatted without the initial flag, so an untouched row still shows
        // which content it stands for.
        QStringList cells{solidContent.shortText(row.sc)};
        for (const FigureColumn& column : columns)
            cells << column.cell.shortText(figureOf(row, column.field), initial, row.infsw);
        page.row(cells);
    }
    page.endTable();
    return page.html();
}

} // namespace pu::reports
