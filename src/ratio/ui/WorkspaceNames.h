#pragma once

#include "store/WorkspaceTable.h"
#include "store/ui/SavedNames.h"

namespace pu::ratio::ui {

// The save names of t05 as its manager (formula5) lists and deletes them.
class WorkspaceNames : public store::ui::SavedNames
{
public:
    explicit WorkspaceNames(store::WorkspaceTable& table) : m_table(table) { }

    store::StoreResult<QStringList> names() override { return m_table.names(); }
    store::StoreStatus remove(const QString& name) override { return m_table.remove(name); }

private:
    store::WorkspaceTable& m_table;
};

} // namespace pu::ratio::ui
