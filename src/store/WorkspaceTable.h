#pragma once

#include "store/ComponentFields.h"
#include "store/SavedTable.h"
#include "store/SavedWorkspace.h"
#include "store/SavedWorkspaces.h"

#include <QDir>

#include <memory>

namespace pu::store {

// t05, the saved ratio workspaces: SAVENAME C(80), PRONAME C(80), PAGE N(1,0) (1 resin,
// 2 curing agent), the component fields with both OH and NCO figures (the other blend's
// figures stored as 0), ER N(10,4) the same on every row. Page 1 rows come first.
// The local file behind SavedWorkspaces.
class WorkspaceTable : public SavedWorkspaces
{
public:
    // Opens t05.dbf in the folder, creating it empty when missing.
    static StoreResult<std::unique_ptr<WorkspaceTable>> open(const QDir& folder, DbfTable::Access access);
    // A table of the same form under another name (created empty when missing).
    static StoreResult<std::unique_ptr<WorkspaceTable>> openFile(const QString& path, DbfTable::Access access);
    static QString fileName() { return QStringLiteral("t05.dbf"); }
    static std::vector<DbfField> fields();

    const QString& path() const { return m_saved->table().path(); }

    StoreResult<bool> exists(const QString& name) const override;
    StoreStatus replace(const QString& name, const SavedWorkspace& workspace) override;
    // The rows of each page in file order; the product names and ER from the rows. Every row is
    // checked against what the workspace can save: page 1 or 2, the component fields as
    // ComponentFields reads them (mode 0 to 3 on page 1, 0 to 2 on page 2), descriptions unique
    // within a page among the components the user added, ER within its mask.
    StoreResult<SavedWorkspace> load(const QString& name) const override;
    StoreStatus remove(const QString& name) override;
    StoreResult<QStringList> names() const override;
    StoreStatus compact();

private:
    explicit WorkspaceTable(std::unique_ptr<SavedTable> saved);

    std::unique_ptr<SavedTable> m_saved;
    ComponentFields m_components;
};

} // namespace pu::store
