#pragma once

#include "MixtureStorage.h"

namespace pu::store {
class MixtureTable;
} // namespace pu::store

namespace pu::calc {

// A mixture's storage in its open table file (t03.dbf or t04.dbf).
class MixtureTableStorage : public MixtureStorage
{
public:
    explicit MixtureTableStorage(store::MixtureTable& table) : m_table(table) { }

    store::StoreResult<bool> exists(const QString& name) override;
    store::StoreStatus replace(const QString& name, const std::vector<core::ComponentRow>& rows,
                               const store::SavedMixtureTotals& totals) override;
    store::StoreResult<std::vector<core::ComponentRow>> load(const QString& name) override;

private:
    store::MixtureTable& m_table;
};

} // namespace pu::calc
