#pragma once

#include "SolidContentCursor.h"

#include <optional>
#include <vector>

namespace pu::server {
class Converter;
} // namespace pu::server

namespace pu::calc {

// The operations of a single-product calculator over its working cursor: the calculation
// from one entered figure, adding and deleting a solid content, the INF switch, Clear and
// Load. The selected solid content is a row of the table. Every operation either completes
// or leaves the rows as they were; conversions go through the caller's Converter, which
// applies the connection-lost rule.
class SolidContentCalculation
{
public:
    enum class Outcome {
        Done,
        OutOfRange, // the entry is outside its accepted range
        TooLarge,   // some row's figures would not fit their fields
        Lost,       // the server was lost; the work stopped at the first failed call
    };

    // Everything the table shows, as a value that undo and redo give back as it was.
    struct State
    {
        std::vector<core::SolidContentRow> rows;
        int selected = 0;
        bool dataError = false;
        bool operator==(const State&) const = default;
    };

    explicit SolidContentCalculation(SolidContentCursor& table);

    SolidContentCursor& table() { return m_table; }
    const SolidContentCursor& table() const { return m_table; }
    const ProductKind& kind() const { return m_table.kind(); }

    int selected() const { return m_selected; }
    const core::SolidContentRow& selectedRow() const { return m_table.row(m_selected); }
    void select(int index);
    // The figure of a row that shows the data error (OH %, NCO % above 100).
    bool dataError() const { return m_dataError; }

    State state() const { return {m_table.rows(), m_selected, m_dataError}; }
    // The table as it was when `state` was taken; nothing is recalculated or sent.
    void restore(State state);

    // One row at 100 % in its initial state, selected.
    void clear();
    // The rows of a saved calculation, in their saved order; the first is selected.
    void load(std::vector<core::SolidContentRow> rows);

    // The value `value` of figure `mode` entered at the selected solid content (not 0 %):
    // scaled to every other row from the rounded base at 100 %, then converted row by row.
    Outcome process(int mode, const core::Figure& value, server::Converter& converter);
    // Adds the solid content `sc` (0 to 100, not yet listed), recalculates from the 100 %
    // row in its mode, sorts the rows and selects the new one. Done also when nothing was
    // to be converted.
    Outcome addSolidContent(const core::Figure& sc, server::Converter& converter);
    // Removes a row (never the 100 % row). The selection stays on its solid content; when
    // that is the removed row, the row now in its place (or the last) is selected.
    void removeRow(int index);
    // Every row's initial state ends: the first digit typed in a new calculation.
    void endInitialState();
    // The INF box ticked (true) or cleared at the selected row.
    void setNoGroups(bool ticked);

private:
    Outcome convertAll(std::vector<core::SolidContentRow>& rows, int mode, bool recalculation, bool skipZero,
                       server::Converter& converter) const;
    bool anyAboveHundred(const std::vector<core::SolidContentRow>& rows) const;
    void commit(std::vector<core::SolidContentRow> rows);

    SolidContentCursor& m_table;
    int m_selected = 0;
    bool m_dataError = false;
};

} // namespace pu::calc
