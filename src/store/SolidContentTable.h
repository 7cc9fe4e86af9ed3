#pragma once

#include "core/Product.h"
#include "core/SolidContentRow.h"
#include "store/PickerList.h"
#include "store/SavedSingleProducts.h"
#include "store/SavedTable.h"

#include <QDir>

#include <memory>
#include <optional>
#include <vector>

namespace pu::store {

// t01 (saved PU resin OH calculations: OHVALUE, OH, OHEW) and t02 (saved PU curing agent NCO
// calculations: NCO, NCOEW): one row per solid content, in the calculator's order.
// Both have SAVENAME C(80), MODE N(1,0), SC N(6,2), INFSW L and INITSW L; text fields hold
// code page 936, two bytes a Chinese character, so 80 bytes take a 40-character name.
// The local files behind SavedSingleProducts.
class SolidContentTable : public SavedSingleProducts
{
public:
    // Opens t01.dbf (resin) or t02.dbf (curing agent) in the folder, creating it empty when missing.
    static StoreResult<std::unique_ptr<SolidContentTable>> open(const QDir& folder, core::Product product,
                                                                DbfTable::Access access);
    static QString fileName(core::Product product);
    static std::vector<DbfField> fields(core::Product product);

    core::Product product() const override { return m_product; }
    const QString& path() const { return m_saved->table().path(); }

    StoreResult<bool> exists(const QString& name) const override;
    // The name's rows become `rows`, in their order, all or nothing. Every value is checked
    // against its field before anything is written.
    StoreStatus replace(const QString& name, const std::vector<core::SolidContentRow>& rows) override;
    // Every row is checked against what the calculator can save: mode 0 to 3 (t01) or 0 to 2
    // (t02), solid contents 0 to 100 with 2 decimals, each once (so the 100 % row at most once),
    // figures within their masks. A calculation without its 100 % row loads: the pickers'
    // Delete may take that row out.
    // One row that fails refuses the whole calculation, with an error naming it.
    StoreResult<std::vector<core::SolidContentRow>> load(const QString& name) const override;
    StoreStatus remove(const QString& name) override;
    // Removes the name's rows at that solid content.
    StoreStatus removeSolidContent(const QString& name, const core::Figure& sc) override;
    StoreResult<QStringList> names() const override;
    // A picker's single-product entries, the distinct pairs of name and solid content with the
    // OHVALUE (NCO) of the first row of each: names ascending, solid contents highest first;
    // only names containing the trimmed search text when it is not blank.
    StoreResult<PickerList> pickerList(const QString& search,
                                       Qt::CaseSensitivity letterCase = Qt::CaseSensitive) const override;
    // Whether a row of the name has OH % (NCO %) above 100.
    StoreResult<bool> anyPercentAbove100(const QString& name) const;
    // The name's row at that solid content, checked as load() checks each row.
    StoreResult<std::optional<core::SolidContentRow>> rowAt(const QString& name, const core::Figure& sc) const;
    StoreStatus compact();

private:
    struct FigureField
    {
        const char* name;
        int width; // of the screen's mask, with 4 decimals
        core::Figure core::SolidContentRow::*member;
    };

    SolidContentTable(std::unique_ptr<SavedTable> saved, core::Product product);
    StoreResult<core::SolidContentRow> rowOf(const DbfRecord& record, const QString& name) const;
    StoreResult<bool> scAt(const DbfRecord& record, const core::Figure& sc) const;
    static std::vector<FigureField> figureFields(core::Product product);

    std::unique_ptr<SavedTable> m_saved;
    core::Product m_product;
    std::vector<FigureField> m_figures;
    const DbfField* m_savename;
    const DbfField* m_sc;
};

} // namespace pu::store
