/*
 * Builds the thinner row in two forms: a print row for a report, and a component row appended to a
 * copy of a page's rows.
 */
#include "SuggestedThinner.h"

#include "RatioTexts.h"

namespace pu::ratio {

using core::ComponentRow;
using core::Figure;
using core::PrintRow;

PrintRow SuggestedThinner::printRow(const QString& savename, int mode, const Figure& quantity)
{
    PrintRow row;
    row.savename = savename;
    row.mode = mode;
    row.desc = RatioTexts::suggestedThinner();
    row.quantity = quantity;
    row.infsw = true;
    row.appmode = 1;
    return row;
}

std::optional<std::vector<ComponentRow>> SuggestedThinner::keptIn(const std::vector<ComponentRow>& rows,
                                                                  const Figure& quantity)
{
    // Checked before any copying, so a refusal builds no list at all.
    if (!fitsQuantityField(quantity))
        return std::nullopt;
    std::vector<ComponentRow> out;
    out.reserve(rows.size() + 1);
    // Each row is taken by value, so clearing mode touches the copy and the caller's list keeps
    // its own modes.
    for (ComponentRow row : rows) {
        row.mode = 0;
        out.push_back(std::move(row));
    }
    ComponentRow thinner;
    thinner.desc = RatioTexts::suggestedThinner();
    thinner.quantity = quantity;
    thinner.infsw = true;
    thinner.appmode = 1;
    out.push_back(std::move(thinner));
    return out;
}

} // namespace pu::ratio
