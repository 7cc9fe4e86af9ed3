#pragma once

#include "store/LibraryShelf.h"
#include "store/SavedWorkspaces.h"

namespace pu::store {

// The ratio workspaces as the team library keeps them (LibraryShelf): a name's workspace is its
// newest listed version's; every change publishes a new version.
class LibraryWorkspaces : public SavedWorkspaces
{
public:
    explicit LibraryWorkspaces(server::TeamLibrary& library);

    StoreResult<QStringList> names() const override { return m_shelf.names(); }
    StoreResult<bool> exists(const QString& name) const override { return m_shelf.exists(name); }
    StoreStatus remove(const QString& name) override { return m_shelf.remove(name); }
    StoreResult<SavedWorkspace> load(const QString& name) const override;
    StoreStatus replace(const QString& name, const SavedWorkspace& workspace) override;

private:
    LibraryShelf m_shelf;
};

} // namespace pu::store
