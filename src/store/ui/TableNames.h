#pragma once

#include "store/SavedNames.h"

namespace pu::store::ui {

// The save names of an open table (t03, t04, t05: any with names() and remove()) as its
// manager lists and deletes them.
template <class Table>
class TableNames : public SavedNames
{
public:
    explicit TableNames(Table& table) : m_table(table) { }

    StoreResult<QStringList> names() const override { return m_table.names(); }
    StoreResult<bool> exists(const QString& name) const override { return m_table.exists(name); }
    StoreStatus remove(const QString& name) override { return m_table.remove(name); }

private:
    Table& m_table;
};

} // namespace pu::store::ui
