#include "SavedNamesModel.h"

namespace pu::store::ui {

namespace {
// A name box takes at most 30 characters; the list shows that many.
constexpr int kNameWidth = 30;
} // namespace

void SavedNamesModel::setNames(QStringList names)
{
    beginResetModel();
    m_names = std::move(names);
    endResetModel();
}

void SavedNamesModel::removeName(int row)
{
    beginRemoveRows({}, row, row);
    m_names.removeAt(row);
    endRemoveRows();
}

QString SavedNamesModel::text(int row, int) const { return m_names.at(row).left(kNameWidth); }

QString SavedNamesModel::header(int) const { return tr("Description"); }

} // namespace pu::store::ui
