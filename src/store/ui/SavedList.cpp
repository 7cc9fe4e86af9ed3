/*
 * Shows a model as rows of one common height, whose places are worked out by arithmetic instead of
 * being stored. The vertical scroll bar's value is the number of the first shown row, and the
 * header's sections give the horizontal places. fitColumns sets the row height and the column
 * widths, updateGeometries turns them into scroll ranges, and painting and hit testing use the
 * same numbers. Clicks on the delegate's buttons and the Enter key leave as signals carrying a row
 * number.
 */
#include "SavedList.h"

#include "RowButtonDelegate.h"
#include "SavedListModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace pu::store::ui {

namespace {
constexpr int kGridWidth = 1; // a cell's right and bottom lines
} // namespace

SavedList::SavedList(QWidget* parent)
    : QAbstractItemView(parent), m_header(new QHeaderView(Qt::Horizontal, this)), m_buttons(new RowButtonDelegate(this))
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setTabKeyNavigation(true);
    // Fixed sizes throughout: nothing is ever measured row by row.
    m_header->setSectionResizeMode(QHeaderView::Fixed);
    m_header->setSectionsClickable(false);
    m_header->setHighlightSections(false);
    connect(m_header, &QHeaderView::sectionResized, this, &SavedList::laidOut);
    connect(m_buttons, &RowButtonDelegate::clicked, this, &SavedList::buttonClicked);
}

void SavedList::setListModel(SavedListModel* model)
{
    m_model = model;
    setModel(model);
    // The header shares the body's model and so has its sections from here on; the per-column
    // resize mode set below needs the section to exist.
    m_header->setModel(model);
    for (const auto button : {SavedListModel::Button::Delete, SavedListModel::Button::Load})
        setItemDelegateForColumn(model->columnOf(button), m_buttons);
    m_header->setSectionResizeMode(0, QHeaderView::Stretch);
    // New header texts can be wider or narrower, so the columns are measured again and not just
    // redrawn.
    connect(model, &QAbstractItemModel::headerDataChanged, this, &SavedList::fitColumns);
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, changed, this, &SavedList::laidOut);
    connect(model, &QAbstractItemModel::modelReset, this, &SavedList::laidOut);
    connect(model, &QAbstractItemModel::layoutChanged, this, &SavedList::laidOut);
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
    // Out-of-range numbers are accepted: a negative one selects the first row, one past the end
    // the last.
    row = std::clamp(row, 0, m_model->rowCount() - 1);
    const QModelIndex index = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

int SavedList::rows() const { return m_model ? m_model->rowCount() : 0; }

int SavedList::columns() const { return m_model ? m_model->columnCount() : 0; }

int SavedList::topRow() const { return verticalScrollBar()->value(); }

// Counts whole rows only: a viewport 205 pixels high with rows of 24 shows 8, and the strip of a
// ninth is left out. The minimum of 1 keeps paging and scrolling working in a very low window.
int SavedList::rowsShown() const { return std::max(1, viewport()->height() / m_rowHeight); }

int SavedList::rowAt(int y) const
{
    // Without this test a small negative y would divide to 0 and be taken for the top row.
    if (y < 0)
        return -1;
    // With row 10 on top and rows of 24 pixels, y = 50 gives 10 + 2, row 12; the empty area under
    // the last row gives -1.
    const int row = topRow() + y / m_rowHeight;
    return row < rows() ? row : -1;
}

int SavedList::columnAt(int x) const { return m_header->logicalIndexAt(x); }

QRect SavedList::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != m_model)
        return {};
    // The rectangle is in viewport coordinates and lies outside the viewport for rows scrolled
    // away. It leaves out the grid lines, matching the cell that drawRow hands to the delegate.
    return {m_header->sectionViewportPosition(index.column()), (index.row() - topRow()) * m_rowHeight,
            m_header->sectionSize(index.column()) - kGridWidth, m_rowHeight - kGridWidth};
}

QModelIndex SavedList::indexAt(const QPoint& point) const
{
    const int row = rowAt(point.y());
    const int column = columnAt(point.x());
    // Without a model rowAt finds no row, so the model is not touched in that case.
    return row < 0 || column < 0 ? QModelIndex() : m_model->index(row, column);
}

void SavedList::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const int shown = rowsShown();
    int top = topRow();
    switch (hint) {
    case PositionAtTop: top = row; break;
    // Row 20 with 8 rows shown puts row 13 on top, making 20 the last whole row.
    case PositionAtBottom: top = row - shown + 1; break;
    case PositionAtCenter: top = row - shown / 2; break;
    case EnsureVisible:
        if (row < top)
            top = row;
        else if (row >= top + shown)
            top = row - shown + 1;
        break;
    }
    // A top row before the start or past the end needs no check here, since the scroll bar keeps
    // its value within its range.
    verticalScrollBar()->setValue(top);
    // Section positions count from the start of the content, so they compare directly with the
    // scroll value. A column wider than the viewport is aligned by its left edge, which the
    // minimum below ensures.
    const int left = m_header->sectionPosition(index.column());
    const int right = left + m_header->sectionSize(index.column());
    QScrollBar* across = horizontalScrollBar();
    if (left < across->value())
        across->setValue(left);
    else if (right > across->value() + viewport()->width())
        across->setValue(std::min(left, right - viewport()->width()));
}

QModelIndex SavedList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (rows() == 0)
        return {};
    const QModelIndex current = currentIndex();
    // With no current cell, whichever key was pressed leads to the first one.
    if (!current.isValid())
        return m_model->index(0, 0);
    const int lastRow = rows() - 1;
    const int lastColumn = columns() - 1;
    int row = current.row();
    int column = current.column();
    const bool control = modifiers & Qt::ControlModifier;
    switch (action) {
    case MoveUp: --row; break;
    case MoveDown: ++row; break;
    case MoveLeft: --column; break;
    case MoveRight: ++column; break;
    case MovePageUp: row -= rowsShown(); break;
    case MovePageDown: row += rowsShown(); break;
    // The conditional picks the variable to assign: Ctrl+Home changes the row and keeps the
    // column, plain Home does the reverse. End works alike.
    case MoveHome: (control ? row : column) = 0; break;
    case MoveEnd: control ? row = lastRow : column = lastColumn; break;
    case MoveNext:
        // Tab runs through the cells in reading order and wraps: from the last cell of the last
        // row it goes to the first cell of row 0.
        if (++column > lastColumn) {
            column = 0;
            row = row == lastRow ? 0 : row + 1;
        }
        break;
    case MovePrevious:
        if (--column < 0) {
            column = lastColumn;
            row = row == 0 ? lastRow : row - 1;
        }
        break;
    }
    // Steps and pages may overshoot above; clamping here makes Page Down near the end land on the
    // last row.
    return m_model->index(std::clamp(row, 0, lastRow), std::clamp(column, 0, lastColumn));
}

int SavedList::horizontalOffset() const { return horizontalScrollBar()->value(); }

// The scroll bar counts rows while the offset is wanted in pixels: top row 10 at 24 pixels gives
// 240.
int SavedList::verticalOffset() const { return topRow() * m_rowHeight; }

void SavedList::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized();
    const QModelIndex first = indexAt(area.topLeft());
    const QModelIndex last = indexAt(area.bottomRight());
    // A rectangle with a corner outside the cells leaves the selection as it is.
    if (!first.isValid() || !last.isValid())
        return;
    // The selection is widened from the touched cells to full rows, from column 0 to the last.
    selectionModel()->select(QItemSelection(m_model->index(first.row(), 0), m_model->index(last.row(), columns() - 1)),
                             command);
}

QRegion SavedList::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const int top = topRow();
    // One row more than the whole ones is included, for the partly visible row at the bottom. With
    // rows 3 to 30 selected, row 10 on top and 8 shown, the region covers rows 10 to 18.
    const int bottom = top + rowsShown();
    for (const QItemSelectionRange& range : selection) {
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first <= last)
            region += QRect(0, (first - top) * m_rowHeight, viewport()->width(), (last - first + 1) * m_rowHeight);
    }
    return region;
}

void SavedList::updateGeometries()
{
    const int headerHeight = m_header->sizeHint().height();
    // Changing the margins resizes the viewport, and that resize leads back into this method; the
    // comparison ends the repetition.
    if (viewportMargins().top() != headerHeight)
        setViewportMargins(0, headerHeight, 0, 0);
    // Read after the margins are set, because they move the viewport. The header then fills the
    // strip above it, so y = 0 in the viewport is the top of the first shown row.
    const QRect area = viewport()->geometry();
    m_header->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);
    QScrollBar* down = verticalScrollBar();
    down->setSingleStep(1);
    down->setPageStep(rowsShown());
    // The largest value is the last useful top row: 100 rows with 8 shown scroll from 0 to 92, and
    // a list that fits does not scroll.
    down->setRange(0, std::max(0, rows() - rowsShown()));
    QScrollBar* across = horizontalScrollBar();
    across->setSingleStep(std::max(1, m_rowHeight));
    across->setPageStep(area.width());
    across->setRange(0, std::max(0, m_header->length() - area.width()));
    QAbstractItemView::updateGeometries();
}

// Both distances are ignored, the vertical one being a number of rows and not of pixels; the
// header is given the new horizontal offset.
void SavedList::scrollContentsBy(int, int)
{
    // Rows have no places of their own to move: the shown rows are drawn again.
    m_header->setOffset(horizontalOffset());
    viewport()->update();
}

void SavedList::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const int top = topRow();
    // Reaches one row past the whole ones so that a partly visible row is drawn too. An empty list
    // gives -1, the loop does not run, and the zero height below ends the painting.
    const int last = std::min(rows() - 1, top + rowsShown());
    for (int row = top; row <= last; ++row)
        drawRow(painter, base, row, (row - top) * m_rowHeight);
    const int height = (last - top + 1) * m_rowHeight;
    if (height <= 0)
        return;
    const auto gridHint = style()->styleHint(QStyle::SH_Table_GridLineColor, &base, this);
    painter.setPen(QPen(QColor::fromRgba(static_cast<QRgb>(gridHint)), 0, Qt::SolidLine));
    // Each line falls on the last pixel of its row, for a height of 24 at y = 23, which the cell
    // rectangles leave free.
    for (int row = 1; row <= last - top + 1; ++row)
        painter.drawLine(0, row * m_rowHeight - 1, m_header->length() - horizontalOffset() - 1, row * m_rowHeight - 1);
    for (int column = 0; column < columns(); ++column) {
        const int x = m_header->sectionViewportPosition(column) + m_header->sectionSize(column) - 1;
        painter.drawLine(x, 0, x, height - 1);
    }
}

void SavedList::drawRow(QPainter& painter, const QStyleOptionViewItem& base, int row, int y) const
{
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus() || viewport()->hasFocus();
    const bool selected = selectionModel()->isRowSelected(row, {});
    for (int column = 0; column < columns(); ++column) {
        const QModelIndex index = m_model->index(row, column);
        // Each cell starts from a fresh copy, so the selected and focus flags of one do not carry
        // over to the next.
        QStyleOptionViewItem option = base;
        option.rect = QRect(m_header->sectionViewportPosition(column), y, m_header->sectionSize(column) - kGridWidth,
                            m_rowHeight - kGridWidth);
        if (option.rect.right() < 0 || option.rect.left() > viewport()->width())
            continue;
        if (selected || selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (focused && index == current)
            option.state |= QStyle::State_HasFocus;
        // The style's row panel goes first, since the delegate paints the cell's content over it.
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void SavedList::laidOut()
{
    updateGeometries();
    viewport()->update();
}

void SavedList::fitColumns()
{
    // A font or style change can arrive before a model is set, when there is nothing to measure.
    if (!m_model)
        return;
    // The tallest need wins for all rows: a text line of 17 pixels asks for 23, and a button of 25
    // raises the height to 25.
    int height = fontMetrics().height() + 6;
    for (const auto button : {SavedListModel::Button::Delete, SavedListModel::Button::Load}) {
        const QSize size = RowButtonDelegate::buttonSize(this, SavedListModel::caption(button));
        m_header->resizeSection(m_model->columnOf(button), size.width());
        height = std::max(height, size.height());
    }
    m_rowHeight = height;
    const int margins = 4 * style()->pixelMetric(QStyle::PM_HeaderMargin);
    // Covers the columns between the stretching first one and the Delete button. Each is as wide
    // as its header or its sample text, whichever is longer, so no row's own text is measured.
    for (int column = 1; column < m_model->columnOf(SavedListModel::Button::Delete); ++column) {
        const QString header = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const int widest = std::max(fontMetrics().horizontalAdvance(header),
                                    fontMetrics().horizontalAdvance(m_model->widestText(column)));
        m_header->resizeSection(column, widest + margins);
    }
    // The row height may have changed while no section did, and then no sectionResized signal
    // would have brought the layout up to date.
    laidOut();
}

void SavedList::buttonClicked(const QModelIndex& index)
{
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
        // Accepted even when no row is current, so that Enter does not travel on to the dialog and
        // press a default button there.
        event->accept();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}

void SavedList::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class passes the release to the delegate, which needs its pressed cell to recognise
    // a click; it may be forgotten only afterwards.
    QAbstractItemView::mouseReleaseEvent(event);
    // A button pressed and let go of elsewhere stands up again.
    m_buttons->release();
    viewport()->update();
}

void SavedList::changeEvent(QEvent* event)
{
    QAbstractItemView::changeEvent(event);
    // Row height and column widths both derive from font and style, so either change calls for
    // measuring again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitColumns();
}

} // namespace pu::store::ui
