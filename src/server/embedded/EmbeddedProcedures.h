#pragma once

#include "server/ServerRows.h"

#include <optional>

namespace pu::server {

// The embedded server's PU_OH, PU_NCO, mixcc and pper, over figures as their argument texts
// carry them. Each answer is computed from the given figure directly and rounded once to 4
// decimals, halves away from zero; a figure whose divisor is 0 answers 0. The given figures
// come back as they were sent.
class EmbeddedProcedures
{
public:
    // mode 1 the OH value is given, 2 the OH %, 3 the OH(EW); another mode has no answer.
    static std::optional<OhFigures> puOh(int mode, const OhFigures& given);
    // mode 1 the NCO % is given, 2 the NCO(EW); another mode has no answer.
    static std::optional<NcoFigures> puNco(int mode, const NcoFigures& given);
    // cc = new ratio / original ratio.
    static core::Figure mixcc(const core::Figure& newRatio, const core::Figure& originalRatio);
    // aa = quantity / paint gravity, bb = quantity x ratio / curing agent gravity, cc = aa / bb.
    static PperFigures pper(const core::Figure& quantity, const core::Figure& paintGravity, const core::Figure& ratio,
                            const core::Figure& curingGravity);
};

} // namespace pu::server
