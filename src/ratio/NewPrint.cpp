/*
 * Builds the rows a ratio report prints: it copies the caller's rows, works out each side's totals
 * and writes them back onto the rows of that side. Both entry points start from sums, one pass
 * over a side, and hand its result to the functions that spread the totals. Order matters in
 * forOriginalRatio: the curing agent's NCO % is read back from a row, so the totals must be
 * written before the formula text and x are made. The caller's rows stay unchanged, and no state
 * is kept between calls.
 */
#include "NewPrint.h"

#include "RatioTexts.h"
#include "SuggestedThinner.h"

#include "core/Equivalents.h"

namespace pu::ratio {

using core::Equivalents;
using core::Figure;
using core::PrintRow;

namespace {

constexpr int kPaint = PrintRow::paintSide;
constexpr int kCuringAgent = PrintRow::curingAgentSide;
const Figure kNcoPerOh = Figure::fromRatio(4200, 56100); // formed first, as the formula reads

// An absent quotient, such as one from a division by 0, counts as 0; rounding happens here, at the
// end of a calculation.
Figure orZero(const std::optional<Figure>& value) { return value.value_or(Figure()).rounded(4); }

// A side's rows whose quantity is not 0: their total quantity, the sum of figure x quantity,
// their number, and the figures of the last of them.
struct Sums
{
    Figure quantity;
    Figure weighted;
    int count = 0;
    // A copy, so the rows can be overwritten while it is read. It holds nothing from the rows
    // while count is 0, so check count first.
    PrintRow last;
};

// The member pointer picks the figure to weight, so one pass serves ohvalue and nco alike.
Sums sums(const std::vector<PrintRow>& rows, int mode, Figure PrintRow::*figure)
{
    Sums s;
    for (const PrintRow& r : rows) {
        // A row without a quantity would add nothing to the sums, but it would raise count and
        // replace last, and so defeat the one-row case.
        if (r.mode != mode || r.quantity.isZero())
            continue;
        s.quantity = s.quantity + r.quantity;
        s.weighted = s.weighted + r.*figure * r.quantity;
        ++s.count;
        s.last = r;
    }
    return s;
}

// 100 at 50 and 300 at 10 give (5000 + 3000) / 400 = 20.
Figure weightedMean(const Sums& s) { return s.quantity.isZero() ? Figure() : orZero(s.weighted.dividedBy(s.quantity)); }

// The paint side's totals on each of its rows: from the total OH value `oh`, or the one row's
// own figures when exactly one row has a quantity.
void writePaintTotals(std::vector<PrintRow>& rows, const Sums& s, const Figure& oh)
{
    for (PrintRow& r : rows) {
        // Rows without a quantity get the side's totals too; they are left out of the sums only.
        if (r.mode != kPaint)
            continue;
        r.tquantity = s.quantity;
        // A single row's figures are copied as they stand, without conversion or rounding, and
        // `oh` is not used.
        if (s.count == 1) {
            r.tohvalue = s.last.ohvalue;
            r.toh = s.last.oh;
            r.tohew = s.last.ohew;
        } else {
            r.tohvalue = oh;
            r.toh = Equivalents::ohPercentFromOhValue(oh).rounded(4);
            r.tohew = orZero(Equivalents::ohEwFromOhValue(oh));
        }
    }
}

// The curing agent side's totals on each of its rows; answers the total NCO % they carry.
Figure writeCuringAgentTotals(std::vector<PrintRow>& rows)
{
    // Taken before the loop below writes to the same rows.
    const Sums s = sums(rows, kCuringAgent, &PrintRow::nco);
    const Figure nco = s.count == 1 ? s.last.nco : weightedMean(s);
    for (PrintRow& r : rows) {
        if (r.mode != kCuringAgent)
            continue;
        r.tquantity = s.quantity;
        if (s.count == 1) {
            r.tnco = s.last.nco;
            r.tncoew = s.last.ncoew;
        } else {
            r.tnco = nco;
            r.tncoew = orZero(Equivalents::ncoEwFromNcoPercent(nco));
        }
    }
    return nco;
}

// In the formula text a 0 leaves a gap of the given width instead of a number.
QString fixedOrBlanks(const Figure& value, int blanks)
{
    return value.isZero() ? QString(blanks, u' ') : value.toText(4);
}

// Unlike sideName, this keeps the blanks around the name.
QString proname(const std::vector<PrintRow>& rows, int mode)
{
    const PrintRow* row = NewPrint::first(rows, mode);
    return row ? row->proname : QString();
}

} // namespace

OriginalPrint NewPrint::forOriginalRatio(const std::vector<PrintRow>& print, const Figure& er)
{
    OriginalPrint out;
    out.rows = print;

    const Sums paint = sums(print, kPaint, &PrintRow::ohvalue);
    // OH1: the workspace's total OH value, as the last paint row with a quantity carries it.
    const Figure paintOhValue = paint.count == 0 ? Figure() : paint.last.tohvalue;
    // Overwrites tohvalue in the copied rows; the workspace's value was taken from `print` just
    // above.
    writePaintTotals(out.rows, paint, paintOhValue);
    writeCuringAgentTotals(out.rows);

    out.paintName = proname(out.rows, kPaint);
    out.curingAgentName = proname(out.rows, kCuringAgent);
    const PrintRow* curingAgent = first(out.rows, kCuringAgent);
    out.curingAgentNco = curingAgent ? curingAgent->tnco : Figure();
    out.paintOhValue = paintOhValue;
    out.weightFactor = factor(er, paintOhValue, out.curingAgentNco);

    const QString p1 = formula(er, paintOhValue, out.curingAgentNco);
    const QString p2 = RatioTexts::names(sideName(out.rows, kPaint), sideName(out.rows, kCuringAgent));
    // Rows of both sides get these, so a reader may take x from the first row whichever side it is
    // on.
    for (PrintRow& r : out.rows) {
        r.p1 = p1;
        r.p2 = p2;
        r.x = out.weightFactor;
    }
    return out;
}

NewRatioPrint NewPrint::forNewRatio(const std::vector<PrintRow>& print, const Figure& wanted, const Figure& current,
                                    const Figure& thinner)
{
    NewRatioPrint out;
    const QString savename = print.empty() ? QString() : print.front().savename;
    // At most one thinner row is added, because the two conditions below exclude each other.
    out.rows.reserve(print.size() + 1);
    for (const PrintRow& r : print)
        if (r.mode == kPaint)
            out.rows.push_back(r);
    if (wanted > current && !current.isZero())
        out.rows.push_back(SuggestedThinner::printRow(savename, kPaint, thinner));
    for (const PrintRow& r : print)
        if (r.mode != kPaint)
            out.rows.push_back(r);
    if (wanted < current && wanted > Figure())
        out.rows.push_back(SuggestedThinner::printRow(savename, kCuringAgent, thinner));

    // Summed after the thinner row is in, so that it dilutes the side: 100 at OH value 50 with 25
    // of thinner at 0 gives 5000 / 125 = 40.
    const Sums paint = sums(out.rows, kPaint, &PrintRow::ohvalue);
    out.paintOhValue = paint.count == 1 ? paint.last.ohvalue : weightedMean(paint);
    writePaintTotals(out.rows, paint, out.paintOhValue);
    out.curingAgentNco = writeCuringAgentTotals(out.rows);
    return out;
}

QString NewPrint::formula(const Figure& er, const Figure& oh, const Figure& nco)
{
    return er.toText(4) + QStringLiteral(" * [(4200/56100)*") + fixedOrBlanks(oh, 16) + QStringLiteral("]=")
        + fixedOrBlanks(nco, 14) + QStringLiteral(" * X");
}

Figure NewPrint::factor(const Figure& er, const Figure& oh, const Figure& nco)
{
    // Rounded once, after the division: ER 1, OH 100 and NCO 10 give 0.74866..., so 0.7487.
    return orZero((er * kNcoPerOh * oh).dividedBy(nco));
}

// The pointer leads into `rows` and holds only while that vector lives and is not resized.
const PrintRow* NewPrint::first(const std::vector<PrintRow>& rows, int mode)
{
    for (const PrintRow& r : rows)
        if (r.mode == mode)
            return &r;
    return nullptr;
}

Figure NewPrint::sideQuantity(const std::vector<PrintRow>& rows, int mode)
{
    Figure sum;
    for (const PrintRow& r : rows)
        if (r.mode == mode)
            sum = sum + r.quantity;
    return sum;
}

QString NewPrint::sideName(const std::vector<PrintRow>& rows, int mode)
{
    const PrintRow* row = first(rows, mode);
    return row ? row->proname.trimmed() : QString();
}

} // namespace pu::ratio
