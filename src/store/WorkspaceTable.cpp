/*
 * Stores a whole workspace, the resin blend and the curing agent blend with their shared ER, as
 * component rows of one table. PAGE tells the blends apart, 1 for resin and 2 for curing agent,
 * while the blend's name and ER are repeated on its rows. replace() flattens the two blends into
 * records and load() sorts them back by page, checking as it goes.
 */
#include "store/WorkspaceTable.h"

#include <set>

namespace pu::store {

using core::ComponentRow;
using core::Figure;
using core::Product;

std::vector<DbfField> WorkspaceTable::fields()
{
    // The component columns are asked for with both products, as the constructor does for
    // m_components, so one row layout serves either page.
    std::vector<DbfField> fields = {{"SAVENAME", 'C', 80, 0, 0}, {"PRONAME", 'C', 80, 0, 0}, {"PAGE", 'N', 1, 0, 0}};
    const std::vector<DbfField> components = ComponentFields({Product::Resin, Product::CuringAgent}).fields();
    fields.insert(fields.end(), components.begin(), components.end());
    fields.push_back({"ER", 'N', 10, 4, 0});
    return fields;
}

StoreResult<std::unique_ptr<WorkspaceTable>> WorkspaceTable::open(const QDir& folder, DbfTable::Access access)
{
    return openFile(folder.filePath(fileName()), access);
}

StoreResult<std::unique_ptr<WorkspaceTable>> WorkspaceTable::openFile(const QString& path, DbfTable::Access access)
{
    StoreResult<std::unique_ptr<SavedTable>> saved = SavedTable::open(path, access, fields());
    if (!saved)
        return saved.error();
    return std::unique_ptr<WorkspaceTable>(new WorkspaceTable(std::move(saved.value())));
}

WorkspaceTable::WorkspaceTable(std::unique_ptr<SavedTable> saved)
    : m_saved(std::move(saved)), m_components({Product::Resin, Product::CuringAgent})
{ }

StoreResult<bool> WorkspaceTable::exists(const QString& name) const { return m_saved->exists(name); }

StoreStatus WorkspaceTable::replace(const QString& name, const SavedWorkspace& workspace)
{
    const DbfLayout& layout = m_saved->layout();
    std::vector<QByteArray> records;
    // Appends one blend's rows to `records`. PRONAME and ER are written on component rows alone,
    // so a blend without rows stores no name, and a workspace without any rows passes an empty
    // list, as remove() does.
    const auto add = [&](int page, const QString& proname, const std::vector<ComponentRow>& rows) -> StoreStatus {
        // Taken by value, because the other blend's figures are cleared in the copy and the
        // caller's workspace must stay as it is.
        for (ComponentRow row : rows) {
            // Each page keeps its own blend's figures; the other blend's stay 0.
            if (page == 1)
                row.nco = row.ncoew = Figure();
            else
                row.ohvalue = row.oh = row.ohew = Figure();
            StoreResult<DbfRecordBuilder> record = m_saved->newRow(name);
            if (!record)
                return record.error();
            DbfRecordBuilder& out = record.value();
            if (StoreStatus failed = out.setText(m_saved->field("PRONAME"), proname))
                return failed;
            if (StoreStatus failed = out.setNumber(m_saved->field("PAGE"), page))
                return failed;
            if (StoreStatus failed = m_components.write(layout, row, out))
                return failed;
            if (StoreStatus failed = out.setNumber(m_saved->field("ER"), workspace.er))
                return failed;
            records.push_back(out.bytes());
        }
        return std::nullopt;
    };
    // Both pages are built before the table is touched, so a value that does not fit on page 2
    // also keeps page 1 from being written.
    if (StoreStatus failed = add(1, workspace.resinName, workspace.resinRows))
        return failed;
    if (StoreStatus failed = add(2, workspace.curingAgentName, workspace.curingAgentRows))
        return failed;
    return m_saved->replace(name, records);
}

// A name without rows gives an empty workspace, not an error. When a row fails, the part already
// filled is dropped and the error returned.
StoreResult<SavedWorkspace> WorkspaceTable::load(const QString& name) const
{
    SavedWorkspace workspace;
    bool first = true;
    // One set per page: a description may appear in both blends, but not twice within one.
    std::set<QString> descriptions[2];
    if (StoreStatus failed = m_saved->scanName(name, [&](const DbfRecord& record) -> StoreResult<bool> {
            const CheckedRow stored(m_saved->layout(), record, name);
            StoreResult<int> page = stored.integer("PAGE", 1, 2);
            if (!page)
                return page.error();
            const bool resin = page.value() == 1;
            StoreResult<ComponentRow> row = m_components.read(stored, resin ? 3 : 2);
            if (!row)
                return row.error();
            // Rows with another appmode skip the check and are not remembered either, as the &&
            // stops before insert().
            if (row->appmode == 0 && !descriptions[resin ? 0 : 1].insert(row->desc).second)
                return stored.repeated("DESC", row->desc);
            std::vector<ComponentRow>& rows = resin ? workspace.resinRows : workspace.curingAgentRows;
            // An empty list marks the page's first row, which supplies the blend's name, so this
            // must come before push_back().
            if (rows.empty())
                (resin ? workspace.resinName : workspace.curingAgentName) = stored.text("PRONAME");
            rows.push_back(std::move(row.value()));
            // Checked on each row, though the value kept is that of the first row, whichever page
            // it is on.
            StoreResult<Figure> er = stored.figure("ER", 10, 4);
            if (!er)
                return er.error();
            if (first) {
                workspace.er = er.value();
                first = false;
            }
            return true;
        }))
        return *failed;
    return workspace;
}

StoreStatus WorkspaceTable::remove(const QString& name) { return m_saved->replace(name, {}); }

StoreResult<QStringList> WorkspaceTable::names() const { return m_saved->names(); }

StoreStatus WorkspaceTable::compact() { return m_saved->table().compact(); }

} // namespace pu::store
