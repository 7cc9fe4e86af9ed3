#pragma once

#include "core/Figure.h"
#include "core/PrintRow.h"

#include <QString>

#include <array>
#include <vector>

namespace pu::ratio {

// What a ratio report reads (mix_en, mix_ch; mix_en_vm, mix_ch_vm with pstr): the cursor
// newPrint and the named values, ready to be copied into the report's input and the run's
// state (ccc1, ccc2, chkok, pstr1 to pstr9, x, aa, bb, cc).
struct RatioReportFeed
{
    std::vector<core::PrintRow> newPrint;
    int ccc1 = 1;
    int ccc2 = 1;
    QString chkok;               // empty for the original ratio; the verdict for a new one
    std::array<QString, 9> pstr; // pstr1 .. pstr9; empty for the weight ratio
    core::Figure x;              // paint : curing agent = 1 : x by weight
    core::Figure aa;             // volume ratio only: the paint side's volume
    core::Figure bb;             // the curing agent side's volume
    core::Figure cc;             // aa / bb
    bool passed = false;         // a new ratio's check passed (chkok is a passing verdict)
};

} // namespace pu::ratio
