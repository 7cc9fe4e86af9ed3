/*
 * Computes the totals of a blend and prepares them for display and saving. of() takes the exact
 * sums from sums(), rounds their quotient once and derives the other figures from it; shown() and
 * saved() then work on the resulting boxes alone. Because the sums are exact, the order of the
 * rows does not affect the totals. No state is kept between calls.
 */
#include "TotalProcess.h"

namespace pu::calc {

using core::ComponentRow;
using core::Figure;
using core::GridColumns;
using core::TotalBoxes;
using core::TotalCell;
using store::SavedMixtureTotals;

namespace {

// Whether `value` has at most four decimals; then `scaled` is value x 10^4.
bool inTenThousandths(const mpq_class& value, mpz_class& scaled)
{
    static const mpz_class tenThousand(10000);
    // In lowest terms, a value has at most four decimals exactly when its denominator divides
    // 10000. For 2.5, which is 5/2, 10000 / 2 x 5 gives 25000.
    if (!mpz_divisible_p(tenThousand.get_mpz_t(), value.get_den_mpz_t()))
        return false;
    mpz_divexact(scaled.get_mpz_t(), tenThousand.get_mpz_t(), value.get_den_mpz_t());
    scaled *= value.get_num();
    return true;
}

} // namespace

std::pair<mpq_class, mpq_class> TotalProcess::sums(const ProductKind& kind, const std::vector<ComponentRow>& rows)
{
    // Figures of the program have four decimals: summed as whole ten-thousandths, which a
    // commit of a large blend does cheaply; anything finer is summed as it is.
    const int blend = kind.blendMode();
    // q4 counts ten-thousandths and s8 their products, so s8 is in units of 10^-8. A quantity of
    // 2.5 with a figure of 1.2 adds 25000 x 12000 = 300000000, which is 3.
    mpz_class q4;
    mpz_class s8;
    mpz_class quantity;
    mpz_class figure;
    bool whole = true;
    for (const ComponentRow& r : rows) {
        if (r.quantity.isZero())
            continue;
        if (!inTenThousandths(r.quantity.exact(), quantity)
            || !inTenThousandths(kind.value(r, blend).exact(), figure)) {
            // A single finer value discards the partial sums; the second loop starts again from
            // zero over all rows.
            whole = false;
            break;
        }
        q4 += quantity;
        mpz_addmul(s8.get_mpz_t(), quantity.get_mpz_t(), figure.get_mpz_t());
    }
    if (whole) {
        mpq_class q(q4, 10000);
        mpq_class s(s8, mpz_class(100000000));
        // GMP does not reduce a fraction built from two integers, yet its rational arithmetic
        // expects lowest terms.
        q.canonicalize();
        s.canonicalize();
        return {q, s};
    }
    mpq_class q;
    mpq_class s;
    for (const ComponentRow& r : rows) {
        if (r.quantity.isZero())
            continue;
        q += r.quantity.exact();
        s += kind.value(r, blend).exact() * r.quantity.exact();
    }
    return {q, s};
}

TotalBoxes TotalProcess::of(const ProductKind& kind, const std::vector<ComponentRow>& rows)
{
    TotalBoxes boxes;
    if (rows.empty())
        return boxes;
    const int blend = kind.blendMode();
    int k = 0;
    const ComponentRow* only = nullptr;
    bool notCalculated = false;
    for (const ComponentRow& r : rows) {
        // Tested before the skip below, which would otherwise hide an uncalculated row with
        // quantity 0.
        notCalculated = notCalculated || r.initsw;
        if (r.quantity.isZero())
            continue;
        ++k;
        only = &r;
    }
    const auto [q, s] = sums(kind, rows);
    boxes.tquantity = TotalCell::number(Figure::fromExact(q));
    // The quantity box is already filled. Leaving here also keeps a Q of 0 out of the division and
    // ensures that k is at least 1 below.
    if (sgn(q) == 0 || notCalculated)
        return boxes;

    ComponentRow total;
    // A single row is copied because deriving its figures anew could change their last decimals.
    if (k == 1) {
        total = *only;
    } else {
        // 100 at 56 and 300 at 28 give Q = 400 and S = 14000, hence 35.
        kind.setValue(total, blend, Figure::fromExact(mpq_class(s / q)).rounded(4));
        total = kind.predicted(blend, total);
    }
    // In a mix of several rows the zero may come from rounding: a mean of 0.00004 becomes 0 and
    // shows INF.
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
        // Blank and INF boxes hold no number, so they pass.
        if (box.isNumber() && !GridColumns::totalBounds(kind.field(mode), own).holds(box.value))
            return false;
    }
    return true;
}

SavedMixtureTotals TotalProcess::saved(const TotalBoxes& totals)
{
    // INF and blank are both stored as 0; only the flag tells them apart.
    return {totals.tohvalue.numberOrZero(), totals.tnco.numberOrZero(), totals.tncoew.numberOrZero(),
            totals.tncoew.kind == TotalCell::Kind::Inf};
}

} // namespace pu::calc
