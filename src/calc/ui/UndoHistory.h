#pragma once

#include <QObject>
#include <QUndoStack>

class QAction;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace pu::calc::ui {

// The undo history of one calculator table and its two actions, Undo (Ctrl+Z) and Redo
// (Ctrl+Shift+Z, Ctrl+Y). The actions stand at the top of the context menu of the table's
// grid, named after the step they undo or redo ("Undo quantity of Resin A"); their keys act
// anywhere in the grid's window while the grid is shown, so that of two tables on the pages
// of one window only the page in front hears them. A line edit of the table (an entry box,
// the product name) keeps Ctrl+Z while it has typing of its own to undo, and the redo keys
// while it has typing to undo or redo (guard); otherwise they go to the history.
class UndoHistory : public QObject
{
    Q_OBJECT

public:
    explicit UndoHistory(QWidget* grid);

    QUndoStack& stack() { return m_stack; }
    QAction* undoAction() const { return m_undo; }
    QAction* redoAction() const { return m_redo; }
    // The box leaves the history's keys alone while its own text has nothing to undo.
    void guard(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    // Ctrl+Z (redo false), or Ctrl+Shift+Z and Ctrl+Y (redo true).
    static bool historyKey(const QKeyEvent& key, bool redo);

    QUndoStack m_stack;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
};

} // namespace pu::calc::ui
