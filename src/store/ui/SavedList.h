#pragma once

#include <QAbstractItemView>

class QHeaderView;

namespace pu::store::ui {

class RowButtonDelegate;
class SavedListModel;

// The list of the saved-calculation managers and the component pickers, over a
// SavedListModel: a table of one row per entry under a header of the model's columns, the
// first text column stretched, each row's Delete and Load buttons drawn by one delegate,
// grid lines between the cells. Every row has one height and the view keeps nothing per
// row: a row's place is its number times that height, so a list of a million entries opens
// as fast as its model fills and holds no more than its model. It scrolls row by row; the
// keys move as in a table (arrows, Page Up/Down, Home/End within the row, with Ctrl to the
// first or last row, Tab cell by cell). Enter loads the current row; the list never edits.
class SavedList : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit SavedList(QWidget* parent = nullptr);

    void setListModel(SavedListModel* model);
    SavedListModel* listModel() const { return m_model; }
    QHeaderView* horizontalHeader() const { return m_header; }

    // The current row; -1 when there is none.
    int currentRow() const;
    // Makes the row current and selected (the last row when `row` is past the end).
    void setCurrentRow(int row);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

signals:
    void deleteClicked(int row);
    void loadClicked(int row);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int rows() const;
    int columns() const;
    // The first row shown at the top of the viewport, and how many rows fit in it whole.
    int topRow() const;
    int rowsShown() const;
    // The row or column under a viewport coordinate; -1 past the last.
    int rowAt(int y) const;
    int columnAt(int x) const;
    void drawRow(QPainter& painter, const QStyleOptionViewItem& base, int row, int y) const;
    void buttonClicked(const QModelIndex& index);
    void laidOut();
    // Row height and fixed column widths from the style, the font and the captions.
    void fitColumns();

    SavedListModel* m_model = nullptr;
    QHeaderView* m_header;
    RowButtonDelegate* m_buttons;
    int m_rowHeight = 1;
};

} // namespace pu::store::ui
