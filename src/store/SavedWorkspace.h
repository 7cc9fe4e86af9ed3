#pragma once

#include "core/ComponentRow.h"
#include "core/Figure.h"

#include <QString>

#include <vector>

// A ratio workspace as t05 keeps it: the resin blend (page 1) and the curing agent blend
// (page 2), each with its product name, and the equivalent ratio ER. A blend without rows
// keeps no product name; a workspace without rows keeps nothing, not even its ER.
struct SavedWorkspace
{
    QString resinName;
    std::vector<ComponentRow> resinRows;
    QString curingAgentName;
    std::vector<ComponentRow> curingAgentRows;
    Figure er;

    bool operator==(const SavedWorkspace&) const = default;
};
