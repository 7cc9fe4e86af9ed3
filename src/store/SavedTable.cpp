#include "store/SavedTable.h"

#include "store/SaveName.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace pu::store {

namespace {

struct SortKey
{
    std::uint64_t prefix; // eight bytes after the common prefix, big-endian, blanks beyond the end
    std::string_view name;
};

// The names in byte order (string_view compares unsigned bytes, as memcmp), each once. Most
// comparisons are settled by an integer: eight bytes that follow the prefix all names share.
std::vector<std::string_view> sortedDistinct(const std::string& arena,
                                             const std::vector<std::pair<std::uint32_t, std::uint32_t>>& spans)
{
    std::vector<SortKey> keys;
    keys.reserve(spans.size());
    for (auto [offset, size] : spans)
        keys.push_back({0, std::string_view(arena.data() + offset, size)});
    size_t common = keys.empty() ? 0 : keys.front().name.size();
    for (const SortKey& key : keys) {
        common = std::min(common, key.name.size());
        const std::string_view first = keys.front().name;
        while (common > 0 && key.name.compare(0, common, first, 0, common) != 0)
            --common;
    }
    for (SortKey& key : keys) {
        for (size_t i = 0; i < 8; ++i) {
            const size_t at = common + i;
            key.prefix = (key.prefix << 8) | (at < key.name.size() ? uchar(key.name[at]) + 1u : 0u);
        }
    }
    const auto less = [](const SortKey& a, const SortKey& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : a.name < b.name;
    };
    if (!std::is_sorted(keys.begin(), keys.end(), less)) {
        // By the integers first, four passes of 16 bits, then each run of equal integers by name.
        std::vector<SortKey> spare(keys.size());
        for (int shift = 0; shift < 64; shift += 16) {
            std::vector<size_t> starts(65537, 0);
            for (const SortKey& key : keys)
                ++starts[((key.prefix >> shift) & 0xFFFF) + 1];
            for (size_t i = 1; i < starts.size(); ++i)
                starts[i] += starts[i - 1];
            for (const SortKey& key : keys)
                spare[starts[(key.prefix >> shift) & 0xFFFF]++] = key;
            keys.swap(spare);
        }
        for (auto run = keys.begin(); run != keys.end();) {
            auto end = std::find_if(run, keys.end(), [&](const SortKey& key) { return key.prefix != run->prefix; });
            if (end - run > 1)
                std::sort(run, end, less);
            run = end;
        }
    }
    std::vector<std::string_view> names;
    names.reserve(keys.size());
    for (const SortKey& key : keys) {
        if (names.empty() || names.back() != key.name)
            names.push_back(key.name);
    }
    return names;
}

} // namespace

SavedTable::SavedTable(std::unique_ptr<DbfTable> table)
    : m_table(std::move(table)), m_savename(m_table->layout().find("SAVENAME"))
{ }

StoreResult<std::unique_ptr<SavedTable>> SavedTable::open(const QString& path, DbfTable::Access access,
                                                          const std::vector<DbfField>& fields)
{
    StoreResult<std::unique_ptr<DbfTable>> table = DbfTable::openOrCreate(path, access, fields);
    if (!table)
        return table.error();
    // Older files may order or size their fields otherwise; they must have them all.
    for (const DbfField& field : fields) {
        const DbfField* found = table.value()->layout().find(field.name);
        if (!found || found->type != field.type) {
            StoreError error;
            error.kind = StoreError::Kind::MissingField;
            error.file = path;
            error.field = QString::fromLatin1(field.name);
            return error;
        }
    }
    return std::unique_ptr<SavedTable>(new SavedTable(std::move(table.value())));
}

std::optional<QByteArray> SavedTable::keyOf(const QString& name) const
{
    QByteArray key;
    if (!layout().encode(SaveName::trimmed(name), key) || key.size() > m_savename->width)
        return std::nullopt;
    return key;
}

bool SavedTable::carries(const DbfRecord& record, const std::optional<QByteArray>& key) const
{
    if (!key)
        return false;
    const QByteArrayView field = record.raw().sliced(m_savename->offset, m_savename->width);
    if (std::memcmp(field.data(), key->constData(), key->size()) != 0)
        return false;
    // The rest is padding: a name that merely begins with the key is another name.
    for (qsizetype i = key->size(); i < field.size(); ++i) {
        if (field[i] != ' ' && field[i] != '\0')
            return false;
    }
    return true;
}

StoreResult<bool> SavedTable::exists(const QString& name) const
{
    const std::optional<QByteArray> key = keyOf(name);
    bool found = false;
    if (!key)
        return false;
    if (StoreStatus failed = m_table->scanWith([&](const DbfRecord& record) -> StoreResult<bool> {
            found = carries(record, key);
            return !found;
        }))
        return *failed;
    return found;
}

StoreStatus SavedTable::scanName(const QString& name, const DbfTable::Visitor& visit) const
{
    const std::optional<QByteArray> key = keyOf(name);
    if (!key)
        return std::nullopt;
    return m_table->scanWith([&](const DbfRecord& record) -> StoreResult<bool> {
        if (!carries(record, key))
            return true;
        return visit(record);
    });
}

StoreStatus SavedTable::replace(const QString& name, const std::vector<QByteArray>& rows, const DbfTable::Visitor& also)
{
    const std::optional<QByteArray> key = keyOf(name);
    return m_table->update(
        [&](const DbfRecord& record) -> StoreResult<bool> {
            if (!carries(record, key))
                return false;
            return also ? also(record) : StoreResult<bool>(true);
        },
        rows);
}

StoreResult<QStringList> SavedTable::names(const DbfTable::Visitor& keep) const
{
    // The names' bytes one after the other, and where each one lies.
    std::string arena;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;
    std::string last; // the whole padded field of the last row taken
    if (StoreStatus failed = m_table->scanWith([&](const DbfRecord& record) -> StoreResult<bool> {
            if (keep) {
                StoreResult<bool> taken = keep(record);
                if (!taken || !taken.value())
                    return taken.ok() ? StoreResult<bool>(true) : taken;
            }
            // The rows of one calculation stand together: most rows repeat the last name.
            const char* field = record.raw().data() + m_savename->offset;
            if (last.size() == size_t(m_savename->width) && std::memcmp(last.data(), field, last.size()) == 0)
                return true;
            last.assign(field, size_t(m_savename->width));
            const QByteArrayView name = record.rawText(*m_savename);
            spans.emplace_back(std::uint32_t(arena.size()), std::uint32_t(name.size()));
            arena.append(name.data(), size_t(name.size()));
            return true;
        }))
        return *failed;
    std::vector<std::string_view> keys = sortedDistinct(arena, spans);
    QStringList result;
    result.reserve(qsizetype(keys.size()));
    for (std::string_view key : keys) {
        const QByteArrayView bytes(key.data(), qsizetype(key.size()));
        const bool ascii = std::all_of(key.begin(), key.end(), [](char c) { return uchar(c) < 0x80; });
        result << (ascii ? QString::fromLatin1(bytes) : layout().decode(bytes));
    }
    return result;
}

StoreResult<DbfRecordBuilder> SavedTable::newRow(const QString& name) const
{
    DbfRecordBuilder row = m_table->newRecord();
    if (StoreStatus failed = row.setText(*m_savename, name))
        return *failed;
    return row;
}

StoreStatus SavedTable::appendRow(std::vector<QByteArray>& rows, const QString& name, const Filler& fill) const
{
    StoreResult<DbfRecordBuilder> row = newRow(name);
    if (!row)
        return row.error();
    if (StoreStatus failed = fill(row.value()))
        return failed;
    rows.push_back(row->bytes());
    return std::nullopt;
}

} // namespace pu::store
