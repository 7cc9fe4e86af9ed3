#pragma once

#include "store/MixtureTable.h"
#include "store/ui/SavedNames.h"

namespace pu::calc::ui {

// The save names of a mixture table (t03, t04) as its manager lists and deletes them.
class MixtureNames : public store::ui::SavedNames
{
public:
    explicit MixtureNames(store::MixtureTable& table) : m_table(table) { }

    store::StoreResult<QStringList> names() override { return m_table.names(); }
    store::StoreStatus remove(const QString& name) override { return m_table.remove(name); }

private:
    store::MixtureTable& m_table;
};

} // namespace pu::calc::ui
