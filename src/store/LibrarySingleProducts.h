#pragma once

#include "store/LibraryShelf.h"
#include "store/SavedSingleProducts.h"

namespace pu::store {

// The single products of one product as the team library keeps them (LibraryShelf): a name's
// rows are its newest listed version's; every change publishes a new version.
class LibrarySingleProducts : public SavedSingleProducts
{
public:
    LibrarySingleProducts(server::TeamLibrary& library, core::Product product);

    core::Product product() const override { return m_product; }
    StoreResult<QStringList> names() const override { return m_shelf.names(); }
    StoreResult<bool> exists(const QString& name) const override { return m_shelf.exists(name); }
    StoreStatus remove(const QString& name) override { return m_shelf.remove(name); }
    StoreResult<std::vector<core::SolidContentRow>> load(const QString& name) const override;
    StoreStatus replace(const QString& name, const std::vector<core::SolidContentRow>& rows) override;
    // One content read a name listed.
    StoreResult<PickerList> pickerList(const QString& search,
                                       Qt::CaseSensitivity letterCase = Qt::CaseSensitive) const override;
    StoreStatus removeSolidContent(const QString& name, const core::Figure& sc) override;

private:
    core::Product m_product;
    LibraryShelf m_shelf;
};

} // namespace pu::store
