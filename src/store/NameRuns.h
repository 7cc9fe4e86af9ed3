#pragma once

#include "store/DbfField.h"
#include "store/DbfLayout.h"
#include "store/DbfRecord.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pu::store {

// The save names of a scan's rows, gathered run by run for the name lists. The rows of one
// saved calculation stand together, so most rows repeat the last row's name and cost one
// comparison of stored bytes; a name is decoded and matched against the search once per run
// at most. Afterwards the runs are put in name order (the order of SavedTable), those of one
// name together, whether or not their rows stood together.
class NameRuns
{
public:
    // Takes only the names that contain the search text with its blanks on both sides
    // removed, letter case significant (SaveName::matchesSearch); every name when it is blank.
    NameRuns(const DbfLayout& layout, const DbfField& savename, const QString& search = {});

    // The row's run, or -1 when its name is not taken. The rows taken are numbered 0, 1, ...
    // in the order they came; the rows of a run are consecutive in that numbering.
    std::int64_t take(const DbfRecord& record)
    {
        const char* field = record.raw().data() + m_offset;
        if (!m_started || std::memcmp(m_last.data(), field, m_last.size()) != 0)
            open(field);
        if (!m_lastTaken)
            return -1;
        ++m_rows;
        return std::int64_t(m_runs.size()) - 1;
    }

    // The run's rows: [firstRow, endRow).
    std::uint32_t firstRow(std::uint32_t run) const { return m_runs[run].firstRow; }
    std::uint32_t endRow(std::uint32_t run) const
    {
        return run + 1 < m_runs.size() ? m_runs[run + 1].firstRow : m_rows;
    }

    // Calls visit(name, runs) for every distinct name taken, in name order, with that name's
    // runs in the order they came.
    template <class Visit>
    void forEachName(Visit&& visit) const;

private:
    struct Run
    {
        std::uint32_t offset; // of the name in m_arena
        std::uint32_t size;
        std::uint32_t firstRow;
    };

    void open(const char* field);
    bool wanted(std::string_view name) const;
    std::string_view nameOf(std::uint32_t run) const { return {m_arena.data() + m_runs[run].offset, m_runs[run].size}; }
    QString decoded(std::string_view name) const;
    std::vector<std::uint32_t> sortedRuns() const;

    const DbfLayout& m_layout;
    int m_offset;
    QString m_search;                   // trimmed; empty takes every name
    std::optional<QByteArray> m_needle; // the search in code page 936, when it has every character
    std::string m_last;                 // the whole stored field of the last row
    bool m_started = false;
    bool m_lastTaken = false;
    std::string m_arena; // the names of the runs taken, one after the other, without padding
    std::vector<Run> m_runs;
    std::uint32_t m_rows = 0;
};

template <class Visit>
void NameRuns::forEachName(Visit&& visit) const
{
    const std::vector<std::uint32_t> order = sortedRuns();
    for (size_t first = 0; first < order.size();) {
        size_t end = first + 1;
        while (end < order.size() && nameOf(order[end]) == nameOf(order[first]))
            ++end;
        visit(decoded(nameOf(order[first])), std::span<const std::uint32_t>(order.data() + first, end - first));
        first = end;
    }
}

} // namespace pu::store
