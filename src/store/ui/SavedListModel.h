#pragma once

#include <QAbstractTableModel>

#include <optional>

namespace pu::store::ui {

// The rows of a saved-calculation list (a manager's names, a picker's entries): text
// columns first, then a column with each row's "Delete" button and one with its "Load"
// button. The buttons' cells hold their caption, or nothing for a row without that button;
// SavedList draws them. Nothing in the list is editable.
class SavedListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Button { Delete, Load };

    using QAbstractTableModel::QAbstractTableModel;

    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : textColumns() + 2; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int columnOf(Button button) const { return textColumns() + (button == Button::Delete ? 0 : 1); }
    std::optional<Button> buttonAt(int column) const;
    static QString caption(Button button);
    // A text as wide as the column's widest value can be, for a column of fixed width;
    // empty for the first column, which takes the room that is left.
    virtual QString widestText(int column) const;
    // Every caption in the current language: headers and buttons.
    void retranslate();

protected:
    virtual int textColumns() const = 0;
    virtual QString text(int row, int column) const = 0;
    // The header of a text column; the buttons' columns have none.
    virtual QString header(int column) const = 0;
    virtual Qt::Alignment alignment(int column) const;
    virtual bool deletable(int row) const;
};

} // namespace pu::store::ui
