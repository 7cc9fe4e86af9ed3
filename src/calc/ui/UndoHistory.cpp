/*
 * Connects an undo stack to two actions on the grid and settles who gets the undo keys while a
 * line edit has the focus. A box passed to guard() keeps the keys as long as it has text changes
 * of its own to undo; otherwise they reach the stack. The actions' texts and enabled state follow
 * the stack's index.
 */
#include "UndoHistory.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace pu::calc::ui {

UndoHistory::UndoHistory(QWidget* grid) : QObject(grid), m_stack(this)
{
    m_undo = new QAction(this);
    m_undo->setObjectName(QStringLiteral("undo"));
    m_undo->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    m_redo = new QAction(this);
    m_redo->setObjectName(QStringLiteral("redo"));
    m_redo->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
                          QKeySequence(Qt::ControlModifier | Qt::Key_Y)});
    // Window context makes the keys work while the focus is elsewhere in the grid's window.
    for (QAction* action : {m_undo, m_redo})
        action->setShortcutContext(Qt::WindowShortcut);
    connect(m_undo, &QAction::triggered, &m_stack, &QUndoStack::undo);
    connect(m_redo, &QAction::triggered, &m_stack, &QUndoStack::redo);
    connect(&m_stack, &QUndoStack::indexChanged, this, &UndoHistory::retranslate);

    auto* separator = new QAction(this);
    separator->setSeparator(true);
    const QList<QAction*> before = grid->actions();
    // A null position appends, which covers a grid without actions; otherwise the pair and its
    // separator come first.
    grid->insertActions(before.isEmpty() ? nullptr : before.front(), {m_undo, m_redo, separator});
    grid->installEventFilter(this);
    retranslate();
}

void UndoHistory::guard(QLineEdit* box) { box->installEventFilter(this); }

bool UndoHistory::historyKey(const QKeyEvent& key, bool redo)
{
    const QKeyCombination combination = key.keyCombination();
    if (!redo)
        return combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
    return combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)
        || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

bool UndoHistory::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // A line edit takes the undo keys for its own text whether it has anything to undo or not:
    // not accepting the override lets them through to the history's actions.
    if (event->type() == QEvent::ShortcutOverride) {
        if (const auto* box = qobject_cast<QLineEdit*>(watched)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool typing = box->isUndoAvailable();
            // Redo also waits for pending typing: in a box with typed text, Ctrl+Y stays with the
            // box even if it has nothing to redo, so the history does not move under unfinished
            // input.
            if ((historyKey(*key, false) && !typing)
                || (historyKey(*key, true) && !typing && !box->isRedoAvailable())) {
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void UndoHistory::retranslate()
{
    m_undo->setEnabled(m_stack.canUndo());
    m_redo->setEnabled(m_stack.canRedo());
    // With the steps "Load A" and "Clear" on the stack, one undo leaves "Undo Load A" and "Redo
    // Clear".
    m_undo->setText(m_stack.canUndo() ? tr("Undo %1").arg(m_stack.undoText()) : tr("Undo"));
    m_redo->setText(m_stack.canRedo() ? tr("Redo %1").arg(m_stack.redoText()) : tr("Redo"));
}

} // namespace pu::calc::ui
