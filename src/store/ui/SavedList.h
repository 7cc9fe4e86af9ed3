#pragma once

#include <QTableView>

namespace pu::store::ui {

class RowButtonDelegate;
class SavedListModel;

// The list of the saved-calculation managers and the component pickers, over a
// SavedListModel: one row per entry, the first text column stretched, each row's Delete and
// Load buttons drawn by one delegate. Rows have one fixed height and no widget of their own,
// so a list of a million entries opens as fast as its model fills. Enter loads the current
// row; the list never edits.
class SavedList : public QTableView
{
    Q_OBJECT

public:
    explicit SavedList(QWidget* parent = nullptr);

    void setListModel(SavedListModel* model);
    SavedListModel* listModel() const { return m_model; }

    // The current row; -1 when there is none.
    int currentRow() const;
    // Makes the row current and selected (the last row when `row` is past the end).
    void setCurrentRow(int row);

signals:
    void deleteClicked(int row);
    void loadClicked(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buttonClicked(const QModelIndex& index);
    // Row height and fixed column widths from the style, the font and the captions.
    void fitColumns();

    SavedListModel* m_model = nullptr;
    RowButtonDelegate* m_buttons;
};

} // namespace pu::store::ui
