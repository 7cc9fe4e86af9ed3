/*
 * Gathers the rules in which the resin and the curing agent calculations differ, so that callers
 * can work with mode numbers. field() maps a mode to a figure of the row, and the range check, the
 * access by mode and the size check all go through it. predicted() computes locally the figures
 * that convert() takes from the server, so fits() can judge them before a call is made. Nothing
 * here changes after construction; the row is the only thing passed along and altered.
 */
#include "SolidContentKind.h"

#include "core/Equivalents.h"
#include "server/Converter.h"

namespace pu::calc {

using core::Product;

using core::Equivalents;
using core::Figure;
using core::SolidContentRow;
using server::CalcServer;
using server::Converter;
using server::NcoFigures;
using server::OhFigures;

namespace {
// A relation that gives no result counts as 0, so the predicted row holds a number in every
// figure.
Figure r4(const std::optional<Figure>& v) { return v ? v->rounded(4) : Figure(); }
} // namespace

SolidContentKind::SolidContentKind(Product product)
    : m_product(product), m_boxMin(*Figure::parse(u"-9999.99995")), m_boxMax(*Figure::parse(u"99999.99995"))
{ }

// A mode out of range is not refused: anything but 1 and 2 gives OhEw for the resin, and anything
// but 1 gives NcoEw for the curing agent.
SolidContentKind::Field SolidContentKind::field(int mode) const
{
    if (m_product == Product::Resin)
        return mode == 1 ? Field::OhValue : mode == 2 ? Field::Oh : Field::OhEw;
    return mode == 1 ? Field::Nco : Field::NcoEw;
}

bool SolidContentKind::accepts(int mode, const Figure& v) const
{
    switch (field(mode)) {
    case Field::OhValue: return v >= Figure(0) && v <= Figure(3300);
    case Field::Oh:
    case Field::Nco: return v >= Figure(0) && v <= Figure(100);
    // The equivalent weights have only a lower limit here; whether one is too large is left to
    // fits().
    case Field::OhEw: return v >= Figure(17);
    case Field::NcoEw: return v >= Figure(42);
    }
    return false;
}

const Figure& SolidContentKind::value(const SolidContentRow& row, Field f)
{
    switch (f) {
    case Field::OhValue: return row.ohvalue;
    case Field::Oh: return row.oh;
    case Field::OhEw: return row.ohew;
    case Field::Nco: return row.nco;
    case Field::NcoEw: break;
    }
    // NcoEw leaves the switch to end here, so every path returns a reference into the row. A new
    // Field without its own case would also end here.
    return row.ncoew;
}

void SolidContentKind::setValue(SolidContentRow& row, Field f, const Figure& v)
{
    switch (f) {
    case Field::OhValue: row.ohvalue = v; break;
    case Field::Oh: row.oh = v; break;
    case Field::OhEw: row.ohew = v; break;
    case Field::Nco: row.nco = v; break;
    case Field::NcoEw: row.ncoew = v; break;
    }
}

void SolidContentKind::zeroFigures(SolidContentRow& row) const
{
    for (int mode = 1; mode <= modeCount(); ++mode)
        setValue(row, mode, Figure());
}

bool SolidContentKind::noGroupsAfter(const SolidContentRow& row, int mode, bool recalculation) const
{
    // The NCO % decides in both modes: it is the given figure in mode 1 and the converted one in
    // mode 2.
    if (m_product == Product::CuringAgent)
        return row.nco.isZero();
    if (mode == 2)
        return row.oh.isZero();
    if (mode == 3 && recalculation)
        return row.ohew.isZero();
    // Reached in mode 1, where the OH value was given, and in mode 3 outside a recalculation,
    // where it is the converted figure and must already be in the row.
    return row.ohvalue.isZero();
}

SolidContentRow SolidContentKind::predicted(int mode, const SolidContentRow& row) const
{
    SolidContentRow out = row;
    if (m_product == Product::CuringAgent) {
        if (mode == 1)
            out.ncoew = r4(Equivalents::ncoEwFromNcoPercent(row.nco));
        else
            out.nco = r4(Equivalents::ncoPercentFromNcoEw(row.ncoew));
        return out;
    }
    // Both other figures are derived directly from the given one, not from each other, so the
    // rounding of one does not carry into the next. The given figure itself is left unrounded.
    if (mode == 1) {
        out.oh = Equivalents::ohPercentFromOhValue(row.ohvalue).rounded(4);
        out.ohew = r4(Equivalents::ohEwFromOhValue(row.ohvalue));
    } else if (mode == 2) {
        out.ohvalue = Equivalents::ohValueFromOhPercent(row.oh).rounded(4);
        out.ohew = r4(Equivalents::ohEwFromOhPercent(row.oh));
    } else {
        out.ohvalue = r4(Equivalents::ohValueFromOhEw(row.ohew));
        out.oh = r4(Equivalents::ohPercentFromOhEw(row.ohew));
    }
    return out;
}

bool SolidContentKind::fits(const SolidContentRow& row) const
{
    // Compared as numbers: formatting every figure into the mask costs more than the
    // conversion of a row on the embedded server.
    for (int mode = 1; mode <= modeCount(); ++mode) {
        const Figure& v = value(row, mode);
        if (!(m_boxMin < v && v < m_boxMax))
            return false;
    }
    return true;
}

// The row is altered only when the result is Ok: Lost and TooWide return before the first
// assignment.
SolidContentKind::Conversion SolidContentKind::convert(Converter& converter, int mode, SolidContentRow& row,
                                                       CalcServer::Widths widths) const
{
    if (m_product == Product::CuringAgent) {
        auto answer = converter.puNco(mode, NcoFigures{row.nco, row.ncoew}, widths);
        if (!answer)
            return Conversion::Lost;
        if (!answer->ok())
            return Conversion::TooWide;
        if (mode == 1)
            row.ncoew = std::move(answer->row.ncoew);
        else
            row.nco = std::move(answer->row.nco);
        return Conversion::Ok;
    }
    auto answer = converter.puOh(mode, OhFigures{row.ohvalue, row.oh, row.ohew}, widths);
    if (!answer)
        return Conversion::Lost;
    if (!answer->ok())
        return Conversion::TooWide;
    // The answer's figure for the given mode is passed over, so the figure that was entered stays
    // exactly as it is.
    if (mode != 1)
        row.ohvalue = std::move(answer->row.ohvalue);
    if (mode != 2)
        row.oh = std::move(answer->row.oh);
    if (mode != 3)
        row.ohew = std::move(answer->row.ohew);
    return Conversion::Ok;
}

} // namespace pu::calc
