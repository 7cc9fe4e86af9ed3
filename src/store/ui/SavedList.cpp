/*
 * A table view of saved entries whose last actions are painted buttons, shared by the dialogs that
 * load or delete them. setListModel() attaches the model, puts the one button delegate on the
 * Delete and Load columns and sizes everything. Clicks travel from the delegate through
 * buttonClicked(), which maps the column to a button and emits deleteClicked or loadClicked with
 * the row. Enter emits loadClicked for the current row, and the view itself changes no data.
 */
#include "SavedList.h"

#include "RowButtonDelegate.h"
#include "SavedListModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace pu::store::ui {

SavedList::SavedList(QWidget* parent) : QTableView(parent), m_buttons(new RowButtonDelegate(this))
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    // Fixed sizes throughout: nothing is ever measured row by row.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    connect(m_buttons, &RowButtonDelegate::clicked, this, &SavedList::buttonClicked);
}

void SavedList::setListModel(SavedListModel* model)
{
    m_model = model;
    // The model has to be set first: column 0 does not exist for the header until then, and the
    // resize mode below is set on that section.
    setModel(model);
    for (const auto button : {SavedListModel::Button::Delete, SavedListModel::Button::Load})
        setItemDelegateForColumn(model->columnOf(button), m_buttons);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Header texts change with the language, so the widths are worked out again.
    connect(model, &QAbstractItemModel::headerDataChanged, this, &SavedList::fitColumns);
    fitColumns();
}

int SavedList::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void SavedList::setCurrentRow(int row)
{
    if (!m_model || m_model->rowCount() == 0)
        return;
    // Clamping lets callers pass a row that has just been deleted: with 3 rows left, row 3 becomes
    // 2. The empty list was ruled out above, as it would make the upper bound -1.
    row = std::clamp(row, 0, m_model->rowCount() - 1);
    const QModelIndex index = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void SavedList::fitColumns()
{
    // A font or style change can arrive before a model has been set.
    if (!m_model)
        return;
    // Starts from the text height and grows to the taller button, so one row height suits both
    // text and buttons.
    int height = fontMetrics().height() + 6;
    for (const auto button : {SavedListModel::Button::Delete, SavedListModel::Button::Load}) {
        const QSize size = RowButtonDelegate::buttonSize(this, SavedListModel::caption(button));
        setColumnWidth(m_model->columnOf(button), size.width());
        height = std::max(height, size.height());
    }
    verticalHeader()->setDefaultSectionSize(height);
    const int margins = 4 * style()->pixelMetric(QStyle::PM_HeaderMargin);
    // Column 0 is skipped because it stretches over the space left. The others take the wider of
    // header and widestText(), so a translated header longer than its figures still fits.
    for (int column = 1; column < m_model->columnOf(SavedListModel::Button::Delete); ++column) {
        const QString header = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const int widest = std::max(fontMetrics().horizontalAdvance(header),
                                    fontMetrics().horizontalAdvance(m_model->widestText(column)));
        setColumnWidth(column, widest + margins);
    }
}

void SavedList::buttonClicked(const QModelIndex& index)
{
    // Columns without a button match neither case and emit nothing.
    const std::optional<SavedListModel::Button> button = m_model->buttonAt(index.column());
    if (button == SavedListModel::Button::Delete)
        emit deleteClicked(index.row());
    else if (button == SavedListModel::Button::Load)
        emit loadClicked(index.row());
}

void SavedList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const int row = currentRow();
        if (row >= 0)
            emit loadClicked(row);
        // Accepted even without a current row, so Enter does not pass on to the dialog, where
        // QDialog would press its default button.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SavedList::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class runs first because it hands the release to the delegate, which still needs
    // the pressed cell to recognise a click.
    QTableView::mouseReleaseEvent(event);
    // A button pressed and let go of elsewhere stands up again.
    m_buttons->release();
    // Repaints the cells, since clearing the pressed cell does not redraw it.
    viewport()->update();
}

void SavedList::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitColumns();
}

} // namespace pu::store::ui
