#pragma once

#include "SuggestedThinner.h"

#include <optional>

namespace pu::ratio {

// What a ratio result screen shows once the user has left its new-ratio box: the suggested
// thinner with the side it goes to, and whether the new ratio's report can be previewed.
struct NewRatioEntry
{
    std::optional<Thinner> thinner; // none: the thinner box keeps what it shows
    bool reportEnabled = false;

    bool operator==(const NewRatioEntry&) const = default;
};

} // namespace pu::ratio
