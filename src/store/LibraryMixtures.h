#pragma once

#include "store/LibraryShelf.h"
#include "store/SavedMixtures.h"

namespace pu::store {

// The blends of one product as the team library keeps them (LibraryShelf): a name's components
// and totals are its newest listed version's; every change publishes a new version.
class LibraryMixtures : public SavedMixtures
{
public:
    LibraryMixtures(server::TeamLibrary& library, core::Product product);

    core::Product product() const override { return m_product; }
    StoreResult<QStringList> names() const override { return m_shelf.names(); }
    StoreResult<bool> exists(const QString& name) const override { return m_shelf.exists(name); }
    StoreStatus remove(const QString& name) override { return m_shelf.remove(name); }
    StoreResult<std::vector<core::ComponentRow>> load(const QString& name) const override;
    StoreStatus replace(const QString& name, const std::vector<core::ComponentRow>& rows,
                        const SavedMixtureTotals& totals) override;
    StoreResult<PickerList> pickerList(const QString& search,
                                       Qt::CaseSensitivity letterCase = Qt::CaseSensitive) const override;
    StoreResult<std::optional<SavedMixtureTotals>> totals(const QString& name) const override;

private:
    core::Product m_product;
    LibraryShelf m_shelf;
};

} // namespace pu::store
