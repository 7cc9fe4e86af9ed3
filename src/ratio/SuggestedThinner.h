#pragma once

#include "core/ComponentRow.h"
#include "core/Figure.h"
#include "core/PrintRow.h"
#include "core/Product.h"

#include <QString>

#include <optional>
#include <vector>

namespace pu::ratio {

// Thinner to add to one side to reach a wanted new ratio: to the paint (Product::Resin, the
// workspace's page 1) or to the curing agent (Product::CuringAgent, page 2). The quantity is
// rounded to 4 decimals and never below 0.
struct Thinner
{
    core::Product side = core::Product::CuringAgent;
    core::Figure quantity;

    bool operator==(const Thinner&) const = default;
};

// The suggested-thinner row: description "Suggested thinner", every OH and NCO figure 0, its
// equivalent weight infinite (infsw), appmode 1.
class SuggestedThinner
{
public:
    // The row a report of a new ratio puts into newPrint: mode 1 paint side, 2 curing agent
    // side, a blank proname.
    static core::PrintRow printRow(const QString& savename, int mode, const core::Figure& quantity);

    // The thinner kept in the workspace: the page's rows as they are, with mode 0 on every
    // row, then a suggested-thinner row (mode 0, initsw and quantitysw false). Thinner rows
    // kept earlier stay. A quantity too wide for the quantity field N(10,4) is refused
    // (std::nullopt) and nothing changes: it could be neither shown nor saved.
    static std::optional<std::vector<core::ComponentRow>> keptIn(const std::vector<core::ComponentRow>& rows,
                                                                 const core::Figure& quantity);
    static bool fitsQuantityField(const core::Figure& quantity) { return quantity.fits(10, 4); }
};

} // namespace pu::ratio
