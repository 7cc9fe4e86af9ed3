#include "CalculatorGrid.h"

#include "store/ui/RowButtonDelegate.h"

#include <QHeaderView>

namespace pu::calc::ui {

using store::ui::RowButtonDelegate;

CalculatorGrid::CalculatorGrid(const char* objectName, QWidget* parent)
    : QTableView(parent), m_buttons(new RowButtonDelegate(this))
{
    setObjectName(QLatin1String(objectName));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const QFont headers = font();
    setFont(QFont(QStringLiteral("monospace")));
    horizontalHeader()->setFont(headers);
    connect(m_buttons, &RowButtonDelegate::clicked, this,
            [this](const QModelIndex& index) { emit deleteClicked(index.row()); });
}

void CalculatorGrid::setRows(QAbstractItemModel* model, int deleteColumn)
{
    if (m_deleteColumn >= 0)
        setItemDelegateForColumn(m_deleteColumn, nullptr);
    setModel(model);
    m_deleteColumn = deleteColumn;
    setItemDelegateForColumn(deleteColumn, m_buttons);
    // Rows tall enough for a button (its caption's length does not change its height).
    verticalHeader()->setDefaultSectionSize(
        std::max(verticalHeader()->defaultSectionSize(),
                 RowButtonDelegate::buttonSize(this, QStringLiteral("Delete")).height()));
}

QRect CalculatorGrid::deleteButton(int row) const
{
    const QModelIndex index = model()->index(row, m_deleteColumn);
    if (index.data().toString().isEmpty())
        return {};
    return visualRect(index);
}

} // namespace pu::calc::ui
