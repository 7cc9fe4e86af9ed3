#pragma once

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
};

} // namespace pu::ratio::ui
