/*
 * Stores mixtures in a local table as component rows closed by one totals row, with CC telling the
 * two apart. replace encodes all rows in memory before it hands them to SavedTable, and load reads
 * the components back with strict checks. pickerList and totals look for the totals rows instead,
 * through isTotals, so they need not decode the components. The product, fixed when the table is
 * opened, decides the file, the figure columns and the highest mode accepted.
 */
#include "store/MixtureTable.h"

#include <set>

namespace pu::store {

using core::ComponentRow;
using core::Figure;
using core::Product;

QString MixtureTable::fileName(Product product)
{
    return product == Product::Resin ? QStringLiteral("t03.dbf") : QStringLiteral("t04.dbf");
}

std::vector<DbfField> MixtureTable::fields(Product product)
{
    // SAVENAME and CC come first and the product's component fields follow. open passes this same
    // list to SavedTable, so a change here changes the layout it asks for.
    std::vector<DbfField> fields = {{"SAVENAME", 'C', 80, 0, 0}, {"CC", 'N', 1, 0, 0}};
    const std::vector<DbfField> components = ComponentFields({product}).fields();
    fields.insert(fields.end(), components.begin(), components.end());
    return fields;
}

StoreResult<std::unique_ptr<MixtureTable>> MixtureTable::open(const QDir& folder, Product product,
                                                              DbfTable::Access access)
{
    StoreResult<std::unique_ptr<SavedTable>> saved
        = SavedTable::open(folder.filePath(fileName(product)), access, fields(product));
    if (!saved)
        return saved.error();
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    return std::unique_ptr<MixtureTable>(new MixtureTable(std::move(saved.value()), product));
}

// m_cc is looked up through m_saved, since the parameter has already been moved from. Members are
// initialised in the order they are declared, so m_saved must stay declared before m_cc.
MixtureTable::MixtureTable(std::unique_ptr<SavedTable> saved, Product product)
    : m_saved(std::move(saved)), m_product(product), m_components({product}), m_cc(&m_saved->field("CC"))
{ }

StoreResult<bool> MixtureTable::isTotals(const DbfRecord& record) const
{
    // The picker asks this of every row: the program's own forms are read without a figure.
    if (m_cc->width == 1) {
        const char stored = record.raw()[m_cc->offset];
        if (stored == '1')
            return true;
        // A blank CC counts as a component row, the same as 0.
        if (stored == '0' || stored == ' ')
            return false;
    }
    // Any other stored form is read as a figure. Only a value equal to 1 marks totals; another
    // number counts as a component row here, whereas load asks for an integer from 0 to 1.
    StoreResult<Figure> cc = record.number(*m_cc);
    if (!cc)
        return cc.error();
    return cc.value() == Figure(1);
}

StoreResult<bool> MixtureTable::exists(const QString& name) const { return m_saved->exists(name); }

StoreStatus MixtureTable::replace(const QString& name, const std::vector<ComponentRow>& rows,
                                  const SavedMixtureTotals& totals)
{
    const DbfLayout& layout = m_saved->layout();
    std::vector<QByteArray> records;
    // One more than the components, for the totals row.
    records.reserve(rows.size() + 1);
    for (const ComponentRow& row : rows) {
        if (StoreStatus failed = m_saved->appendRow(
                records, name, [&](DbfRecordBuilder& out) { return m_components.write(layout, row, out); }))
            return failed;
    }
    // Without components there is no totals row either. The records then stay empty and the final
    // call is the one remove makes, so saving an empty mixture removes the name.
    if (!rows.empty()) {
        if (StoreStatus failed = m_saved->appendRow(records, name, [&](DbfRecordBuilder& out) {
                if (StoreStatus failed = out.setNumber(m_saved->field("CC"), 1))
                    return failed;
                // A resin's totals row takes only ohvalue from the totals; a curing agent's takes
                // nco, ncoew and infsw. Each field is looked up by name, so the branch must match
                // the product's columns.
                if (m_product == Product::Resin)
                    return out.setNumber(m_saved->field("OHVALUE"), totals.ohvalue);
                if (StoreStatus failed = out.setNumber(m_saved->field("NCO"), totals.nco))
                    return failed;
                if (StoreStatus failed = out.setNumber(m_saved->field("NCOEW"), totals.ncoew))
                    return failed;
                return out.setLogical(m_saved->field("INFSW"), totals.infsw);
            }))
            return failed;
    }
    // Reached only when every row could be encoded. A refused row returns earlier, before the
    // saved mixture is touched.
    return m_saved->replace(name, records);
}

int MixtureTable::highestMode() const { return m_product == Product::Resin ? 3 : 2; }

StoreResult<std::vector<ComponentRow>> MixtureTable::load(const QString& name) const
{
    // Both are kept across the rows of this one load, so that repeats can be noticed while the
    // rows come in.
    std::set<QString> descriptions;
    bool totalsSeen = false;
    return m_saved->collect<ComponentRow>(name,
                                          [&](const DbfRecord& record) -> StoreResult<std::optional<ComponentRow>> {
                                              const CheckedRow stored(m_saved->layout(), record, name);
                                              StoreResult<int> cc = stored.integer("CC", 0, 1);
                                              if (!cc)
                                                  return cc.error();
                                              // The totals row yields no component. Rows with CC
                                              // 0, 0, 1 load as two components; a second row with
                                              // CC 1 refuses the mixture.
                                              if (cc.value() == 1) {
                                                  if (totalsSeen)
                                                      return stored.repeated("CC", QStringLiteral("1"));
                                                  totalsSeen = true;
                                                  return std::optional<ComponentRow>();
                                              }
                                              StoreResult<ComponentRow> row = m_components.read(stored, highestMode());
                                              if (!row)
                                                  return row.error();
                                              // Suggested-thinner rows may repeat; the components the user added are
                                              // told apart by their descriptions.
                                              if (row->appmode == 0 && !descriptions.insert(row->desc).second)
                                                  return stored.repeated("DESC", row->desc);
                                              return std::optional(std::move(row.value()));
                                          });
}

StoreStatus MixtureTable::remove(const QString& name) { return m_saved->replace(name, {}); }

StoreResult<QStringList> MixtureTable::names() const { return m_saved->names(); }

StoreResult<PickerList> MixtureTable::pickerList(const QString& search, Qt::CaseSensitivity letterCase) const
{
    // Holds the names and their runs. Only totals rows are given to it below, so a name without
    // one never enters the list.
    NameRuns runs = m_saved->nameRuns(search, letterCase);
    const DbfField& figure = m_saved->field(m_product == Product::Resin ? "OHVALUE" : "NCO");
    std::vector<std::int32_t> figures; // by run: the total of its first totals row
    if (StoreStatus failed = m_saved->table().scanWith([&](const DbfRecord& record) -> StoreResult<bool> {
            StoreResult<bool> totals = isTotals(record);
            // A component row is passed over with true; a CC that cannot be read is handed on as
            // the error.
            if (!totals || !totals.value())
                return totals.ok() ? StoreResult<bool>(true) : totals;
            const std::int64_t run = runs.take(record);
            // Runs are numbered from 0 as they first come, so a run equal to the size of figures
            // is new. Totals rows named A, A, B give runs 0, 0, 1, and the second A adds no
            // figure. The test for -1, a name the search leaves out, must come before the cast to
            // size_t.
            if (run >= 0 && size_t(run) == figures.size())
                figures.push_back(PickerList::entryFigure(record.scaled(figure, 4)));
            return true;
        }))
        return *failed;
    PickerList list;
    // The run count is an upper bound here, as one name may have several runs but gets one entry.
    list.reserve(runs.runCount(), runs.nameBytes(), runs.runCount());
    runs.forEachName([&](std::string_view name, std::span<const std::uint32_t> nameRuns) {
        list.addName(name);
        // A name whose totals rows stand in several runs, say 0 and 2, shows the figure of the run
        // that came first.
        list.addMixture(figures[nameRuns.front()]);
    });
    return list;
}

StoreResult<std::optional<SavedMixtureTotals>> MixtureTable::totals(const QString& name) const
{
    return m_saved->first<SavedMixtureTotals>(
        name, [&](const DbfRecord& record) -> StoreResult<std::optional<SavedMixtureTotals>> {
            StoreResult<bool> totalsRow = isTotals(record);
            if (!totalsRow)
                return totalsRow.error();
            if (!totalsRow.value())
                return std::optional<SavedMixtureTotals>();
            // The totals row is decoded as a component row, under the same field checks, and its
            // four figures are picked out by position. Other rows are not checked beyond their CC,
            // so totals can succeed for a mixture that load refuses.
            StoreResult<ComponentRow> row
                = m_components.read(CheckedRow(m_saved->layout(), record, name), highestMode());
            if (!row)
                return row.error();
            return std::optional(SavedMixtureTotals{row->ohvalue, row->nco, row->ncoew, row->infsw});
        });
}

StoreStatus MixtureTable::compact() { return m_saved->table().compact(); }

} // namespace pu::store
