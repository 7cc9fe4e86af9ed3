#pragma once

#include "core/Figure.h"

#include <QString>

namespace pu::store {

// One entry of a picker's list over t01 or t02: a saved calculation and one of its solid contents.
struct SavedSolidContent
{
    QString savename;
    core::Figure sc;

    bool operator==(const SavedSolidContent&) const = default;
};

} // namespace pu::store
