/*
 * Carries out the edits of a mixture table. An operation that changes rows copies them, edits the
 * copy and passes it to commit, which checks the figures and totals and only then touches the
 * members and the cursor; an early return simply drops the copy. Figures that need the server go
 * through convert first, which predicts the result so that an entry that could not be shown is
 * never sent. restore and clear skip the checks and set the members directly, in the same order as
 * commit. Two kinds of index are in use: positions in the description list, which skip rows with
 * another appmode than 0, and row numbers of the cursor.
 */
#include "MixtureCalculation.h"

#include "TotalProcess.h"

#include "server/Converter.h"
#include "store/SaveName.h"
#include "store/SavedMixtures.h"

#include <algorithm>

namespace pu::calc {

using core::ComponentRow;
using core::Figure;
using core::SolidContentRow;
using core::TotalBoxes;
using server::CalcServer;
using server::Converter;
using store::SavedMixtureTotals;
using store::SaveName;
using store::StoreStatus;

// Takes over the rows the cursor already holds, without checking that they can be shown.
MixtureCalculation::MixtureCalculation(MixtureCursor& cursor) : m_cursor(cursor)
{
    m_totals = TotalProcess::of(kind(), rows());
    m_current = listSize(rows()) > 0 ? 0 : -1;
}

// ---- the description list

int MixtureCalculation::listSize(const std::vector<ComponentRow>& rows)
{
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const ComponentRow& r) { return r.appmode == 0; }));
}

QStringList MixtureCalculation::descriptions() const
{
    QStringList out;
    for (const ComponentRow& r : rows()) {
        if (r.appmode == 0)
            out << r.desc;
    }
    return out;
}

void MixtureCalculation::select(int index)
{
    const int size = listSize(rows());
    // An index outside the list goes to its nearest end; -1 is kept for an empty list.
    m_current = size == 0 ? -1 : std::clamp(index, 0, size - 1);
}

// Turns the list position into a row number: with appmodes 0, 1, 0 and current item 1 the answer
// is row 2. A current item of -1 matches no row, as the count is at least 0 when compared.
int MixtureCalculation::currentRowIndex() const
{
    int item = -1;
    for (int i = 0; i < m_cursor.size(); ++i) {
        if (m_cursor.row(i).appmode == 0 && ++item == m_current)
            return i;
    }
    return -1;
}

const ComponentRow* MixtureCalculation::currentRow() const
{
    const int index = currentRowIndex();
    // Points into the cursor's own rows, so it must not be kept across a change of them.
    return index < 0 ? nullptr : &m_cursor.row(index);
}

// Looks through all rows, those outside the list too, and answers a row number, not a list
// position.
int MixtureCalculation::indexOf(const QString& desc) const
{
    for (int i = 0; i < m_cursor.size(); ++i) {
        if (SaveName::same(m_cursor.row(i).desc, desc))
            return i;
    }
    return -1;
}

int MixtureCalculation::listIndexOfRow(const std::vector<ComponentRow>& rows, int row) const
{
    // Such a row has no place in the list, so the current item stays where it is.
    if (rows[static_cast<size_t>(row)].appmode != 0)
        return m_current;
    // The listed rows before this one give its position: with appmodes 0, 1, 0, row 2 is list item
    // 1.
    return static_cast<int>(
        std::count_if(rows.begin(), rows.begin() + row, [](const ComponentRow& r) { return r.appmode == 0; }));
}

SavedMixtureTotals MixtureCalculation::savedTotals() const { return TotalProcess::saved(m_totals); }

// ---- the rules every change keeps

bool MixtureCalculation::shown(const std::vector<ComponentRow>& rows, const TotalBoxes& totals) const
{
    return TotalProcess::shown(kind(), totals, m_cursor.grid())
        && std::all_of(rows.begin(), rows.end(), [&](const ComponentRow& r) { return kind().fitsMixture(r); });
}

MixtureCalculation::Outcome MixtureCalculation::commit(std::vector<ComponentRow> rows, int current,
                                                       std::optional<TotalBoxes> checked)
{
    // Totals handed in were already checked together with these rows, so both the calculation and
    // the check are left out.
    TotalBoxes totals = checked ? std::move(*checked) : TotalProcess::of(kind(), rows);
    if (!checked && !shown(rows, totals))
        return Outcome::TooLarge;
    // The totals and the current item first: whoever follows the cursor's changes reads them.
    const int size = listSize(rows);
    m_totals = std::move(totals);
    // After the last of three items is removed, a current item of 2 becomes 1.
    m_current = size == 0 ? -1 : std::clamp(current, 0, size - 1);
    m_cursor.setRows(std::move(rows));
    return Outcome::Done;
}

// Changes only the rows passed in, which callers keep as a copy. After any outcome but Done that
// copy may be half changed and has to be dropped.
MixtureCalculation::Outcome MixtureCalculation::convert(std::vector<ComponentRow>& rows, int index, int mode,
                                                        Converter& converter, std::optional<TotalBoxes>* checked) const
{
    ComponentRow& row = rows[static_cast<size_t>(index)];
    // Nothing is sent unless the row's figures and the totals, as the server will give
    // them, can be shown.
    ComponentRow predicted = kind().predicted(mode, row);
    // The predicted row stands in the list just while the totals are taken. The second swap puts
    // the entered row back for the server and keeps the prediction for the comparison below.
    std::swap(row, predicted);
    TotalBoxes totals = TotalProcess::of(kind(), rows);
    const bool fits = shown(rows, totals);
    std::swap(row, predicted);
    if (!fits)
        return Outcome::TooLarge;
    switch (kind().convert(converter, mode, row, CalcServer::Widths::Calculation)) {
    case ProductKind::Conversion::Lost: return Outcome::Lost;
    case ProductKind::Conversion::TooWide: return Outcome::TooLarge;
    case ProductKind::Conversion::Ok: break;
    }
    row.infsw = kind().percent(row).isZero();
    for (ComponentRow& r : rows)
        r.mode = mode;
    // The totals read the quantity, initsw and the figures; the mode and infsw they do not.
    bool asPredicted = true;
    // One figure that differs from the prediction is enough to leave `checked` empty, and commit
    // then calculates and checks the totals anew from the server's figures.
    for (int m = 1; m <= kind().modeCount() && asPredicted; ++m)
        asPredicted = kind().value(row, m) == kind().value(predicted, m);
    if (checked && asPredicted)
        *checked = std::move(totals);
    return Outcome::Done;
}

// ---- the operations

MixtureCalculation::Outcome MixtureCalculation::process(int mode, const Figure& value, Converter& converter)
{
    const int index = currentRowIndex();
    if (index < 0)
        return Outcome::NoRow;
    // Only figures are held to a range here; a quantity, mode 0, passes as it is.
    if (mode > 0 && !kind().accepts(mode, value))
        return Outcome::OutOfRange;
    std::vector<ComponentRow> next = rows();
    std::optional<TotalBoxes> checked;
    if (mode == 0) {
        enterQuantity(next, index, value);
    } else {
        kind().setValue(next[static_cast<size_t>(index)], mode, value);
        if (const Outcome outcome = convert(next, index, mode, converter, &checked); outcome != Outcome::Done)
            return outcome;
    }
    return commit(std::move(next), m_current, std::move(checked));
}

void MixtureCalculation::enterQuantity(std::vector<ComponentRow>& rows, int index, const Figure& value) const
{
    ComponentRow& row = rows[static_cast<size_t>(index)];
    row.quantity = value;
    // The mode belongs to the whole table, so a quantity entered at one row resets it on the
    // others too.
    for (ComponentRow& r : rows)
        r.mode = 0;
    // On a workspace page a committed quantity sets infsw too: a row whose percentage
    // is 0 (just added, or its INF box just cleared) shows "INF" until its figures come.
    if (m_cursor.grid() == core::GridColumns::MixtureGrid::WorkspacePage)
        row.infsw = kind().percent(row).isZero();
}

MixtureCalculation::Outcome MixtureCalculation::setQuantities(const std::vector<Figure>& quantities)
{
    if (quantities.size() != rows().size())
        return Outcome::OutOfRange;
    std::vector<ComponentRow> next = rows();
    for (size_t i = 0; i < next.size(); ++i) {
        // Rows whose quantity is the same are passed over and keep their infsw. When no quantity
        // differs, the mode of the rows stays as well.
        if (next[i].quantity != quantities[i])
            enterQuantity(next, static_cast<int>(i), quantities[i]);
    }
    return commit(std::move(next), m_current);
}

// Expects a state taken by state(), whose rows, current item and totals belong together; nothing
// is checked here.
void MixtureCalculation::restore(State state)
{
    m_totals = std::move(state.totals);
    m_current = state.current;
    m_cursor.setRows(std::move(state.rows));
}

MixtureCalculation::Outcome MixtureCalculation::add(const QString& desc, const Figure& quantity)
{
    if (SaveName::trimmed(desc).isEmpty())
        return Outcome::Blank;
    // A row outside the list also counts as a duplicate.
    if (indexOf(desc) >= 0)
        return Outcome::Duplicate;
    if (!kind().accepts(0, quantity))
        return Outcome::OutOfRange;
    std::vector<ComponentRow> next = rows();
    ComponentRow row;
    row.desc = SaveName::trimmed(desc); // as the table gives it back: add_desc pads it to 40
    row.quantity = quantity;
    row.initsw = true;
    next.push_back(std::move(row));
    return commit(std::move(next), listSize(next) - 1);
}

// `index` is a row of the grid, not a list position. The current position is kept, not the item:
// with A, B, C and B current, deleting A makes C current.
MixtureCalculation::Outcome MixtureCalculation::removeRow(int index)
{
    if (index < 0 || index >= m_cursor.size())
        return Outcome::NoRow;
    std::vector<ComponentRow> next = rows();
    next.erase(next.begin() + index);
    return commit(std::move(next), m_current);
}

MixtureCalculation::Outcome MixtureCalculation::endInitialState()
{
    const int index = currentRowIndex();
    if (index < 0)
        return Outcome::NoRow;
    std::vector<ComponentRow> next = rows();
    // The totals depend on initsw, so even this one flag goes through commit, and can be refused
    // there.
    next[static_cast<size_t>(index)].initsw = false;
    return commit(std::move(next), m_current);
}

MixtureCalculation::Outcome MixtureCalculation::setNoGroups(bool ticked)
{
    const int index = currentRowIndex();
    if (index < 0)
        return Outcome::NoRow;
    std::vector<ComponentRow> next = rows();
    ComponentRow& row = next[static_cast<size_t>(index)];
    // The figures are zeroed on clearing the box as well as on ticking it, so earlier figures do
    // not come back.
    kind().zeroFigures(row);
    row.infsw = ticked;
    row.initsw = !ticked;
    return commit(std::move(next), m_current);
}

MixtureCalculation::Outcome MixtureCalculation::searchProduct(const QString& name, const Figure& sc,
                                                              const std::vector<SolidContentRow>& saved,
                                                              Replace replace)
{
    // Every saved row is tested, not just the one asked for, so a percentage above 100 at another
    // solid content refuses the search before the lookup.
    if (std::any_of(saved.begin(), saved.end(),
                    [&](const SolidContentRow& r) { return kind().percent(r) > Figure(100); }))
        return Outcome::DataError;
    const auto at = std::find_if(saved.begin(), saved.end(), [&](const SolidContentRow& r) { return r.sc == sc; });
    if (at == saved.end())
        return Outcome::NotFound;
    int index = indexOf(name);
    // Asked only once the saved row is known to exist, so the user is not questioned about a
    // replacement that could not happen.
    if (index >= 0 && replace == Replace::Ask)
        return Outcome::NeedsConfirmation;

    std::vector<ComponentRow> next = rows();
    if (index < 0) {
        ComponentRow added;
        added.desc = name;
        next.push_back(std::move(added));
        index = static_cast<int>(next.size()) - 1;
    }
    ComponentRow& row = next[static_cast<size_t>(index)];
    // An existing row loses its quantity too. The figures are copied mode by mode as saved,
    // without a conversion by the server.
    row.quantity = Figure();
    for (int mode = 1; mode <= kind().modeCount(); ++mode)
        kind().setValue(row, mode, kind().value(*at, mode));
    row.infsw = at->infsw;
    row.initsw = at->initsw;
    row.quantitysw = false;
    return commit(std::move(next), listIndexOfRow(next, index));
}

MixtureCalculation::Outcome MixtureCalculation::searchBlend(const QString& name,
                                                            const std::optional<SavedMixtureTotals>& totals,
                                                            Converter& converter)
{
    // Tested before the totals, so a blend that is already a row gives AlreadyPresent even when it
    // has no totals row.
    if (indexOf(name) >= 0)
        return Outcome::AlreadyPresent;
    if (!totals)
        return Outcome::NotFound;
    std::vector<ComponentRow> next = rows();
    ComponentRow row;
    row.desc = name;
    // The totals row holds the blend figure (and, of a curing agent blend, its NCO(EW)).
    row.ohvalue = totals->ohvalue;
    row.nco = totals->nco;
    row.ncoew = totals->ncoew;
    next.push_back(std::move(row));
    const int index = static_cast<int>(next.size()) - 1;
    // No `checked` is passed, so commit works out the totals itself. If the conversion fails, the
    // new row goes with the copy and the table stays as it was.
    if (const Outcome outcome = convert(next, index, kind().blendMode(), converter); outcome != Outcome::Done)
        return outcome;
    return commit(std::move(next), listIndexOfRow(next, index));
}

MixtureCalculation::Outcome MixtureCalculation::load(std::vector<ComponentRow> rows)
{
    for (ComponentRow& r : rows)
        r.quantitysw = false;
    // The loaded rows are checked like an edit, so the present table stays when they cannot be
    // shown. For an empty list commit turns the 0 into -1.
    return commit(std::move(rows), 0);
}

void MixtureCalculation::clear()
{
    // Set before the rows go, as in commit, so that a view following the cursor does not read old
    // totals beside an empty grid.
    m_totals = TotalBoxes();
    m_current = -1;
    m_cursor.setRows({});
}

StoreStatus MixtureCalculation::save(store::SavedMixtures& saved, const QString& name) const
{
    // The totals come from m_totals as they stand and are not calculated again for the save.
    return saved.replace(name, rows(), savedTotals());
}

QString MixtureCalculation::questionSolidContent(const Figure& sc)
{
    // 100 with 2 decimals would take 6 characters, so the next round gives "100.0". When even no
    // decimals fit into 5 characters, the text is given without a fixed width.
    for (int decimals = 2; decimals > 0; --decimals) {
        if (const std::optional<QString> text = sc.toFixed(5, decimals))
            return *text;
    }
    return sc.toFixed(5, 0).value_or(sc.toText(0));
}

} // namespace pu::calc
