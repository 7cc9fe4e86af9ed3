#pragma once

#include "store/StoreResult.h"

#include <QString>
#include <QStringList>

namespace pu::store::ui {

// The save names of one local table, as a saved-calculation manager lists and deletes them.
class SavedNames
{
public:
    virtual ~SavedNames() = default;
    // The distinct names, ascending.
    virtual StoreResult<QStringList> names() = 0;
    // Deletes every row saved under the name; a name that merely begins with it is another.
    virtual StoreStatus remove(const QString& name) = 0;
};

} // namespace pu::store::ui
