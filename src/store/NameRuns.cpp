#include "store/NameRuns.h"

#include "store/SaveName.h"

#include <algorithm>

namespace pu::store {

NameRuns::NameRuns(const DbfLayout& layout, const DbfField& savename, const QString& search,
                   Qt::CaseSensitivity letterCase)
    : m_layout(layout),
      m_offset(savename.offset),
      m_search(search.trimmed()),
      m_letterCase(letterCase),
      m_last(size_t(savename.width), ' ')
{
    // The stored bytes hold the text's own bytes only when the letter case counts.
    QByteArray needle;
    if (!m_search.isEmpty() && letterCase == Qt::CaseSensitive && layout.encode(m_search, needle))
        m_needle = needle;
}

void NameRuns::open(const char* field)
{
    m_started = true;
    m_last.assign(field, m_last.size());
    // The padding: blanks eight at a time, then blanks and the NULs some tools pad with.
    constexpr std::uint64_t blanks = 0x2020202020202020ull;
    size_t size = m_last.size();
    for (std::uint64_t word; size >= 8 && (std::memcpy(&word, m_last.data() + size - 8, 8), word == blanks);)
        size -= 8;
    while (size > 0 && (m_last[size - 1] == ' ' || m_last[size - 1] == '\0'))
        --size;
    const std::string_view name(m_last.data(), size);
    if (!wanted(name)) {
        m_lastRun = -1;
        return;
    }
    m_lastRun = std::int64_t(m_runs.size());
    m_runs.push_back({std::uint32_t(m_arena.size()), std::uint32_t(size)});
    m_arena.append(name);
}

bool NameRuns::wanted(std::string_view name) const
{
    if (m_search.isEmpty())
        return true;
    // A name holds the text only if its stored bytes hold the text's bytes (code page 936
    // writes each character on its own), but the bytes may also straddle two characters.
    if (m_needle && name.find(std::string_view(m_needle->constData(), size_t(m_needle->size()))) == name.npos)
        return false;
    return SaveName::matchesSearch(decoded(name), m_search, m_letterCase);
}

QString NameRuns::decoded(std::string_view name) const
{
    const QByteArrayView bytes(name.data(), qsizetype(name.size()));
    const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; });
    return ascii ? QString::fromLatin1(bytes) : m_layout.decode(bytes);
}

// The runs by name in byte order (string_view compares unsigned bytes, as memcmp), and by
// their order within a name. Most comparisons are settled by an integer: eight bytes that
// follow the prefix that all names share.
std::vector<std::uint32_t> NameRuns::runsInNameOrder() const
{
    std::vector<std::uint32_t> runs;
    runs.reserve(m_runs.size());
    for (const SortKey& key : sortedRuns())
        runs.push_back(key.run);
    return runs;
}

const std::vector<NameRuns::SortKey>& NameRuns::sortedRuns() const
{
    if (m_sorted)
        return *m_sorted;
    m_sorted.emplace();
    std::vector<SortKey>& keys = *m_sorted;
    keys.reserve(m_runs.size());
    size_t common = m_runs.empty() ? 0 : m_runs.front().size;
    const std::string_view first = m_runs.empty() ? std::string_view() : nameOf(0);
    for (std::uint32_t run = 0; run < m_runs.size(); ++run) {
        const std::string_view name = nameOf(run);
        common = std::min(common, name.size());
        while (common > 0 && name.compare(0, common, first, 0, common) != 0)
            --common;
        keys.push_back({0, run});
    }
    for (SortKey& key : keys) {
        const std::string_view name = nameOf(key.run);
        for (size_t i = 0; i < 8; ++i) {
            const size_t at = common + i;
            key.prefix = (key.prefix << 8) | (at < name.size() ? uchar(name[at]) + 1u : 0u);
        }
    }
    const auto less = [this](const SortKey& a, const SortKey& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int byName = nameOf(a.run).compare(nameOf(b.run));
        return byName != 0 ? byName < 0 : a.run < b.run;
    };
    if (!std::is_sorted(keys.begin(), keys.end(), less)) {
        // By the integers first, four stable passes of 16 bits, then each run of equal
        // integers by name.
        std::vector<SortKey> spare(keys.size());
        std::vector<size_t> starts(65537);
        for (int shift = 0; shift < 64; shift += 16) {
            std::fill(starts.begin(), starts.end(), 0);
            for (const SortKey& key : keys)
                ++starts[((key.prefix >> shift) & 0xFFFF) + 1];
            // A pass whose 16 bits are the same in every key changes nothing.
            if (starts[((keys.front().prefix >> shift) & 0xFFFF) + 1] == keys.size())
                continue;
            for (size_t i = 1; i < starts.size(); ++i)
                starts[i] += starts[i - 1];
            for (const SortKey& key : keys)
                spare[starts[(key.prefix >> shift) & 0xFFFF]++] = key;
            keys.swap(spare);
        }
        for (auto same = keys.begin(); same != keys.end();) {
            auto end = std::find_if(same, keys.end(), [&](const SortKey& key) { return key.prefix != same->prefix; });
            if (end - same > 1)
                std::sort(same, end, less);
            same = end;
        }
    }
    return keys;
}

} // namespace pu::store
