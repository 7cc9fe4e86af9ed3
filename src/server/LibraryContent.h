#pragma once

#include "core/Figure.h"

#include <QString>

#include <vector>

namespace pu::server {

// One row of a published version. `part` says where it belongs: the calculation's own rows
// (a single product's solid contents, a blend's components) are Rows; a blend's totals are
// one Totals row; a workspace's blends are ResinPage and CuringAgentPage rows.
struct LibraryRow
{
    enum class Part { Rows = 0, Totals = 1, ResinPage = 2, CuringAgentPage = 3 };

    Part part = Part::Rows;
    QString desc;
    int mode = 0;
    core::Figure sc;
    core::Figure quantity;
    core::Figure ohvalue;
    core::Figure oh;
    core::Figure ohew;
    core::Figure nco;
    core::Figure ncoew;
    bool infsw = false;
    bool initsw = false;
    int appmode = 0;

    bool operator==(const LibraryRow&) const = default;
};

// What one version holds: its rows in their order, and for a workspace the product names of
// its two blends and its ER. Figures are kept with 4 decimals, as the local tables keep them.
struct LibraryContent
{
    std::vector<LibraryRow> rows;
    QString resinName;
    QString curingAgentName;
    core::Figure er;

    bool operator==(const LibraryContent&) const = default;
};

} // namespace pu::server
