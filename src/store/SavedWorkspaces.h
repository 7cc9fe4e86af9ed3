#pragma once

#include "store/SavedNames.h"
#include "store/SavedWorkspace.h"

namespace pu::store {

// The saved ratio workspaces: each a name with its resin blend, its curing agent blend and ER.
class SavedWorkspaces : public SavedNames
{
public:
    // The workspace as it was saved. Every row is checked against what the workspace can save;
    // one that fails refuses the whole workspace, with an error naming it.
    virtual StoreResult<SavedWorkspace> load(const QString& name) const = 0;
    // The name's workspace becomes `workspace`, under the name as typed; all or nothing. A
    // workspace without rows: the name is gone.
    virtual StoreStatus replace(const QString& name, const SavedWorkspace& workspace) = 0;
};

} // namespace pu::store
