#pragma once

#include "core/SolidContentRow.h"
#include "store/StoreResult.h"

#include <QString>

#include <vector>

namespace pu::calc {

// The local table of a single-product calculator (t01 or t02): whole calculations under a
// save name. Names are compared whole, trailing blanks ignored, letter case significant.
class SolidContentStorage
{
public:
    virtual ~SolidContentStorage() = default;
    virtual store::StoreResult<bool> exists(const QString& name) const = 0;
    // Deletes the name's rows, then appends `rows` in their order under the name as typed.
    virtual store::StoreStatus replace(const QString& name, const std::vector<core::SolidContentRow>& rows) = 0;
    // The name's rows in file order.
    virtual store::StoreResult<std::vector<core::SolidContentRow>> load(const QString& name) = 0;
    // Removes the rows flagged as deleted from the file.
    virtual store::StoreStatus compact() = 0;
};

} // namespace pu::calc
