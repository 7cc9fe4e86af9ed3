/*
 * Holds the rules that differ between resin and curing agent: which figure a mode means, what
 * values it accepts, and how a row is converted. The other methods reach a row's figures through
 * the mapping from mode to field, so one loop over the modes serves both kinds. A calculation can
 * forecast a row with the local relations, test it against the grid masks, and then have the
 * server convert it. The kind itself is not changed by any of this; results go into the caller's
 * rows or a returned copy.
 */
#include "ProductKind.h"

#include "core/Masks.h"

#include "core/ComponentRow.h"
#include "core/EntryText.h"
#include "core/Equivalents.h"
#include "core/SolidContentRow.h"
#include "server/Converter.h"

#include <QCoreApplication>

namespace pu::calc {

using core::ComponentRow;
using core::Equivalents;
using core::Figure;
using core::FigureField;
using core::MaskBounds;
using core::Product;
using core::SolidContentRow;
using reports::ReportKind;
using server::CalcServer;
using server::Converter;
using server::NcoFigures;
using server::OhFigures;

namespace {

// ProductKind is no QObject, so the translation context is given by hand. It has to match the
// context of the translated texts, or the source text is shown.
QString tr(const char* text) { return QCoreApplication::translate("ProductKind", text); }

// Rounds to the four decimals of the figure columns; a relation that gives no result becomes a
// zero figure.
Figure r4(const std::optional<Figure>& v) { return v ? v->rounded(4) : Figure(); }

} // namespace

// Expects a mode from 0 to modeCount(). Mode 2 is OH % for a resin but NCO(EW) for a curing agent,
// so a mode means nothing without its kind.
FigureField ProductKind::field(int mode) const
{
    if (mode == 0)
        return FigureField::Quantity;
    if (isResin())
        return mode == 1 ? FigureField::OhValue : mode == 2 ? FigureField::Oh : FigureField::OhEw;
    return mode == 1 ? FigureField::Nco : FigureField::NcoEw;
}

// The mode indexes the name and caption arrays directly, so it must lie in 0 to modeCount(), and
// each array must stay in the order used by field().
EntryField ProductKind::entry(int mode) const
{
    static const char* const resinBoxes[] = {"quantity", "ohvalue", "oh_per", "ohew"};
    static const char* const curingBoxes[] = {"quantity", "nco_per", "ncoew"};
    static const char* const resinCaptions[] = {"", "OH Value (mg/g)", "OH%", "OH(EW)"};
    static const char* const curingCaptions[] = {"", "NCO%", "NCO(EW)"};
    EntryField e;
    e.mode = mode;
    e.field = field(mode);
    e.objectName = QLatin1String(isResin() ? resinBoxes[mode] : curingBoxes[mode]);
    e.caption = QLatin1String(isResin() ? resinCaptions[mode] : curingCaptions[mode]);
    // The labels of both kinds end at Label5: a resin's modes 1 to 3 give Label3 to Label5 (5 - 3
    // + 1 = 3), a curing agent's modes 1 and 2 give Label4 and Label5.
    if (mode > 0)
        e.labelName = QStringLiteral("Label%1").arg(5 - modeCount() + mode);
    e.equivalentWeight = mode > 0 && isEquivalentWeight(mode);
    e.typingMask = (e.equivalentWeight ? core::masks::weight : core::masks::figure).toString();
    e.rightStop = e.equivalentWeight ? 14 : 10;
    return e;
}

bool ProductKind::accepts(int mode, const Figure& v) const
{
    // The limits of the figures are inclusive, so an OH(EW) of exactly 17 passes, while a quantity
    // of exactly 0 is refused. These limits are separate from the column masks, which fits() and
    // fitsMixture() test.
    switch (field(mode)) {
    case FigureField::Quantity: return v.sign() > 0;
    case FigureField::OhValue: return v >= Figure(0) && v <= Figure(3300);
    case FigureField::Oh:
    case FigureField::Nco: return v >= Figure(0) && v <= Figure(100);
    case FigureField::OhEw: return v >= Figure(17);
    case FigureField::NcoEw: return v >= Figure(42);
    }
    return false;
}

QString ProductKind::rangeMessage(int mode) const
{
    switch (field(mode)) {
    case FigureField::Quantity: return tr("Input mistake ! Must be greater than 0");
    case FigureField::OhValue: return tr("Input mistake ! Only valid from 0-3300");
    case FigureField::Oh: return tr("Input mistake ! Only valid from 0% -100%");
    case FigureField::OhEw: return tr("Input mistake ! Must be greater than 17");
    case FigureField::Nco: return tr("Input mistake ! Only valid from 0%-100%");
    // Leaves the switch for the shared return below, which gives every path a message.
    case FigureField::NcoEw: break;
    }
    return tr("Input mistake ! Must be greater than 42");
}

QString ProductKind::rangeTitle(int mode) { return mode == 0 ? QStringLiteral("Note") : QStringLiteral("NOTE"); }

QString ProductKind::solidContentScreenName() const
{
    return isResin() ? QStringLiteral("pu_oh") : QStringLiteral("pu_nco");
}

QString ProductKind::solidContentCaption() const
{
    return isResin() ? tr("PU Resin - OH calculation") : tr("PU Curing Agent - NCO calculation");
}

QString ProductKind::replaceQuestionTitle() const { return isResin() ? tr("note") : tr("Note"); }

QString ProductKind::mixtureScreenName() const { return isResin() ? QStringLiteral("oh") : QStringLiteral("nco"); }

QString ProductKind::mixtureCaption() const
{
    return isResin() ? tr("Resin (Raw material) mixture - OH calculation")
                     : tr("PU Curing Agent mixture - NCO calculation");
}

ReportKind ProductKind::solidContentReport() const
{
    return isResin() ? ReportKind::SolidContentOh : ReportKind::SolidContentNco;
}

ReportKind ProductKind::mixtureReport() const { return isResin() ? ReportKind::MixtureOh : ReportKind::MixtureNco; }

// Works on a copy, so the caller's row stays as it was. The figure that the mode gives is kept as
// entered, without rounding, and the others are derived from it alone; whatever they held before
// has no influence. Fields that are not figures pass through unchanged.
template <class Row>
Row ProductKind::predicted(int mode, const Row& row) const
{
    Row out = row;
    if (!isResin()) {
        if (mode == 1)
            out.ncoew = r4(Equivalents::ncoEwFromNcoPercent(row.nco));
        else
            out.nco = r4(Equivalents::ncoPercentFromNcoEw(row.ncoew));
        return out;
    }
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

namespace {

// The bounds of each figure's column, in mode order: compared as numbers, since formatting
// every figure into its mask costs more than the conversion of a row on the embedded server.
std::vector<MaskBounds> boundsOf(const std::vector<core::FigureColumn>& columns)
{
    // A column with a wide mask is judged by that one, so a value too long for the normal mask can
    // still fit. The result keeps the order of the columns, and callers rely on entry 0 belonging
    // to mode 1.
    std::vector<MaskBounds> out;
    for (const core::FigureColumn& column : columns)
        out.emplace_back(column.cell.wideMask.isEmpty() ? column.cell.mask : column.cell.wideMask);
    return out;
}

} // namespace

template <class Row>
bool ProductKind::fits(const Row& row) const
{
    // Both lists are built on the first call and then shared by all ProductKind objects, which is
    // why the kind is chosen afterwards and not while building.
    static const std::vector<MaskBounds> resin = boundsOf(core::GridColumns::solidContent(core::Product::Resin));
    static const std::vector<MaskBounds> curingAgent
        = boundsOf(core::GridColumns::solidContent(core::Product::CuringAgent));
    const std::vector<MaskBounds>& bounds = isResin() ? resin : curingAgent;
    for (int mode = 1; mode <= modeCount(); ++mode) {
        // Bounds start at mode 1 because a single-product row has no quantity column: mode 3 of a
        // resin reads bounds[2].
        if (!bounds[static_cast<size_t>(mode - 1)].holds(value(row, mode)))
            return false;
    }
    return true;
}

bool ProductKind::fitsMixture(const ComponentRow& row) const
{
    // The quantity has its own bounds, since the column list from GridColumns starts with the
    // figure of mode 1.
    static const MaskBounds quantity(core::GridColumns::quantityCell().mask);
    static const std::vector<MaskBounds> resin = boundsOf(core::GridColumns::mixture(core::Product::Resin));
    static const std::vector<MaskBounds> curingAgent = boundsOf(core::GridColumns::mixture(core::Product::CuringAgent));
    if (!quantity.holds(row.quantity))
        return false;
    const std::vector<MaskBounds>& bounds = isResin() ? resin : curingAgent;
    for (int mode = 1; mode <= modeCount(); ++mode) {
        if (!bounds[static_cast<size_t>(mode - 1)].holds(value(row, mode)))
            return false;
    }
    return true;
}

// An empty answer means Lost, and an answer that is not ok means TooWide; both return before the
// row is touched. On success the answer's figures are moved into the row, with the given figure
// left out so that it stays exactly as the caller set it.
template <class Row>
ProductKind::Conversion ProductKind::convert(Converter& converter, int mode, Row& row, CalcServer::Widths widths) const
{
    if (!isResin()) {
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
    // Mode 2, for example, takes the OH value and the OH(EW) from the answer and leaves the OH %
    // alone.
    if (mode != 1)
        row.ohvalue = std::move(answer->row.ohvalue);
    if (mode != 2)
        row.oh = std::move(answer->row.oh);
    if (mode != 3)
        row.ohew = std::move(answer->row.ohew);
    return Conversion::Ok;
}

// Copies the figures into one batch and puts the answers back by position, so answer i must belong
// to rows[i]. The pointers must be non-null and stay valid until the return, as the results are
// written through them. Both failure returns come before the first write, so a failed batch leaves
// no row half converted.
template <class Row>
ProductKind::Conversion ProductKind::convertRows(Converter& converter, int mode, const std::vector<Row*>& rows,
                                                 CalcServer::Widths widths) const
{
    if (!isResin()) {
        std::vector<NcoFigures> given;
        given.reserve(rows.size());
        for (const Row* r : rows)
            given.push_back({r->nco, r->ncoew});
        // The full pair of figures is sent, and the mode tells which of the two is the given one.
        auto answer = converter.puNcoRows(mode, given, widths);
        if (!answer)
            return Conversion::Lost;
        if (!answer->ok())
            return Conversion::TooWide;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (mode == 1)
                rows[i]->ncoew = std::move(answer->row[i].ncoew);
            else
                rows[i]->nco = std::move(answer->row[i].nco);
        }
        return Conversion::Ok;
    }
    std::vector<OhFigures> given;
    given.reserve(rows.size());
    for (const Row* r : rows)
        given.push_back({r->ohvalue, r->oh, r->ohew});
    auto answer = converter.puOhRows(mode, given, widths);
    if (!answer)
        return Conversion::Lost;
    if (!answer->ok())
        return Conversion::TooWide;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A reference, so the figures are moved out of the answer and not copied; the answer is
        // not read again afterwards.
        OhFigures& a = answer->row[i];
        if (mode != 1)
            rows[i]->ohvalue = std::move(a.ohvalue);
        if (mode != 2)
            rows[i]->oh = std::move(a.oh);
        if (mode != 3)
            rows[i]->ohew = std::move(a.ohew);
    }
    return Conversion::Ok;
}

// The template bodies are in this source file, so other sources can link only to the row types
// instantiated here. Using one of these methods with another row type needs a line here as well,
// or the link fails. Components have no fits() or convertRows() here; their range check is
// fitsMixture().
template SolidContentRow ProductKind::predicted(int, const SolidContentRow&) const;
template ComponentRow ProductKind::predicted(int, const ComponentRow&) const;
template bool ProductKind::fits(const SolidContentRow&) const;
template ProductKind::Conversion ProductKind::convert(Converter&, int, SolidContentRow&, CalcServer::Widths) const;
template ProductKind::Conversion ProductKind::convert(Converter&, int, ComponentRow&, CalcServer::Widths) const;
template ProductKind::Conversion ProductKind::convertRows(Converter&, int, const std::vector<SolidContentRow*>&,
                                                          CalcServer::Widths) const;

} // namespace pu::calc
