/*
 * Keeps saved single-product calculations as rows of a dBASE table, on top of SavedTable, which
 * does the file work. The product chosen at open() fixes the file, its columns and the list of
 * figure columns that rowOf() and replace() both walk, so reading and writing cover the same
 * figures. load() and rowAt() pass the rows they return through rowOf(), which refuses values
 * outside the calculator's limits. pickerList() takes a separate path: one scan gathers small
 * entries per run of rows, which are then sorted and merged by name in memory. Failures travel
 * back as StoreError values.
 */
#include "store/SolidContentTable.h"

#include "store/CheckedRow.h"
#include "store/NameRuns.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <numeric>
#include <set>

namespace pu::store {

using core::Figure;
using core::Product;
using core::SolidContentRow;

namespace {

// The distinct stored texts of the SC field, each read into a figure once: a table holds a
// handful of solid contents over a million rows. Texts of up to 8 bytes are looked up as one
// integer in an open-addressing table.
class SolidContentTexts
{
public:
    // The largest 32-bit value, far above the indexes a table's texts reach, so it can share a
    // return type with them.
    static constexpr std::uint32_t kFailed = ~0u;

    // Keeps a reference to the field, so the field must outlive this object.
    explicit SolidContentTexts(const DbfField& field) : m_field(field), m_slots(size_t(1) << m_bits) { }

    // The index of the row's text in values(); kFailed when it is not a number (error()).
    std::uint32_t indexOf(const DbfRecord& record)
    {
        const char* bytes = record.raw().data() + m_field.offset;
        // An integer key holds eight bytes at most; a wider field goes through the map. SC as
        // fields() lays it out is 6 wide and takes the integer path.
        if (m_field.width > 8)
            return longIndexOf(record, QByteArray(bytes, m_field.width));
        const std::uint64_t key = keyOf(bytes, size_t(m_field.width));
        // Linear probing from the key's home slot. The mask wraps correctly because the slot count
        // is a power of two, and the loop ends because added() keeps at least three quarters of
        // the slots empty.
        for (size_t slot = spread(key);; slot = (slot + 1) & (m_slots.size() - 1)) {
            const Slot& at = m_slots[slot];
            // An empty slot also has key 0, so an equal key alone proves nothing; the index must
            // be non-zero too.
            if (at.key == key && at.index != 0)
                return at.index - 1;
            if (at.index == 0)
                return added(record, slot, key);
        }
    }
    const std::vector<Figure>& values() const { return m_values; }
    const StoreError& error() const { return m_error; }

private:
    struct Slot
    {
        std::uint64_t key = 0;
        std::uint32_t index = 0; // the value's index + 1; 0 an empty slot
    };

    // The text's bytes as an integer, in registers: a copy of a varying width through memory
    // would stall the load that reads it back whole.
    static std::uint64_t keyOf(const char* bytes, size_t width)
    {
        if (std::endian::native == std::endian::little && width >= 4) {
            // Its first and last four bytes, overlapping when it is shorter than eight.
            std::uint32_t first;
            std::uint32_t last;
            std::memcpy(&first, bytes, 4);
            std::memcpy(&last, bytes + width - 4, 4);
            // With width 6 the second load covers bytes 2 to 5 and is shifted by 16 bits, so bytes
            // 2 and 3 land on themselves and the OR leaves them unchanged. The result equals that
            // of the byte loop below.
            return std::uint64_t(first) | (std::uint64_t(last) << (8 * (width - 4)));
        }
        // Byte i goes to bits 8 * i and up, for big-endian machines and for fields narrower than
        // the four-byte loads above.
        std::uint64_t key = 0;
        for (size_t i = 0; i < width; ++i)
            key |= std::uint64_t(uchar(bytes[i])) << (8 * i);
        return key;
    }
    // The slot of a key: the top bits of its product with 2^64 / golden ratio.
    size_t spread(std::uint64_t key) const { return size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - m_bits)); }
    std::uint32_t read(const DbfRecord& record)
    {
        StoreResult<Figure> value = record.number(m_field);
        if (!value) {
            // The caller gets just kFailed, so the reason is kept here for error().
            m_error = value.error();
            return kFailed;
        }
        m_values.push_back(value.value());
        return std::uint32_t(m_values.size() - 1);
    }
    std::uint32_t added(const DbfRecord& record, size_t slot, std::uint64_t key)
    {
        // Read before the slot is filled: a text that is not a number leaves the slots as they
        // were.
        const std::uint32_t index = read(record);
        if (index == kFailed)
            return index;
        m_slots[slot] = {key, index + 1};
        // Doubles once more than a quarter is in use: with 256 slots the 65th text gives 260 > 256
        // and makes 512. m_bits must grow in step, because spread() takes that many top bits, and
        // the kept slots are placed anew because their home slots change with it.
        if (m_values.size() * 4 > m_slots.size()) {
            ++m_bits;
            std::vector<Slot> old(m_slots.size() * 2);
            old.swap(m_slots);
            for (const Slot& kept : old) {
                if (kept.index == 0)
                    continue;
                size_t at = spread(kept.key);
                // The kept keys are all different, so finding a free slot is enough and no key
                // needs comparing.
                while (m_slots[at].index != 0)
                    at = (at + 1) & (m_slots.size() - 1);
                m_slots[at] = kept;
            }
        }
        return index;
    }
    std::uint32_t longIndexOf(const DbfRecord& record, const QByteArray& text)
    {
        const auto found = m_long.find(text);
        if (found != m_long.end())
            return found->second;
        const std::uint32_t index = read(record);
        if (index != kFailed)
            m_long.emplace(text, index);
        return index;
    }

    const DbfField& m_field;
    // Must stay declared before m_slots, whose initial size the constructor computes from it: 8
    // bits make 256 slots.
    int m_bits = 8;
    std::vector<Slot> m_slots;
    std::map<QByteArray, std::uint32_t> m_long;
    std::vector<Figure> m_values;
    StoreError m_error;
};

// A solid content of a run of rows, as the index of its text, with the row's figure (the
// first row's, when the run repeats it).
struct RunEntry
{
    // While scanning, the index given by SolidContentTexts; when pickerList() merges a name's
    // runs, the list's solid content index.
    std::uint32_t text;
    std::int32_t figure;
};

// The entries of one run in `RunEntry`s [begin, end), and the texts below 64 it has as bits
// (a table rarely holds more distinct texts), so that a repeat is seen at once.
struct RunContents
{
    std::uint64_t bits = 0;
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

} // namespace

// Ties each figure column to its mask width and its member of the row. rowOf() and replace() loop
// over this list, so a figure added here must also have its column in fields().
std::vector<SolidContentTable::FigureField> SolidContentTable::figureFields(Product product)
{
    if (product == Product::Resin)
        return {{"OHVALUE", 10, &SolidContentRow::ohvalue},
                {"OH", 10, &SolidContentRow::oh},
                {"OHEW", 13, &SolidContentRow::ohew}};
    return {{"NCO", 10, &SolidContentRow::nco}, {"NCOEW", 13, &SolidContentRow::ncoew}};
}

QString SolidContentTable::fileName(Product product)
{
    return product == Product::Resin ? QStringLiteral("t01.dbf") : QStringLiteral("t02.dbf");
}

std::vector<DbfField> SolidContentTable::fields(Product product)
{
    // SC has just enough room for 100.00, six characters with two decimals, the highest solid
    // content that rowOf() accepts.
    std::vector<DbfField> fields = {{"SAVENAME", 'C', 80, 0, 0}, {"MODE", 'N', 1, 0, 0}, {"SC", 'N', 6, 2, 0}};
    if (product == Product::Resin)
        fields.insert(fields.end(), {{"OHVALUE", 'N', 10, 4, 0}, {"OH", 'N', 10, 4, 0}, {"OHEW", 'N', 13, 4, 0}});
    else
        fields.insert(fields.end(), {{"NCO", 'N', 10, 4, 0}, {"NCOEW", 'N', 13, 4, 0}});
    fields.insert(fields.end(), {{"INFSW", 'L', 1, 0, 0}, {"INITSW", 'L', 1, 0, 0}});
    return fields;
}

StoreResult<std::unique_ptr<SolidContentTable>> SolidContentTable::open(const QDir& folder, Product product,
                                                                        DbfTable::Access access)
{
    StoreResult<std::unique_ptr<SavedTable>> saved
        = SavedTable::open(folder.filePath(fileName(product)), access, fields(product));
    if (!saved)
        return saved.error();
    return std::unique_ptr<SolidContentTable>(new SolidContentTable(std::move(saved.value()), product));
}

// The field pointers are looked up through m_saved, since the parameter `saved` has been moved
// from by then. This needs m_saved to be declared before them in the class.
SolidContentTable::SolidContentTable(std::unique_ptr<SavedTable> saved, Product product)
    : m_saved(std::move(saved)),
      m_product(product),
      m_figures(figureFields(product)),
      m_savename(&m_saved->field("SAVENAME")),
      m_sc(&m_saved->field("SC"))
{ }

// Turns one stored row into a checked one, stopping at the first value that fails. The name is
// passed along so that the error can tell which saved calculation is concerned.
StoreResult<SolidContentRow> SolidContentTable::rowOf(const DbfRecord& record, const QString& name) const
{
    const CheckedRow stored(m_saved->layout(), record, name);
    SolidContentRow row;
    StoreResult<int> mode = stored.integer("MODE", 0, m_product == Product::Resin ? 3 : 2);
    if (!mode)
        return mode.error();
    row.mode = mode.value();
    StoreResult<Figure> sc = stored.figure("SC", 6, 2, Figure(0), Figure(100));
    if (!sc)
        return sc.error();
    row.sc = sc.value();
    // The figures are held to their mask width and 4 decimals, with no range given, unlike SC
    // above.
    for (const FigureField& figure : m_figures) {
        StoreResult<Figure> value = stored.figure(figure.name, figure.width, 4);
        if (!value)
            return value.error();
        row.*figure.member = value.value();
    }
    for (auto [field, flag] : {std::pair{"INFSW", &SolidContentRow::infsw}, {"INITSW", &SolidContentRow::initsw}}) {
        StoreResult<bool> value = stored.logical(field);
        if (!value)
            return value.error();
        row.*flag = value.value();
    }
    return row;
}

// Compares the figures and not the stored texts, so the way a number is padded in the file does
// not matter. An SC that cannot be read is an error, not a mismatch.
StoreResult<bool> SolidContentTable::scAt(const DbfRecord& record, const Figure& sc) const
{
    StoreResult<Figure> stored = record.number(*m_sc);
    if (!stored)
        return stored.error();
    return stored.value() == sc;
}

StoreResult<bool> SolidContentTable::exists(const QString& name) const { return m_saved->exists(name); }

StoreStatus SolidContentTable::replace(const QString& name, const std::vector<SolidContentRow>& rows)
{
    // The records are all built in memory first; a value that does not fit its field returns from
    // the loop before the saved table is touched. Empty `rows` give no records, which is what
    // remove() passes.
    std::vector<QByteArray> records;
    records.reserve(rows.size());
    for (const SolidContentRow& row : rows) {
        if (StoreStatus failed = m_saved->appendRow(records, name, [&](DbfRecordBuilder& out) {
                if (StoreStatus failed = out.setNumber(m_saved->field("MODE"), row.mode))
                    return failed;
                if (StoreStatus failed = out.setNumber(m_saved->field("SC"), row.sc))
                    return failed;
                for (const FigureField& figure : m_figures) {
                    if (StoreStatus failed = out.setNumber(m_saved->field(figure.name), row.*figure.member))
                        return failed;
                }
                if (StoreStatus failed = out.setLogical(m_saved->field("INFSW"), row.infsw))
                    return failed;
                return out.setLogical(m_saved->field("INITSW"), row.initsw);
            }))
            return failed;
    }
    return m_saved->replace(name, records);
}

StoreResult<std::vector<SolidContentRow>> SolidContentTable::load(const QString& name) const
{
    // Each solid content once: the calculator tells its rows apart by them.
    std::set<Figure> contents;
    return m_saved->collect<SolidContentRow>(
        name, [&](const DbfRecord& record) -> StoreResult<std::optional<SolidContentRow>> {
            StoreResult<SolidContentRow> row = rowOf(record, name);
            if (!row)
                return row.error();
            // insert() reports false in `second` when the content is already there, so the second
            // of two rows at 50.00 is the one named in the error.
            if (!contents.insert(row->sc).second)
                return CheckedRow(m_saved->layout(), record, name).repeated("SC", row->sc.toText(2));
            return std::optional(std::move(row.value()));
        });
}

StoreStatus SolidContentTable::remove(const QString& name) { return m_saved->replace(name, {}); }

StoreStatus SolidContentTable::removeSolidContent(const QString& name, const Figure& sc)
{
    // The predicate limits the replacement to the rows at this solid content; with no new records,
    // they are just taken out.
    return m_saved->replace(name, {}, [&](const DbfRecord& record) { return scAt(record, sc); });
}

StoreResult<QStringList> SolidContentTable::names() const { return m_saved->names(); }

StoreResult<PickerList> SolidContentTable::pickerList(const QString& search, Qt::CaseSensitivity letterCase) const
{
    NameRuns runs = m_saved->nameRuns(search, letterCase);
    SolidContentTexts texts(*m_sc);
    const DbfField& figure = m_saved->field(m_product == Product::Resin ? "OHVALUE" : "NCO");
    std::vector<RunContents> contents; // by run
    std::vector<RunEntry> found;       // the runs' entries, run by run
    if (StoreStatus failed = m_saved->table().scanWith([&](const DbfRecord& record) -> StoreResult<bool> {
            // A negative run marks a row that does not belong in the list; the scan goes on with
            // the next row.
            const std::int64_t run = runs.take(record);
            if (run < 0)
                return true;
            // A run number equal to the count opens a new run, whose entries start at the current
            // end of `found`. This relies on take() numbering runs from 0 upwards and not going
            // back to an earlier one, or a run's entries would not lie side by side.
            if (size_t(run) == contents.size())
                contents.push_back({0, std::uint32_t(found.size()), std::uint32_t(found.size())});
            const std::uint32_t text = texts.indexOf(record);
            if (text == SolidContentTexts::kFailed)
                return texts.error();
            RunContents& at = contents[size_t(run)];
            // For stored contents 50.00, 100.00, 50.00 in one run, the third row finds its bit set
            // and is skipped, so the first row's figure stays. A text with index 64 or more has no
            // bit and is added each time; the merge by name below drops its repeats.
            if (text < 64) {
                if (at.bits & (std::uint64_t(1) << text))
                    return true;
                at.bits |= std::uint64_t(1) << text;
            }
            found.push_back({text, PickerList::entryFigure(record.scaled(figure, 4))});
            at.end = std::uint32_t(found.size());
            return true;
        }))
        return *failed;

    // The list's solid contents highest first, so that their indexes order a name's entries.
    PickerList list;
    const std::vector<Figure>& values = texts.values();
    std::vector<std::uint32_t> byValue(values.size());
    std::iota(byValue.begin(), byValue.end(), 0);
    std::sort(byValue.begin(), byValue.end(), [&](std::uint32_t a, std::uint32_t b) { return values[a] > values[b]; });
    std::vector<std::uint32_t> listIndex(values.size());
    for (size_t i = 0; i < byValue.size(); ++i) {
        // Two texts can stand for one figure, such as 50.00 and 50.0. Sorting puts them next to
        // each other, and the later one takes over the list index of the one before, so the picker
        // shows that solid content once.
        const bool same = i > 0 && values[byValue[i]] == values[byValue[i - 1]];
        listIndex[byValue[i]] = same ? listIndex[byValue[i - 1]] : list.addSolidContent(values[byValue[i]]);
    }
    // Upper bounds: a name may have several runs, and entries repeated between runs are dropped
    // later.
    list.reserve(runs.runCount(), runs.nameBytes(), found.size());

    // The runs' entries moved into name order, so that the names below read them one after
    // the other rather than from all over the file's order.
    {
        std::vector<RunEntry> inOrder(found.size());
        std::uint32_t at = 0;
        // Each run has to come up exactly once here, as `inOrder` has room for just the entries
        // found.
        for (const std::uint32_t run : runs.runsInNameOrder()) {
            RunContents& moved = contents[run];
            std::copy(found.begin() + moved.begin, found.begin() + moved.end, inOrder.begin() + at);
            // The new end needs the old begin, so it is set first: a run at 7 to 10 moved to 2
            // gets end 2 + 3 = 5 and then begin 2.
            moved.end = at + (moved.end - moved.begin);
            moved.begin = at;
            at = moved.end;
        }
        found.swap(inOrder);
    }
    std::vector<RunEntry> entries; // of one name, by the list's solid content index
    runs.forEachName([&](std::string_view name, std::span<const std::uint32_t> nameRuns) {
        entries.clear();
        // The runs must be in file order for the first row's figure to win in the steps below.
        for (const std::uint32_t run : nameRuns)
            for (std::uint32_t i = contents[run].begin; i < contents[run].end; ++i)
                entries.push_back({listIndex[found[i].text], found[i].figure});
        // Each solid content once, with the figure of its first row in the file: a name has a
        // few entries, put in order by insertion, which keeps equal ones in their order.
        for (size_t i = 1; i < entries.size(); ++i)
            for (size_t j = i; j > 0 && entries[j].text < entries[j - 1].text; --j)
                std::swap(entries[j], entries[j - 1]);
        // unique() compares neighbours and keeps the first, hence the sort before it. Entries (1,
        // a), (0, b), (1, c) are ordered to (0, b), (1, a), (1, c) and leave (0, b), (1, a).
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](const RunEntry& a, const RunEntry& b) { return a.text == b.text; }),
                      entries.end());
        // Comes before its entries, which are added without a name of their own.
        list.addName(name);
        for (const RunEntry& entry : entries)
            list.addSingleProduct(entry.text, entry.figure);
    });
    return list;
}

StoreResult<bool> SolidContentTable::anyPercentAbove100(const QString& name) const
{
    const DbfField& percent = m_saved->field(m_product == Product::Resin ? "OH" : "NCO");
    bool above = false;
    if (StoreStatus failed = m_saved->scanName(name, [&](const DbfRecord& record) -> StoreResult<bool> {
            StoreResult<Figure> value = record.number(percent);
            if (!value)
                return value.error();
            // Overwritten by each row, so the result depends on the scan ending at the first hit,
            // which returning false does. Exactly 100 is not above, and a name without rows gives
            // false.
            above = value.value() > Figure(100);
            return !above;
        }))
        return *failed;
    return above;
}

StoreResult<std::optional<SolidContentRow>> SolidContentTable::rowAt(const QString& name, const Figure& sc) const
{
    return m_saved->first<SolidContentRow>(name,
                                           [&](const DbfRecord& record) -> StoreResult<std::optional<SolidContentRow>> {
                                               StoreResult<bool> hit = scAt(record, sc);
                                               if (!hit)
                                                   return hit.error();
                                               // An empty optional passes on to the next row, and
                                               // is also the answer when no row matches. The full
                                               // check runs on the matching row alone, so a bad
                                               // figure at another solid content does not get in
                                               // the way, though an unreadable SC met before the
                                               // match does.
                                               if (!hit.value())
                                                   return std::optional<SolidContentRow>();
                                               StoreResult<SolidContentRow> row = rowOf(record, name);
                                               if (!row)
                                                   return row.error();
                                               return std::optional(std::move(row.value()));
                                           });
}

StoreStatus SolidContentTable::compact() { return m_saved->table().compact(); }

} // namespace pu::store
