/*
 * Passes each storage call straight to the open table and returns the table's answer unchanged.
 * The table is held by reference, so it must outlive this object.
 */
#include "MixtureTableStorage.h"

#include "store/MixtureTable.h"

namespace pu::calc {

using core::ComponentRow;
using store::SavedMixtureTotals;
using store::StoreResult;
using store::StoreStatus;

StoreResult<bool> MixtureTableStorage::exists(const QString& name) { return m_table.exists(name); }

StoreStatus MixtureTableStorage::replace(const QString& name, const std::vector<ComponentRow>& rows,
                                         const SavedMixtureTotals& totals)
{
    return m_table.replace(name, rows, totals);
}

StoreResult<std::vector<ComponentRow>> MixtureTableStorage::load(const QString& name) { return m_table.load(name); }

} // namespace pu::calc
