/*
 * Feeds a picker's rows to the shared list model from one PickerList, formatting each cell when it
 * is asked for. setList swaps the whole list inside a model reset and removeEntry drops a single
 * row inside a row removal, so attached views keep their row count in step with the data.
 */
#include "PickerListModel.h"

#include "core/Masks.h"

namespace pu::store::ui {

using store::PickerList;

namespace {
constexpr auto kScMask = u"999.99%";
} // namespace

PickerListModel::PickerListModel(core::Product product, QObject* parent)
    : SavedListModel(parent), m_product(product) { }

void PickerListModel::setList(PickerList list)
{
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

void PickerListModel::removeEntry(int row)
{
    beginRemoveRows({}, row, row);
    m_list.removeAt(row);
    endRemoveRows();
}

QString PickerListModel::text(int row, int column) const
{
    // Columns 0, 2 and 1 are handled in that order; the last return serves the solid content,
    // which is blank when zero.
    if (column == 0)
        return m_list.savename(row);
    if (column == 2) {
        const std::optional<core::Figure> figure = m_list.figure(row);
        return figure ? figure->toMask(core::masks::figure).trimmed() : QString();
    }
    const core::Figure& sc = m_list.sc(row);
    return sc.isZero() ? QString() : sc.toMask(kScMask).trimmed();
}

QString PickerListModel::header(int column) const
{
    switch (column) {
    case 0: return tr("Description");
    case 1: return tr("Solid Content(RESC%)");
    default: break;
    }
    return m_product == core::Product::Resin ? tr("OH Value (mg/g)") : tr("NCO %");
}

QString PickerListModel::widestText(int column) const
{
    // The mask itself is the sample text, so sizing the column reads no row.
    if (column == 1)
        return QString::fromUtf16(kScMask);
    if (column == 2)
        return core::masks::figure.toString();
    return {};
}

Qt::Alignment PickerListModel::alignment(int column) const
{
    return column > 0 ? Qt::AlignRight | Qt::AlignVCenter : SavedListModel::alignment(column);
}

} // namespace pu::store::ui
