#include "TotalProcess.h"

namespace pu::calc {

using core::ComponentRow;
using core::Figure;
using core::GridColumns;
using core::TotalBoxes;
using core::TotalCell;
using store::SavedMixtureTotals;

TotalBoxes TotalProcess::of(const ProductKind& kind, const std::vector<ComponentRow>& rows)
{
    TotalBoxes boxes;
    if (rows.empty())
        return boxes;
    const int blend = kind.blendMode();
    Figure q;
    Figure s;
    int k = 0;
    const ComponentRow* only = nullptr;
    bool notCalculated = false;
    for (const ComponentRow& r : rows) {
        notCalculated = notCalculated || r.initsw;
        if (r.quantity.isZero())
            continue;
        q = q + r.quantity;
        s = s + kind.value(r, blend) * r.quantity;
        ++k;
        only = &r;
    }
    boxes.tquantity = TotalCell::number(q);
    if (q.isZero() || notCalculated)
        return boxes;

    ComponentRow total;
    if (k == 1) {
        total = *only;
    } else {
        kind.setValue(total, blend, s.dividedBy(q)->rounded(4));
        total = kind.predicted(blend, total);
    }
    const bool none = kind.value(total, blend).isZero();
    for (int mode = 1; mode <= kind.modeCount(); ++mode) {
        TotalCell& box = boxes.of(kind.field(mode));
        if (kind.isEquivalentWeight(mode))
            box = none ? TotalCell::inf() : TotalCell::number(kind.value(total, mode));
        else
            box = TotalCell::number(none ? Figure() : kind.value(total, mode));
    }
    return boxes;
}

bool TotalProcess::shown(const ProductKind& kind, const TotalBoxes& totals, GridColumns::MixtureGrid grid)
{
    const bool own = grid == GridColumns::MixtureGrid::Screen;
    for (int mode = 0; mode <= kind.modeCount(); ++mode) {
        const TotalCell& box = totals.of(kind.field(mode));
        if (box.isNumber() && !box.value.fitsMask(GridColumns::totalCell(kind.field(mode), own).mask))
            return false;
    }
    return true;
}

SavedMixtureTotals TotalProcess::saved(const TotalBoxes& totals)
{
    return {totals.tohvalue.numberOrZero(), totals.tnco.numberOrZero(), totals.tncoew.numberOrZero(),
            totals.tncoew.kind == TotalCell::Kind::Inf};
}

} // namespace pu::calc
