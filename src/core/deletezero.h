#pragma once

#include "Figure.h"

#include <QString>

#include <optional>

namespace pu::core {

// The short text of a figure for the ratio texts: the value rounded to 4 decimals, written
// with exactly 4 decimals, and then at most the four decimal zeros and the point removed
// (12.5 -> "12.5", 100 -> "100", 2.00004 -> "2", 1.23456 -> "1.2346").
// A value too wide for the 14-character field (more than 9 integer digits, 8 with a minus
// sign) gives "**********"; a value that has none (a quotient by zero) gives "INF".
QString deletezero(const std::optional<Figure>& value);

} // namespace pu::core
