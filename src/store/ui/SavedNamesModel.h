#pragma once

#include "SavedListModel.h"

#include <QStringList>

namespace pu::store::ui {

// A manager's list (sqlsavename): one row per save name, its Delete and Load buttons.
class SavedNamesModel : public SavedListModel
{
    Q_OBJECT

public:
    using SavedListModel::SavedListModel;

    void setNames(QStringList names);
    // The name as stored, which Load hands back.
    const QString& name(int row) const { return m_names.at(row); }
    void removeName(int row);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_names.size()); }

protected:
    int textColumns() const override { return 1; }
    QString text(int row, int column) const override;
    QString header(int column) const override;

private:
    QStringList m_names;
};

} // namespace pu::store::ui
