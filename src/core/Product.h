#pragma once

namespace pu::core {

// What a calculation is about: a PU resin (its OH figures: OH value, OH %, OH(EW)) or a PU
// curing agent (its NCO figures: NCO %, NCO(EW)). Everything else that tells the two apart
// is derived from this one value.
enum class Product { Resin, CuringAgent };

} // namespace pu::core
