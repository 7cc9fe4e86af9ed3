#pragma once

#include "core/Figure.h"

#include <QString>

namespace pu::store {

// A component taken with a picker (f1, f2) into a mixture: a saved single product at one of
// its solid contents, or a saved mixture as its totals. The caller reads the component's
// figures from the saved kind that `from` names.
struct PickedComponent
{
    // The entry's cc: 0 a single product, 1 a mixture.
    enum class From { SingleProduct = 0, Mixture = 1 };

    QString savename;                // return_proname: the save name, as stored (40 characters at most)
    core::Figure solidContent;       // return_sc: in percent; 0 for a mixture
    From from = From::SingleProduct; // return_cc: a solid content of t01 (t02), or the totals of a t03 (t04) mixture

    bool isMixture() const { return from == From::Mixture; }
    bool operator==(const PickedComponent&) const = default;
};

} // namespace pu::store
