#pragma once

#include "core/ComponentRow.h"
#include "core/Product.h"
#include "store/ComponentFields.h"
#include "store/PickerList.h"
#include "store/SavedMixtureTotals.h"
#include "store/SavedMixtures.h"
#include "store/SavedTable.h"

#include <QDir>

#include <memory>
#include <optional>
#include <vector>

namespace pu::store {

// t03 (saved resin mixtures) and t04 (saved curing agent mixtures): one row per component,
// CC = 0, followed by one totals row, CC = 1. SAVENAME C(80), CC N(1,0) and the component
// fields (ComponentFields) with OHVALUE, OH, OHEW in t03 and NCO, NCOEW in t04.
// The local files behind SavedMixtures.
class MixtureTable : public SavedMixtures
{
public:
    // Opens t03.dbf (Resin) or t04.dbf (CuringAgent), creating it empty when missing.
    static StoreResult<std::unique_ptr<MixtureTable>> open(const QDir& folder, core::Product product,
                                                           DbfTable::Access access);
    static QString fileName(core::Product product);
    static std::vector<DbfField> fields(core::Product product);

    core::Product product() const override { return m_product; }
    const QString& path() const { return m_saved->table().path(); }

    StoreResult<bool> exists(const QString& name) const override;
    // The name's rows become the components in their order and, when there is at least one,
    // the totals row; all or nothing.
    StoreStatus replace(const QString& name, const std::vector<core::ComponentRow>& rows,
                        const SavedMixtureTotals& totals) override;
    // The components, without the totals row. Every row is checked against what the screens
    // can save: cc 0 or 1 and one totals row at most, the component fields as ComponentFields
    // reads them, descriptions unique among the components the user added. One row that fails
    // refuses the whole mixture, with an error naming it.
    StoreResult<std::vector<core::ComponentRow>> load(const QString& name) const override;
    StoreStatus remove(const QString& name) override;
    StoreResult<QStringList> names() const override;
    // A picker's mixture entries: the names that have a totals row, ascending; only those
    // containing the trimmed search text when it is not blank.
    StoreResult<PickerList> pickerList(const QString& search,
                                       Qt::CaseSensitivity letterCase = Qt::CaseSensitive) const override;
    StoreResult<std::optional<SavedMixtureTotals>> totals(const QString& name) const override;
    StoreStatus compact();

private:
    MixtureTable(std::unique_ptr<SavedTable> saved, core::Product product);
    StoreResult<bool> isTotals(const DbfRecord& record) const;
    int highestMode() const; // of an OH figure (3) or an NCO figure (2)

    std::unique_ptr<SavedTable> m_saved;
    core::Product m_product;
    ComponentFields m_components;
    const DbfField* m_cc;
};

} // namespace pu::store
