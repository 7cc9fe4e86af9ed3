/*
 * Keeps the rows of a blend or of a single product together with the selected row, and derives the
 * totals and texts from them on request. Changes that can outgrow the display masks are made on a
 * copy, checked, and moved in only if everything fits, so TooLarge leaves the old rows and
 * selection in place. Blend changes pass through commit, which checks the totals too. A single
 * product has no totals; there, one entered figure is scaled by solid content to the other rows.
 */
#include "ModelRows.h"

#include <algorithm>

namespace entrymodel {

QString flag(bool value) { return value ? QStringLiteral("T") : QStringLiteral("F"); }

// A single product needs its 100 % row from the start, because addSolidContent takes the first row
// as its base.
ModelRows::ModelRows(ModelKind kind, Shape shape) : m_kind(kind), m_shape(shape)
{
    if (single())
        clearSingle();
}

// The pointer goes into m_rows, so it must not be kept across a call that replaces or erases rows.
const ModelRow* ModelRows::row() const
{
    return m_current >= 0 && m_current < int(m_rows.size()) ? &m_rows[size_t(m_current)] : nullptr;
}

QStringList ModelRows::list() const
{
    QStringList out;
    for (const ModelRow& r : m_rows) {
        if (!single()) {
            out << r.desc;
            continue;
        }
        // The percentage with two decimals and "%".
        QString sc = masked(r.sc);
        // The last two decimals are cut, not rounded: 33.3366 shows as "33.33%".
        out << sc.left(sc.size() - 2) + u'%';
    }
    return out;
}

void ModelRows::select(int index)
{
    const int size = int(m_rows.size());
    // The empty case is handled apart because std::clamp needs a lower bound no greater than the
    // upper one.
    m_current = size == 0 ? -1 : std::clamp(index, 0, size - 1);
}

// ---- the rules of what shows

bool ModelRows::fits(const ModelRow& r) const
{
    if (!single() && !holds(r.quantity, 5))
        return false;
    for (int mode = 1; mode <= m_kind.modes(); ++mode) {
        // An equivalent weight in "99,999,999.9999"; a single curing agent's in "9,999,999.9999".
        const int digits = m_kind.isEw(mode) ? (single() && !m_kind.resin() ? 7 : 8) : 5;
        if (!holds(r.v[size_t(mode)], digits))
            return false;
    }
    return true;
}

bool ModelRows::totalsFit(const std::array<Total, 4>& totals) const
{
    for (int mode = 0; mode <= m_kind.modes(); ++mode) {
        const Total& t = totals[size_t(mode)];
        // An equivalent weight's total in "99,999,999,999.9999", on a workspace page "99,999,999.9999".
        const int digits = mode > 0 && m_kind.isEw(mode) ? (m_shape == Shape::Page ? 8 : 11) : 5;
        // Blank and INF totals take no digits, so only numbers are checked.
        if (t.kind == Total::Kind::Number && !holds(t.value, digits))
            return false;
    }
    return true;
}

// Averages v[1] by quantity and converts the result to the other figures. For resin quantities 100
// and 300 with OH values 56.1 and 112.2, the total is 39270 / 400 = 98.175, which gives 2.975 %
// and an equivalent weight of 571.4286.
std::array<ModelRows::Total, 4> ModelRows::totalsOf(const std::vector<ModelRow>& rows) const
{
    std::array<Total, 4> out;
    if (rows.empty() || single())
        return out;
    Number q;
    Number s;
    int k = 0;
    const ModelRow* only = nullptr;
    bool notEntered = false;
    for (const ModelRow& r : rows) {
        // This comes before the zero quantity is skipped, so a row never entered blanks the figure
        // totals even when its quantity is 0.
        notEntered = notEntered || r.initsw;
        if (sgn(r.quantity) == 0)
            continue;
        q += r.quantity;
        s += r.quantity * r.v[1];
        ++k;
        only = &r;
    }
    out[0] = {Total::Kind::Number, q};
    if (sgn(q) == 0 || notEntered)
        return out;
    ModelRow total;
    // With a single contributing row its figures are taken over unchanged. Converting again would
    // drift: an NCO(EW) of 9000 gives 0.4667 %, and that would come back as 8999.3572.
    if (k == 1) {
        total = *only;
    } else {
        total.v[1] = r4(s / q);
        m_kind.convert(total, 1);
    }
    // A zero average means no groups at all: the equivalent weight shows INF and the other figures
    // show 0.
    const bool none = sgn(total.v[1]) == 0;
    for (int mode = 1; mode <= m_kind.modes(); ++mode) {
        if (m_kind.isEw(mode))
            out[size_t(mode)] = none ? Total{Total::Kind::Inf, {}} : Total{Total::Kind::Number, total.v[size_t(mode)]};
        else
            out[size_t(mode)] = {Total::Kind::Number, none ? Number(0) : total.v[size_t(mode)]};
    }
    return out;
}

std::array<ModelRows::Total, 4> ModelRows::totals() const { return totalsOf(m_rows); }

// Replaces the blend's rows or changes nothing. The selection is clamped afterwards, since the row
// count may have changed.
ModelRows::Outcome ModelRows::commit(std::vector<ModelRow> rows, int current)
{
    if (!std::all_of(rows.begin(), rows.end(), [this](const ModelRow& r) { return fits(r); })
        || !totalsFit(totalsOf(rows)))
        return Outcome::TooLarge;
    m_rows = std::move(rows);
    select(current);
    return Outcome::Done;
}

// ---- both shapes

ModelRows::Outcome ModelRows::process(int mode, const Number& value)
{
    // A row must be selected. In a single product its solid content must not be 0, because figures
    // other than an equivalent weight are divided by it.
    std::vector<ModelRow> next = m_rows;
    if (!single()) {
        ModelRow& r = next[size_t(m_current)];
        if (mode == 0) {
            r.quantity = value;
            // On a workspace page a committed quantity sets infsw too.
            if (m_shape == Shape::Page)
                r.infsw = sgn(r.v[size_t(m_kind.percentMode())]) == 0;
        } else {
            r.v[size_t(mode)] = value;
            m_kind.convert(r, mode);
            r.infsw = sgn(r.v[size_t(m_kind.percentMode())]) == 0;
        }
        // The last mode used belongs to the whole blend, so every row gets it, 0 for a quantity
        // included.
        for (ModelRow& each : next)
            each.mode = mode;
        return commit(std::move(next), m_current);
    }
    // The figure at 100 % from the selected solid content, scaled to every row; the value
    // entered stands as typed in the selected row.
    const Number s = m_rows[size_t(m_current)].sc / 100;
    const bool ew = m_kind.isEw(mode);
    // Percentages grow with solid content and equivalent weights shrink. At 50 % solids an OH % of
    // 5 gives a base of 10, and so 8 at 80 %; an equivalent weight of 1000 gives 500, and so 625.
    const Number base = r4(ew ? Number(value * s) : Number(value / s));
    for (size_t i = 0; i < next.size(); ++i) {
        ModelRow& r = next[i];
        // A row without solids keeps its figures, as its share would be a zero divisor; the loop
        // below still gives it the mode.
        if (sgn(r.sc) == 0)
            continue;
        const Number rs = r.sc / 100;
        r.v[size_t(mode)] = int(i) == m_current ? value : r4(ew ? Number(base / rs) : Number(base * rs));
        m_kind.convert(r, mode);
        // No OH (NCO) groups: the OH value is 0 (the OH % when it was given), the NCO % is 0.
        const int zeroMode = m_kind.resin() && mode != 2 ? 1 : m_kind.percentMode();
        r.infsw = sgn(r.v[size_t(zeroMode)]) == 0;
        r.mode = mode;
    }
    for (ModelRow& r : next)
        r.mode = mode;
    if (!std::all_of(next.begin(), next.end(), [this](const ModelRow& r) { return fits(r); }))
        return Outcome::TooLarge;
    m_rows = std::move(next);
    // An entry can be in range and still imply more than 100 % in another row: 60 % at 50 % solids
    // means 120 % in the 100 % row. The figures are kept and only the flag is set.
    m_dataError = std::any_of(m_rows.begin(), m_rows.end(), [this](const ModelRow& r) {
        return sgn(r.sc) != 0 && r.v[size_t(m_kind.percentMode())] > 100;
    });
    return Outcome::Done;
}

// One entry fills all rows of a single product, so they all leave the initial state together; in a
// blend only the selected row does.
void ModelRows::endInitialState()
{
    if (single()) {
        for (ModelRow& r : m_rows)
            r.initsw = false;
        return;
    }
    m_rows[size_t(m_current)].initsw = false;
}

// Ticking zeroes the figures and marks them as INF; unticking returns the row to never entered, so
// its zeros show blank again.
void ModelRows::setNoGroups(bool ticked)
{
    if (!single()) {
        ModelRow& r = m_rows[size_t(m_current)];
        r.v = {};
        r.infsw = ticked;
        r.initsw = !ticked;
        return;
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        ModelRow& r = m_rows[i];
        // Ticking clears every row, unticking only the selected one.
        if (ticked || int(i) == m_current)
            r.v = {};
        r.initsw = false;
        if (int(i) == m_current)
            r.infsw = ticked;
        // A row without solids never returns to the initial state, and takes the INF mark only
        // while it is selected.
        if (sgn(r.sc) == 0)
            continue;
        r.infsw = ticked;
        r.initsw = !ticked;
    }
    m_dataError = false;
}

// ---- a blend

ModelRows::Outcome ModelRows::add(const QString& desc, const Number& quantity)
{
    std::vector<ModelRow> next = m_rows;
    ModelRow r;
    r.desc = desc;
    r.quantity = quantity;
    // Until a figure is entered for the new row, this makes totalsOf leave all totals but the
    // quantity blank.
    r.initsw = true;
    next.push_back(r);
    return commit(std::move(next), int(next.size()) - 1);
}

// Removal is checked as well, because losing a row with a high OH value can raise the total
// equivalent weight beyond its mask. The selection keeps its index, not its row: with row 2
// selected, removing row 0 selects the former row 3.
ModelRows::Outcome ModelRows::remove(int index)
{
    std::vector<ModelRow> next = m_rows;
    next.erase(next.begin() + index);
    return commit(std::move(next), m_current);
}

void ModelRows::clear()
{
    m_rows.clear();
    m_current = -1;
}

// ---- a single product

ModelRows::Outcome ModelRows::addSolidContent(const Number& sc)
{
    std::vector<ModelRow> next = m_rows;
    // A copy, because push_back may move the rows in memory and the loop below overwrites them.
    const ModelRow first = next.front();
    ModelRow added;
    added.sc = sc;
    added.initsw = first.initsw;
    if (!first.initsw)
        added.infsw = first.infsw;
    next.push_back(added);
    const int mode = first.mode;
    // Mode 0 means that no figure has been given yet, so there is nothing to scale.
    if (mode != 0) {
        // Every row again from the 100 % row, in its mode.
        const Number base = first.v[size_t(mode)];
        for (ModelRow& r : next) {
            const Number rs = r.sc / 100;
            if (!m_kind.isEw(mode))
                r.v[size_t(mode)] = r4(base * rs);
            else if (sgn(r.sc) != 0)
                r.v[size_t(mode)] = r4(base / rs);
            m_kind.convert(r, mode);
            const int zeroMode = !m_kind.resin() ? 1 : mode;
            r.infsw = sgn(r.v[size_t(zeroMode)]) == 0;
        }
        if (!std::all_of(next.begin(), next.end(), [this](const ModelRow& r) { return fits(r); }))
            return Outcome::TooLarge;
    }
    // Descending order keeps the 100 % row in front as the base for the next addition. The sort is
    // stable, so among equal solid contents the new row comes last, and the loop below, which runs
    // to the end, selects it.
    std::stable_sort(next.begin(), next.end(), [](const ModelRow& a, const ModelRow& b) { return a.sc > b.sc; });
    m_rows = std::move(next);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].sc == sc)
            m_current = int(i);
    }
    return Outcome::Done;
}

void ModelRows::removeSolidContent(int index)
{
    m_rows.erase(m_rows.begin() + index);
    // Here the selection follows its row: with row 2 selected, removing row 0 selects index 1, the
    // same row. If the selected row itself goes, the next one takes its place, or the last.
    select(index < m_current ? m_current - 1 : m_current);
}

void ModelRows::clearSingle()
{
    ModelRow r;
    r.sc = 100;
    r.initsw = true;
    m_rows = {r};
    m_current = 0;
    m_dataError = false;
}

// ---- texts

QString ModelRows::cell(const ModelRow& r, int mode) const
{
    const Number& v = r.v[size_t(mode)];
    // The INF mark wins over any number, and an equivalent weight of 0 shows blank because it
    // stands for no value.
    if (m_kind.isEw(mode)) {
        if (r.infsw)
            return QStringLiteral("INF");
        return sgn(v) == 0 ? QString() : masked(v);
    }
    // Zeros of a row never entered show blank (the percentage's "%" stays).
    const bool blank = sgn(v) == 0 && r.initsw && (!single() || sgn(r.sc) != 0);
    const QString text = blank ? QString() : masked(v);
    return mode == m_kind.percentMode() ? text + u'%' : text;
}

QStringList ModelRows::gridRow(int index) const
{
    const ModelRow& r = m_rows[size_t(index)];
    QStringList out;
    if (single())
        out << list().at(index);
    else
        out << r.desc << masked(r.quantity);
    for (int mode = 1; mode <= m_kind.modes(); ++mode)
        out << cell(r, mode);
    // The 100 % row offers no Delete, since the other solid contents are scaled from it.
    out << (single() && r.sc == 100 ? QString() : QStringLiteral("Delete"));
    return out;
}

QStringList ModelRows::totalTexts() const
{
    QStringList out;
    const std::array<Total, 4> t = totals();
    for (int mode = 0; mode <= m_kind.modes(); ++mode) {
        switch (t[size_t(mode)].kind) {
        // A blank total has no "%", unlike a blank percentage cell in the grid.
        case Total::Kind::Blank: out << QString(); break;
        case Total::Kind::Inf: out << QStringLiteral("INF"); break;
        case Total::Kind::Number:
            out << masked(t[size_t(mode)].value) + (mode == m_kind.percentMode() ? QStringLiteral("%") : QString());
            break;
        }
    }
    return out;
}

// Figures are written as masked text, rounded to four decimals and with thousands commas, so the
// fields are joined by a bar instead of a comma.
QStringList ModelRows::savedRows() const
{
    QStringList out;
    for (const ModelRow& r : m_rows) {
        QStringList fields{single() ? masked(r.sc) : r.desc, QString::number(r.mode)};
        if (!single())
            fields << masked(r.quantity);
        for (int mode = 1; mode <= m_kind.modes(); ++mode)
            fields << masked(r.v[size_t(mode)]);
        fields << flag(r.infsw) << flag(r.initsw);
        out << fields.join(u'|');
    }
    if (single() || m_rows.empty())
        return out;
    // The totals row: the blend figure shown (0 when blank); of a curing agent its NCO(EW)
    // (0 when blank or "INF") and whether it shows "INF".
    const std::array<Total, 4> t = totals();
    const auto shown
        = [](const Total& total) { return total.kind == Total::Kind::Number ? masked(total.value) : masked(0); };
    QStringList fields{QStringLiteral("totals"), shown(t[1])};
    if (!m_kind.resin())
        fields << shown(t[2]) << flag(t[2].kind == Total::Kind::Inf);
    out << fields.join(u'|');
    return out;
}

} // namespace entrymodel
