#pragma once

#include "store/StoreResult.h"

#include <QString>
#include <QStringList>

namespace pu::store {

// The names of one kind of saved calculation, wherever it is kept: every name is one whole
// calculation. Names compare whole, trailing blanks ignored and letter case significant
// (SaveName): a name that merely begins with another is a different name. Each call either
// answers or gives the error that stopped it (StoreError: a file's, or a server's such as a
// lost connection); a failed change changes nothing.
class SavedNames
{
public:
    virtual ~SavedNames() = default;

    // The distinct names, ascending.
    virtual StoreResult<QStringList> names() const = 0;
    virtual StoreResult<bool> exists(const QString& name) const = 0;
    // Deletes the whole calculation saved under the name.
    virtual StoreStatus remove(const QString& name) = 0;
};

} // namespace pu::store
