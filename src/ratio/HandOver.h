#pragma once

#include "core/TotalCell.h"

#include "core/ComponentRow.h"
#include "core/Figure.h"
#include "core/PrintRow.h"

#include <QString>

#include <optional>
#include <vector>

namespace pu::ratio {

// The workspace as Calculate reads it: both blends, their total boxes, ER and the texts of
// the Save Name and Product name boxes.
struct WorkspaceInput
{
    QString savename;        // the Save Name box as it stands (it may be empty)
    QString paintName;       // page 1's "Product name:" box
    QString curingAgentName; // page 2's "Product name:" box
    core::Figure er;
    std::vector<core::ComponentRow> paintRows;       // temp1, in row order
    std::vector<core::ComponentRow> curingAgentRows; // temp2, in row order
    // Page 1's boxes Tquantity, Tohvalue, Toh, Tohew; page 2's Tquantity, Tnco, Tncoew.
    core::TotalCell paintQuantity;
    core::TotalCell tohvalue;
    core::TotalCell toh;
    core::TotalCell tohew;
    core::TotalCell curingAgentQuantity;
    core::TotalCell tnco;
    core::TotalCell tncoew;
};

// What Calculate hands to the ratio results: the report cursor print (page 1's rows with
// mode 1, then page 2's with mode 2) and the values the result screens read. The screens
// keep it for as long as the chooser is open; every calculation of the results starts from it.
struct HandOver
{
    std::vector<core::PrintRow> print;
    core::Figure er;
    QString proname1; // product name 1: page 1's name trimmed, or "PU paint"
    QString proname2; // product name 2: page 2's name trimmed, or "PU curing agent"
    // The chooser's first two arguments (a page without rows has a blank Tquantity).
    core::TotalCell paintQuantity;
    core::TotalCell curingAgentQuantity;
    // public_tohvalue, public_tnco, public_tohew, public_tncoew.
    core::TotalCell tohvalue;
    core::TotalCell tnco;
    core::TotalCell tohew;
    core::TotalCell tncoew;

    // Calculate with ER 0 or less is refused: nothing is handed over (std::nullopt).
    static std::optional<HandOver> fromWorkspace(const WorkspaceInput& workspace);

    // Both total equivalent weights are numbers. Otherwise (a total shows "INF" or is empty)
    // the ratio is not computable: the result screens show no ratio and take no new one.
    bool computable() const { return tohew.isNumber() && tncoew.isNumber(); }
    // A total that the explanation and the reports treat as missing (its box is empty).
    bool totalMissing() const { return !tohvalue.isNumber() || !tnco.isNumber(); }
    // How the ratio reports show each side's total equivalent weight (ccc1, ccc2): as the
    // workspace shows its total OH(EW) (resp. NCO(EW)), and blank where the side's total OH
    // value (resp. NCO %) is missing.
    core::TotalCell::Kind paintWeightShown() const
    {
        return tohvalue.isNumber() ? tohew.kind : core::TotalCell::Kind::Blank;
    }
    core::TotalCell::Kind curingAgentWeightShown() const
    {
        return tnco.isNumber() ? tncoew.kind : core::TotalCell::Kind::Blank;
    }
};

} // namespace pu::ratio
