#include "SolidContentReport.h"

#include "FigureCell.h"
#include "ReportHtml.h"

#include <functional>
#include <vector>

namespace pu::reports {

using core::Product;

using core::Figure;
using core::SolidContentRow;

namespace {

struct Column
{
    QString header;
    FigureCell cell;
    std::function<Figure(const SolidContentRow&)> value;
};

// The calculator's grid columns after the solid content.
std::vector<Column> figureColumns(Product product)
{
    using Blank = FigureCell::Blank;
    if (product == Product::Resin)
        return {
            {QStringLiteral("OH Value (mg/g)"),
             {QStringLiteral("99,999.9999"), Blank::WhenInitial, false, false},
             [](const SolidContentRow& r) { return r.ohvalue; }},
            {QStringLiteral("OH %"),
             {QStringLiteral("99,999.9999"), Blank::WhenInitial, true, false},
             [](const SolidContentRow& r) { return r.oh; }},
            {QStringLiteral("OH(EW)"),
             {QStringLiteral("99,999,999.9999"), Blank::WhenZero, false, true},
             [](const SolidContentRow& r) { return r.ohew; }},
        };
    return {
        {QStringLiteral("NCO %"),
         {QStringLiteral("99,999.9999"), Blank::WhenInitial, true, false},
         [](const SolidContentRow& r) { return r.nco; }},
        {QStringLiteral("NCO(EW)"),
         {QStringLiteral("9,999,999.9999"), Blank::WhenZero, false, true},
         [](const SolidContentRow& r) { return r.ncoew; }},
    };
}

} // namespace

QString SolidContentReport::html(Product product, const ReportTexts& texts, const ReportInput& input)
{
    const std::vector<Column> columns = figureColumns(product);
    const FigureCell solidContent{QStringLiteral("999.99"), FigureCell::Blank::Never, true, false};

    ReportHtml page;
    page.header(texts.programTitle, product == Product::Resin ? texts.solidOhSubject : texts.solidNcoSubject);
    page.facts(
        {{texts.descriptionLabel, input.proname.trimmed()}, {texts.dateLabel, input.date.toString(texts.dateFormat)}});

    QStringList headers{texts.solidContentHeader};
    std::vector<bool> right{true};
    for (const Column& column : columns) {
        headers << column.header;
        right.push_back(true);
    }
    page.beginTable(headers, right);
    for (const SolidContentRow& row : input.solidRows) {
        // The zero rule of the grid: an untouched row shows blanks, the 0 % row never does.
        const bool initial = row.initsw && !row.sc.isZero();
        QStringList cells{solidContent.text(row.sc)};
        for (const Column& column : columns)
            cells << column.cell.text(column.value(row), initial, row.infsw);
        page.row(cells);
    }
    page.endTable();
    return page.html();
}

} // namespace pu::reports
