/*
 * Keeps the rows of one product at several solid contents consistent: a figure entered for one row
 * is scaled to the others, and the server converts the remaining figures. The methods that change
 * figures or flags work on a copy of the table's rows and commit it at the end, so a failed
 * conversion leaves the table, the selection and the data error flag as they were. The mode stored
 * by a successful entry is what a later added row is calculated from.
 */
#include "SolidContentCalculation.h"

#include <algorithm>

namespace pu::calc {

using core::Figure;
using core::SolidContentRow;
using server::CalcServer;
using server::Converter;

namespace {
Figure hundred() { return Figure(100); }
} // namespace

// The table's earlier rows are replaced at once by the single 100 % starting row.
SolidContentCalculation::SolidContentCalculation(SolidContentCursor& table) : m_table(table) { clear(); }

// Needs at least one row in the table, since std::clamp requires that the upper limit is not below
// 0.
void SolidContentCalculation::select(int index) { m_selected = std::clamp(index, 0, m_table.size() - 1); }

void SolidContentCalculation::restore(State state)
{
    m_dataError = state.dataError;
    // The rows go in before the selection, which is clamped against the new row count.
    m_table.setRows(std::move(state.rows));
    select(state.selected);
}

void SolidContentCalculation::clear()
{
    SolidContentRow row;
    row.sc = hundred();
    row.initsw = true;
    m_dataError = false;
    m_table.setRows({row});
    m_selected = 0;
}

void SolidContentCalculation::load(std::vector<SolidContentRow> rows)
{
    if (rows.empty()) {
        clear();
        return;
    }
    // Has to be worked out before the rows are moved into the table.
    m_dataError = anyAboveHundred(rows);
    m_table.setRows(std::move(rows));
    m_selected = 0;
}

// Exactly 100 % is no error, and rows of 0 % solid content are left out of the test.
bool SolidContentCalculation::anyAboveHundred(const std::vector<SolidContentRow>& rows) const
{
    const int percent = kind().percentMode();
    return std::any_of(rows.begin(), rows.end(), [&](const SolidContentRow& r) {
        return !r.sc.isZero() && kind().value(r, percent) > hundred();
    });
}

void SolidContentCalculation::commit(std::vector<SolidContentRow> rows) { m_table.setRows(std::move(rows)); }

// Checks the forecast of all rows first, then converts them in one batch and checks the answers
// again, because the answers are what will be stored. The rows may already be changed when
// TooLarge is returned after the conversion, so callers pass a copy and drop it on failure.
SolidContentCalculation::Outcome SolidContentCalculation::convertAll(std::vector<SolidContentRow>& rows, int mode,
                                                                     bool recalculation, bool skipZero,
                                                                     Converter& converter) const
{
    // Nothing is sent unless every row's figures, as the server will give them, fit.
    for (const SolidContentRow& r : rows) {
        if (skipZero && r.sc.isZero())
            continue;
        if (!kind().fits(kind().predicted(mode, r)))
            return Outcome::TooLarge;
    }
    const auto widths = recalculation ? CalcServer::Widths::Recalculation : CalcServer::Widths::Calculation;
    // Points into `rows`, which must not grow or shrink while these pointers are in use.
    std::vector<SolidContentRow*> sent;
    sent.reserve(rows.size());
    for (SolidContentRow& r : rows) {
        if (!(skipZero && r.sc.isZero()))
            sent.push_back(&r);
    }
    switch (kind().convertRows(converter, mode, sent, widths)) {
    case ProductKind::Conversion::Lost: return Outcome::Lost;
    case ProductKind::Conversion::TooWide: return Outcome::TooLarge;
    case ProductKind::Conversion::Ok: break;
    }
    for (SolidContentRow* r : sent) {
        if (!kind().fits(*r))
            return Outcome::TooLarge;
        r->infsw = kind().noGroupsAfter(*r, mode, recalculation);
    }
    return Outcome::Done;
}

SolidContentCalculation::Outcome SolidContentCalculation::process(int mode, const Figure& value, Converter& converter)
{
    if (!kind().accepts(mode, value))
        return Outcome::OutOfRange;
    const Figure s = *selectedRow().sc.dividedBy(hundred());
    if (s.isZero())
        return Outcome::Done; // the boxes are disabled at 0 %
    // The figure at 100 % solid content. An OH value of 100 at 50 % gives 100 / 0.5 = 200, so a 25
    // % row gets 200 * 0.25 = 50. An equivalent weight runs the other way: 1000 at 50 % gives 500,
    // and the 25 % row gets 500 / 0.25 = 2000.
    const Figure base = kind().isEquivalentWeight(mode) ? (value * s).rounded(4) : value.dividedBy(s)->rounded(4);

    std::vector<SolidContentRow> rows = m_table.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        SolidContentRow& r = rows[i];
        if (r.sc.isZero())
            continue;
        const Figure rs = *r.sc.dividedBy(hundred());
        // The selected row takes the typed value itself, as the way through the rounded base can
        // shift it: an equivalent weight of 1000.0001 at 30 % has the base 300.0000, which would
        // come back as 1000.0000.
        if (static_cast<int>(i) == m_selected)
            kind().setValue(r, mode, value);
        else if (kind().isEquivalentWeight(mode))
            kind().setValue(r, mode, base.dividedBy(rs)->rounded(4));
        else
            kind().setValue(r, mode, (base * rs).rounded(4));
    }
    const Outcome outcome = convertAll(rows, mode, false, true, converter);
    if (outcome != Outcome::Done)
        return outcome;
    for (SolidContentRow& r : rows)
        r.mode = mode;
    m_dataError = anyAboveHundred(rows);
    commit(std::move(rows));
    return Outcome::Done;
}

SolidContentCalculation::Outcome SolidContentCalculation::addSolidContent(const Figure& sc, Converter& converter)
{
    // Room for the new row up front: a reallocation would copy every row's figures.
    std::vector<SolidContentRow> rows;
    rows.reserve(m_table.rows().size() + 1);
    rows.assign(m_table.rows().begin(), m_table.rows().end());
    // A copy, since the loop below writes to the front row too.
    const SolidContentRow first = rows.front();
    SolidContentRow added;
    added.sc = sc;
    added.initsw = first.initsw;
    if (!first.initsw)
        added.infsw = first.infsw;
    rows.push_back(added);

    // Mode 0 means no figure has been calculated yet, so the new row goes in without a call to the
    // server.
    const int mode = first.mode;
    if (mode != 0) {
        // Taken undivided as the figure at 100 %: with an OH value of 200 in the first row, a new
        // 25 % row gets 50.
        const Figure base = kind().value(first, mode);
        for (SolidContentRow& r : rows) {
            const Figure rs = *r.sc.dividedBy(hundred());
            if (!kind().isEquivalentWeight(mode))
                kind().setValue(r, mode, (base * rs).rounded(4));
            else if (!r.sc.isZero())
                kind().setValue(r, mode, base.dividedBy(rs)->rounded(4));
        }
        const Outcome outcome = convertAll(rows, mode, true, false, converter);
        if (outcome != Outcome::Done)
            return outcome;
    }
    if (rows.back().sc.isZero())
        rows.back().infsw = true;
    // Highest solid content first, rows of equal solid content in their order. The rows
    // before the new one are usually in that order already: then it only moves into place.
    const auto higher = [](const SolidContentRow& a, const SolidContentRow& b) { return a.sc > b.sc; };
    if (std::is_sorted(rows.begin(), rows.end() - 1, higher)) {
        SolidContentRow last = std::move(rows.back());
        rows.pop_back();
        // upper_bound passes rows of equal solid content, so the new row lands after them: 40
        // added to 100, 50, 25 goes between 50 and 25.
        rows.insert(std::upper_bound(rows.begin(), rows.end(), last, higher), std::move(last));
    } else {
        std::stable_sort(rows.begin(), rows.end(), higher);
    }
    commit(std::move(rows));
    // Looked up after the commit, because sorting has moved the new row from the end.
    m_selected = m_table.indexOf(sc);
    return Outcome::Done;
}

void SolidContentCalculation::removeRow(int index)
{
    if (index < 0 || index >= m_table.size() || !m_table.deletable(index))
        return;
    const int selected = m_selected;
    m_table.removeRow(index);
    // Keeps the same row selected when one above it goes: selection 2 becomes 1 after row 0 is
    // removed. If the selected last row itself goes, select() falls back to the new last row.
    if (index < selected)
        m_selected = selected - 1;
    select(m_selected);
}

void SolidContentCalculation::endInitialState()
{
    std::vector<SolidContentRow> rows = m_table.rows();
    for (SolidContentRow& r : rows)
        r.initsw = false;
    commit(std::move(rows));
}

// Ticking zeroes the figures of every row; clearing zeroes those of the selected row and leaves
// the other rows' stored figures in place.
void SolidContentCalculation::setNoGroups(bool ticked)
{
    std::vector<SolidContentRow> rows = m_table.rows();
    // Ticked: no row has OH (NCO) groups. Cleared: the rows start again from their
    // initial state; the 0 % row keeps its "INF".
    for (size_t i = 0; i < rows.size(); ++i) {
        SolidContentRow& r = rows[i];
        if (ticked || static_cast<int>(i) == m_selected)
            kind().zeroFigures(r);
        // Rows of 0 % stay out of the initial state in both cases; the others get it back below
        // when the tick is cleared.
        r.initsw = false;
        if (static_cast<int>(i) == m_selected)
            r.infsw = ticked;
        if (r.sc.isZero())
            continue;
        if (ticked) {
            r.infsw = true;
        } else {
            r.initsw = true;
            r.infsw = false;
        }
    }
    m_dataError = false;
    commit(std::move(rows));
}

} // namespace pu::calc
