#pragma once

#include <QString>

#include <array>

namespace pu::reports {

// The named values a report reads beside its rows, copied by the screen from the run state.
// ccc, ccc1 and ccc2 tell how a total equivalent weight is shown: 1 a number, 2 blank,
// 3 other text ("INF"). ccc is the mixture's, ccc1 the paint side's, ccc2 the curing agent
// side's. chkok is the verdict of a new ratio, empty for the original ratio; pstr1 to pstr9
// are the lines of the volume-ratio working.
struct ReportValues
{
    int ccc = 1;
    int ccc1 = 1;
    int ccc2 = 1;
    QString chkok;
    std::array<QString, 9> pstr;
};

} // namespace pu::reports
