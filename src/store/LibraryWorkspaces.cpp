/*
 * Keeps ratio workspaces in the team library, converting between a SavedWorkspace and the content
 * the shelf publishes, with the shelf's errors handed on.
 */
#include "store/LibraryWorkspaces.h"

#include "store/PublishedCalculation.h"

namespace pu::store {

LibraryWorkspaces::LibraryWorkspaces(server::TeamLibrary& library)
    : m_shelf(library, server::LibraryKind::Workspace) { }

StoreResult<SavedWorkspace> LibraryWorkspaces::load(const QString& name) const
{
    auto content = m_shelf.newest(name);
    if (!content)
        return content.error();
    // An unlisted name loads as a default workspace, not as an error.
    if (!content.value())
        return SavedWorkspace();
    return PublishedCalculation::workspace(*content.value());
}

StoreStatus LibraryWorkspaces::replace(const QString& name, const SavedWorkspace& workspace)
{
    return m_shelf.publish(name, PublishedCalculation::of(workspace));
}

} // namespace pu::store
