#pragma once

#include <QStringView>

// The display masks of the program's figures: one table that the grids, the boxes, the reports
// and the checks of what fits all read. A mask also tells what its table field holds.
namespace pu::core::masks {

// A quantity, an OH value, an OH % or an NCO % (N(10,4)).
inline constexpr QStringView figure = u"99,999.9999";
// An OH(EW), and a blend's equivalent weight (N(13,4)).
inline constexpr QStringView weight = u"99,999,999.9999";
// A curing agent's NCO(EW) at a solid content, and a workspace page's equivalent-weight column.
inline constexpr QStringView narrowWeight = u"9,999,999.9999";
// A blend's total equivalent weight.
inline constexpr QStringView totalWeight = u"99,999,999,999.9999";
// A solid content in percent: the resin's grid, the curing agent's (one blank before), add_per.
inline constexpr QStringView solidContent = u"999.99";
inline constexpr QStringView curingAgentSolidContent = u" 999.99";
// A specific gravity, a volume ratio and the volume ratio's thinner.
inline constexpr QStringView ratio = u"999.9999";

} // namespace pu::core::masks
