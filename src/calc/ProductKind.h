#pragma once

#include "core/Figure.h"
#include "core/FigureField.h"
#include "core/GridColumns.h"
#include "core/Product.h"
#include "reports/ReportLayout.h"
#include "server/CalcServer.h"

#include <QString>

#include <vector>

namespace pu::core {
struct ComponentRow;
} // namespace pu::core

namespace pu::server {
class Converter;
} // namespace pu::server

namespace pu::calc {

// One entry box of a calculation: the quantity of a mixture (mode 0) or one of the product's
// figures (mode 1 to modeCount()).
struct EntryField
{
    int mode = 0;
    core::FigureField field = core::FigureField::Quantity;
    QString objectName; // "quantity", "ohvalue", "oh_per", "ohew", "nco_per", "ncoew"
    QString labelName;  // its label on the single-product screen ("Label3" ...); empty for the quantity
    QString caption;    // the figure's label, English in both languages; empty for the quantity
    QString typingMask; // what typing may fill: "99,999.9999", "99,999,999.9999" for an equivalent weight
    int rightStop = 10; // Right is ignored from this caret position on (14 for an equivalent weight)
    bool equivalentWeight = false;
};

// Everything that tells the OH calculations of a PU resin from the NCO calculations of a PU
// curing agent, for the single-product screen, the mixture screens and the workspace pages:
// the figures and their modes (resin: 1 OH value, 2 OH %, 3 OH(EW); curing agent: 1 NCO %,
// 2 NCO(EW); the last is always the equivalent weight; 0 is a mixture's quantity), the entry
// boxes with their ranges and messages, the grids' columns, the server's conversion, the
// captions and the report layouts.
class ProductKind
{
public:
    enum class Conversion { Ok, TooWide, Lost };

    static ProductKind resin() { return ProductKind(core::Product::Resin); }
    static ProductKind curingAgent() { return ProductKind(core::Product::CuringAgent); }
    static ProductKind of(core::Product product) { return ProductKind(product); }

    core::Product product() const { return m_product; }
    bool isResin() const { return m_product == core::Product::Resin; }

    // ---- figures and modes
    int modeCount() const { return isResin() ? 3 : 2; }
    core::FigureField field(int mode) const;
    bool isEquivalentWeight(int mode) const { return mode == modeCount(); }
    // The mode of the percentage (OH %, NCO %): above 100 it is a data error; 0 means no groups.
    int percentMode() const { return isResin() ? 2 : 1; }

    template <class Row>
    const core::Figure& value(const Row& row, int mode) const
    {
        return core::figureOf(row, field(mode));
    }
    template <class Row>
    void setValue(Row& row, int mode, const core::Figure& v) const
    {
        core::figureOf(row, field(mode)) = v;
    }
    template <class Row>
    void zeroFigures(Row& row) const
    {
        for (int mode = 1; mode <= modeCount(); ++mode)
            setValue(row, mode, core::Figure());
    }
    template <class Row>
    const core::Figure& percent(const Row& row) const
    {
        return value(row, percentMode());
    }
    // The figure that a blend's total weights by quantity (OH value, NCO %): mode 1. The
    // blend's other totals follow from it by the program's relations.
    int blendMode() const { return 1; }

    // ---- entry boxes
    // The box of `mode`; mode 0 is a mixture's quantity.
    EntryField entry(int mode) const;
    // The entry's accepted range: quantity above 0, OH value 0 to 3300, OH % and NCO % 0 to
    // 100, OH(EW) 17 or more, NCO(EW) 42 or more.
    bool accepts(int mode, const core::Figure& value) const;
    // The message of a value outside the range, in the run's language, and its title
    // ("NOTE" for a figure, "Note" for a quantity, English in both languages).
    QString rangeMessage(int mode) const;
    static QString rangeTitle(int mode);

    // On entering a mixture's equivalent weight, the INF box takes the row's state even while
    // its figures were never entered (the resin mixture; the curing agent mixture waits for them).
    bool infFromInitialMixtureRow() const { return isResin(); }
    // The title of a mixture's question before a picked product replaces its row: "note"
    // for a resin, "Note" for a curing agent ("注意" in Chinese).
    QString replaceQuestionTitle() const;

    // ---- grids and captions
    std::vector<core::FigureColumn> solidContentColumns() const { return core::GridColumns::solidContent(m_product); }
    std::vector<core::FigureColumn> mixtureColumns(core::GridColumns::MixtureGrid grid) const
    {
        return core::GridColumns::mixture(m_product, grid);
    }
    // The single-product screen's name and caption: pu_oh "PU Resin - OH calculation",
    // pu_nco "PU Curing Agent - NCO calculation".
    QString solidContentScreenName() const;
    QString solidContentCaption() const;
    // The mixture screen's name and caption: oh, nco.
    QString mixtureScreenName() const;
    QString mixtureCaption() const;
    reports::ReportKind solidContentReport() const;
    reports::ReportKind mixtureReport() const;

    // ---- the server
    // Whether a single-product row has no OH (NCO) groups after a conversion in `mode`: the
    // OH value is 0 (the OH % in mode 2; the OH(EW) in the recalculation's mode 3), the NCO % is 0.
    template <class Row>
    bool noGroupsAfter(const Row& row, int mode, bool recalculation) const
    {
        if (!isResin() || mode == 2)
            return percent(row).isZero();
        if (mode == 3 && recalculation)
            return row.ohew.isZero();
        return row.ohvalue.isZero();
    }
    // The row as the server will answer it, by the program's own relations: used to refuse
    // a calculation whose figures would not fit before anything is sent.
    template <class Row>
    Row predicted(int mode, const Row& row) const;
    // Every figure of a single-product row fits the grid column that shows it (which the
    // field that stores it holds too): "99,999.9999" (N(10,4)), an OH(EW) "99,999,999.9999",
    // an NCO(EW) "9,999,999.9999".
    template <class Row>
    bool fits(const Row& row) const;
    // The quantity and every figure of a component fit the fields of the blend tables and
    // the mixture grid's columns: the quantity and the percentages "99,999.9999" (N(10,4)),
    // an equivalent weight "99,999,999.9999" (N(13,4)). A workspace page shows a blend of the
    // mixture screens as it is: its narrower column widens for a larger equivalent weight.
    bool fitsMixture(const core::ComponentRow& row) const;
    // One conversion of the row by the server (PU_OH, PU_NCO): takes the figures that `mode`
    // did not give.
    template <class Row>
    Conversion convert(server::Converter& converter, int mode, Row& row, server::CalcServer::Widths widths) const;
    // The same conversion of many rows in one batch (PU_OH, PU_NCO once per row at the server):
    // the rows change only when the whole batch was answered.
    template <class Row>
    Conversion convertRows(server::Converter& converter, int mode, const std::vector<Row*>& rows,
                           server::CalcServer::Widths widths) const;

private:
    explicit ProductKind(core::Product product) : m_product(product) { }
    core::Product m_product;
};

} // namespace pu::calc
