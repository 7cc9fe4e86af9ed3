#pragma once

#include "reports/ReportHtml.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pu::ratio::ui {

// A table of texts as a sheet shows it on the screen, on the clipboard and in its printout:
// the same cells everywhere, figures right-aligned, totals (or the current row) in bold.
struct TextTable
{
    struct Row
    {
        QStringList cells;
        bool strong = false; // a total, or the row of the current figure
    };

    QStringList headers;
    std::vector<bool> rightAligned; // per column
    std::vector<Row> rows;

    // The table as a printout's ruled table, the strong rows as its totals.
    void writeTo(reports::ReportHtml& html) const
    {
        html.beginTable(headers, rightAligned);
        for (const Row& row : rows) {
            if (row.strong)
                html.totalRow(row.cells);
            else
                html.row(row.cells);
        }
        html.endTable();
    }
};

} // namespace pu::ratio::ui
