#pragma once

#include "core/Figure.h"

#include <QString>

namespace pu::store {

// A component taken with a picker (f1, f2) into a mixture: a saved single product at one of
// its solid contents, or a saved mixture as its totals. The caller reads the component's
// figures from the table that `return_cc` names.
struct PickedComponent
{
    QString return_proname; // the save name, as stored (40 characters at most)
    core::Figure return_sc; // the solid content in percent; 0 for a mixture
    int return_cc = 0;      // 0 a solid content of t01 (t02); 1 the totals row of a mixture of t03 (t04)

    bool isMixture() const { return return_cc == 1; }
    bool operator==(const PickedComponent&) const = default;
};

} // namespace pu::store
