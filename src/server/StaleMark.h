#pragma once

#include "LibraryKind.h"

#include "core/Figure.h"

#include <QString>

namespace pu::server {

// A published blend or workspace holding a single product by name with an older version's
// figures. `figure` names the first figure that differs ("ohvalue", "oh", "ohew", "nco",
// "ncoew"), with the blend's value and the newest version's at the same solid content.
struct StaleMark
{
    qint64 versionId = 0;  // the blend's or workspace's version
    QString component;     // the component's description, the single product's name
    int heldVersion = 0;   // the single product's version whose figures the component holds
    int newestVersion = 0; // the single product's newest version
    core::Figure sc;       // the solid content of the row compared
    QString figure;
    core::Figure held;
    core::Figure newest;

    bool operator==(const StaleMark&) const = default;
};

} // namespace pu::server
