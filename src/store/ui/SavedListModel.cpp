/*
 * Answers a table view's questions about text cells and button cells, leaving the rows and their
 * texts to a subclass. data() asks buttonAt() whether the column lies past the text columns: a
 * button cell gets its caption, another cell the subclass's text(). This class caches no caption,
 * so retranslate() only has to make a view ask again.
 */
#include "SavedListModel.h"

namespace pu::store::ui {

QVariant SavedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const std::optional<Button> button = buttonAt(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(button ? Qt::AlignCenter : alignment(index.column()));
    if (role != Qt::DisplayRole)
        return {};
    if (!button)
        return text(index.row(), index.column());
    // Only Delete can be missing: a row that is not deletable gives an empty text there.
    return *button == Button::Load || deletable(index.row()) ? caption(*button) : QString();
}

QString SavedListModel::caption(Button button) { return button == Button::Delete ? tr("Delete") : tr("Load"); }

QString SavedListModel::widestText(int) const { return {}; }

QVariant SavedListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section < textColumns() ? header(section) : QString();
}

Qt::ItemFlags SavedListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

std::optional<SavedListModel::Button> SavedListModel::buttonAt(int column) const
{
    if (column == columnOf(Button::Delete))
        return Button::Delete;
    if (column == columnOf(Button::Load))
        return Button::Load;
    return std::nullopt;
}

void SavedListModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // An empty list has no valid corner index, so only its headers are announced.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

Qt::Alignment SavedListModel::alignment(int) const { return Qt::AlignLeft | Qt::AlignVCenter; }

bool SavedListModel::deletable(int) const { return true; }

} // namespace pu::store::ui
