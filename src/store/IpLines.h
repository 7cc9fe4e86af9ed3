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
};

} // namespace pu::store
