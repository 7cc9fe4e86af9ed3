#pragma once

#include "store/DbfField.h"
#include "store/DbfLayout.h"
#include "store/DbfRecord.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
    // removed, letter case as told (SaveName::matchesSearch); every name when it is blank.
    NameRuns(const DbfLayout& layout, const DbfField& savename, const QString& search = {},
             Qt::CaseSensitivity letterCase = Qt::CaseSensitive);

    // The row's run, or -1 when its name is not taken. Rows come in runs of one name; a run
    // is numbered when its first row comes, 0, 1, ...
    std::int64_t take(const DbfRecord& record)
    {
        const char* field = record.raw().data() + m_offset;
        if (!m_started || !isLast(field))
            open(field);
        return m_lastRun;
    }
    std::uint32_t runCount() const { return std::uint32_t(m_runs.size()); }
    // The stored bytes of the runs' names together: at least those of the distinct names.
    size_t nameBytes() const { return m_arena.size(); }

    // Calls visit(std::string_view stored, runs) for every distinct name taken, in name order,
    // with its stored bytes (padding removed; valid while this lives) and its runs in the
    // order they came.
    template <class Visit>
    void forEachName(Visit&& visit) const;
    // The runs taken, in the order forEachName visits them (put in order once, on the first
    // call of either).
    std::vector<std::uint32_t> runsInNameOrder() const;
    // A name's stored bytes as text.
    QString decoded(std::string_view name) const;

private:
    struct Run
    {
        std::uint32_t offset; // of the name in m_arena
        std::uint32_t size;
    };

    // Whether the stored field is the last row's. Most rows repeat it, so every byte is
    // compared: sixteen at a time, without a branch until the end.
    bool isLast(const char* field) const
    {
        const size_t size = m_last.size();
        size_t at = 0;
#ifdef __SSE2__
        __m128i differ = _mm_setzero_si128();
        for (; at + 16 <= size; at += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field + at));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_last.data() + at));
            differ = _mm_or_si128(differ, _mm_xor_si128(a, b));
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(differ, _mm_setzero_si128())) != 0xFFFF)
            return false;
#endif
        std::uint64_t rest = 0;
        for (; at + 8 <= size; at += 8) {
            std::uint64_t a;
            std::uint64_t b;
            std::memcpy(&a, field + at, 8);
            std::memcpy(&b, m_last.data() + at, 8);
            rest |= a ^ b;
        }
        for (; at < size; ++at)
            rest |= std::uint64_t(uchar(field[at]) ^ uchar(m_last[at]));
        return rest == 0;
    }
    void open(const char* field);
    bool wanted(std::string_view name) const;
    std::string_view nameOf(std::uint32_t run) const { return {m_arena.data() + m_runs[run].offset, m_runs[run].size}; }
    struct SortKey
    {
        std::uint64_t prefix; // eight bytes after the prefix all names share, big-endian, each + 1
        std::uint32_t run;
    };
    // The runs in name order, each with its key.
    const std::vector<SortKey>& sortedRuns() const;

    const DbfLayout& m_layout;
    int m_offset;
    QString m_search; // trimmed; empty takes every name
    Qt::CaseSensitivity m_letterCase;
    std::optional<QByteArray> m_needle; // the search in code page 936, when it has every character
    std::string m_last;                 // the whole stored field of the last row
    bool m_started = false;
    std::int64_t m_lastRun = -1; // the last row's run; -1 when its name is not taken
    std::string m_arena;         // the names of the runs taken, one after the other, without padding
    std::vector<Run> m_runs;
    mutable std::optional<std::vector<SortKey>> m_sorted; // sortedRuns(), once asked for
};

template <class Visit>
void NameRuns::forEachName(Visit&& visit) const
{
    const std::vector<SortKey>& keys = sortedRuns();
    std::vector<std::uint32_t> runs;
    for (size_t first = 0; first < keys.size();) {
        runs.assign(1, keys[first].run);
        size_t end = first + 1;
        // Names whose keys differ differ; only equal keys need their bytes compared.
        while (end < keys.size() && keys[end].prefix == keys[first].prefix
               && nameOf(keys[end].run) == nameOf(keys[first].run))
            runs.push_back(keys[end++].run);
        visit(nameOf(keys[first].run), std::span<const std::uint32_t>(runs));
        first = end;
    }
}

} // namespace pu::store
