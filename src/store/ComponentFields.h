#pragma once

#include "core/ComponentRow.h"
#include "core/Product.h"
#include "store/CheckedRow.h"
#include "store/DbfField.h"
#include "store/DbfRecord.h"
#include "store/DbfRecordBuilder.h"
#include "store/StoreResult.h"

#include <initializer_list>
#include <vector>

namespace pu::store {

// The stored fields of a ComponentRow in t03, t04 and t05: DESC C(80), MODE N(1,0),
// QUANTITY N(10,4), the figure fields of the blend's kind, INFSW L, INITSW L, APPMODE N(1,0).
// `quantitysw` is never stored.
class ComponentFields
{
public:
    // The figure fields of the blends of these products: one product in t03 and t04, both in t05.
    explicit ComponentFields(std::initializer_list<core::Product> products);

    // The field descriptions, in the order the program writes them.
    std::vector<DbfField> fields() const;
    // Reads the row's fields (the layout must have them all), checked against what the screens
    // save: mode 0 to `highestMode`, appmode 0 or 1, every figure within its mask.
    StoreResult<core::ComponentRow> read(const CheckedRow& row, int highestMode) const;
    StoreStatus write(const DbfLayout& layout, const core::ComponentRow& row, DbfRecordBuilder& out) const;

private:
    struct FigureField
    {
        const char* name;
        int width;
        core::Figure core::ComponentRow::*member;
    };

    std::vector<FigureField> m_figures;
};

} // namespace pu::store
