#pragma once

#include "SavedListModel.h"

#include "core/Product.h"
#include "store/PickerList.h"

namespace pu::store::ui {

// A picker's list (sqlsavename): the save name, the solid content (blank for a mixture), the
// entry's OH value (f1) or NCO % (f2), a Delete button on single-product rows only, and a
// Load button. Names are decoded as the view asks for them: the rows it shows.
class PickerListModel : public SavedListModel
{
    Q_OBJECT

public:
    PickerListModel(core::Product product, QObject* parent = nullptr);

    void setList(store::PickerList list);
    const store::PickerList& list() const { return m_list; }
    void removeEntry(int row);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_list.size()); }
    QString widestText(int column) const override;

protected:
    int textColumns() const override { return 3; }
    QString text(int row, int column) const override;
    QString header(int column) const override;
    Qt::Alignment alignment(int column) const override;
    bool deletable(int row) const override { return m_list.cc(row) == 0; }

private:
    core::Product m_product;
    store::PickerList m_list;
};

} // namespace pu::store::ui
