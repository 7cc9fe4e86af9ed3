#pragma once

#include "core/Figure.h"

namespace pu::server {

// The rows that the calculation server's statements answer, as plain values.

// PU_OH: mode 1 the OH value is given, 2 the OH %, 3 the OH(EW).
struct OhFigures
{
    core::Figure ohvalue;
    core::Figure oh;
    core::Figure ohew;
};

// PU_NCO: mode 1 the NCO % is given, 2 the NCO(EW).
struct NcoFigures
{
    core::Figure nco;
    core::Figure ncoew;
};

// pper: aa = quantity / paint gravity, bb = quantity x ratio / curing agent gravity, cc = aa / bb.
struct PperFigures
{
    core::Figure aa;
    core::Figure bb;
    core::Figure cc;
};

// The account's row of sys_project.
struct AccountRow
{
    int l = 0;        // language: 0 English, 1 Chinese
    int faillock = 0; // 1: the account is locked
};

} // namespace pu::server
