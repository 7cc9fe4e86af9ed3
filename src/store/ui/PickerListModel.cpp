/*
 * Presents a PickerList as two text columns, name and solid content, and tells attached views of
 * each change.
 */
#include "PickerListModel.h"

namespace pu::store::ui {

using store::PickerList;

namespace {
constexpr auto kScMask = u"999.99%";
} // namespace

void PickerListModel::setList(PickerList list)
{
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

void PickerListModel::removeEntry(int row)
{
    // First and last row are both inclusive, so row, row announces exactly one; the list may
    // change only between the begin and end calls.
    beginRemoveRows({}, row, row);
    m_list.removeAt(row);
    endRemoveRows();
}

QString PickerListModel::text(int row, int column) const
{
    if (column == 0)
        return m_list.savename(row);
    const core::Figure& sc = m_list.sc(row);
    // A zero figure gives an empty cell instead of a formatted zero.
    return sc.isZero() ? QString() : sc.toMask(kScMask).trimmed();
}

QString PickerListModel::header(int column) const
{
    return column == 0 ? tr("Description") : tr("Solid Content(RESC%)");
}

// The mask stands in for the widest figure, so the column is sized without measuring rows.
QString PickerListModel::widestText(int column) const { return column == 1 ? QString::fromUtf16(kScMask) : QString(); }

Qt::Alignment PickerListModel::alignment(int column) const
{
    return column == 1 ? Qt::AlignRight | Qt::AlignVCenter : SavedListModel::alignment(column);
}

} // namespace pu::store::ui
