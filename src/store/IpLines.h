#pragma once

#include "server/ServerLine.h"

#include <array>

namespace pu::store {

// The two server lines of the ip table and the line chosen last (1 or 2).
struct IpLines
{
    std::array<server::ServerLine, 2> lines;
    int defaultLine = 1;

    const server::ServerLine& line(int number) const { return lines.at(number == 2 ? 1 : 0); }
    // The line to offer first: the default, or the other one when the default is empty and
    // the other is not.
    int offered() const
    {
        const int other = defaultLine == 2 ? 1 : 2;
        return line(defaultLine).isEmpty() && !line(other).isEmpty() ? other : (defaultLine == 2 ? 2 : 1);
    }
};

} // namespace pu::store
