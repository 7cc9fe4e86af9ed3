#pragma once

#include "core/ComponentRow.h"
#include "core/Figure.h"

#include <QString>

#include <vector>

namespace pu::store {

// A ratio workspace as t05 keeps it: the resin blend (page 1) and the curing agent blend
// (page 2), each with its product name, and the equivalent ratio ER. A blend without rows
// keeps no product name; a workspace without rows keeps nothing, not even its ER.
struct SavedWorkspace
{
    QString resinName;
    std::vector<core::ComponentRow> resinRows;
    QString curingAgentName;
    std::vector<core::ComponentRow> curingAgentRows;
    core::Figure er;

    bool operator==(const SavedWorkspace&) const = default;
};

} // namespace pu::store
