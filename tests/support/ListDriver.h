#pragma once

#include "store/ui/SavedList.h"
#include "store/ui/SavedListModel.h"

#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// Reads a dialog's list (sqlsavename) as it is shown and drives it as a user does: clicks
// at the drawn buttons and cells, keys on the focused list.
namespace ListDriver {

using pu::store::ui::SavedList;
using pu::store::ui::SavedListModel;

inline SavedList* list(QDialog& dialog) { return dialog.findChild<SavedList*>(QStringLiteral("sqlsavename")); }

// The shown texts of one column, row by row.
inline QStringList column(QDialog& dialog, int column)
{
    QStringList out;
    const QAbstractItemModel* model = list(dialog)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, column).data(Qt::DisplayRole).toString();
    return out;
}

inline QStringList names(QDialog& dialog) { return column(dialog, 0); }

inline QPoint centreOf(SavedList* view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    return view->visualRect(index).center();
}

inline void clickCell(QDialog& dialog, int row, int column = 0)
{
    SavedList* view = list(dialog);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, row, column));
}

inline void clickButton(QDialog& dialog, SavedListModel::Button button, int row)
{
    SavedList* view = list(dialog);
    clickCell(dialog, row, view->listModel()->columnOf(button));
}

inline void clickExit(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("exit")), Qt::LeftButton);
}

} // namespace ListDriver
