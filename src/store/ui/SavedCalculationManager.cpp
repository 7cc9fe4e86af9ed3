/*
 * Runs a modal dialog over the save names of one table and returns the name picked in it. The
 * constructor fills the list, whose load and delete signals carry row numbers that the model turns
 * back into names. Store failures pass through told, which also closes the dialog when the
 * connection is gone.
 */
#include "SavedCalculationManager.h"

#include "SavedList.h"
#include "SavedNamesModel.h"
#include "StoreFailure.h"

#include "screens/MessageDialog.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"
#include "store/SavedNames.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

namespace pu::store::ui {

using screens::MessageDialog;
using screens::RunState;
using screens::ScreenButton;
using store::LocalTable;

// The dialog lives only for this call, so the chosen name is read from it after exec returns.
std::optional<QString> SavedCalculationManager::choose(RunState& state, LocalTable table, SavedNames& names,
                                                       QWidget* parent)
{
    SavedCalculationManager dialog(state, table, names, parent);
    state.prompter().exec(dialog);
    return dialog.chosen();
}

SavedCalculationManager::SavedCalculationManager(RunState& state, LocalTable table, SavedNames& names, QWidget* parent)
    : ModalScreen(QStringLiteral("formula%1").arg(store::tableNumber(table)), Frame::Titled, parent),
      m_state(state),
      m_names(names)
{
    m_model = new SavedNamesModel(this);
    m_list = new SavedList(this);
    m_list->setObjectName(QStringLiteral("sqlsavename"));
    m_list->setListModel(m_model);
    connect(m_list, &SavedList::loadClicked, this, &SavedCalculationManager::load);
    connect(m_list, &SavedList::deleteClicked, this, &SavedCalculationManager::remove);

    m_exit = new ScreenButton("exit", this, ScreenButton::Role::Exit);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    m_keys = new QLabel(this);
    m_keys->setObjectName(QStringLiteral("keys"));
    buttons->addWidget(m_keys);
    buttons->addStretch();
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);
    resize(520, 420);

    // The constructor leaves its texts to retranslate, so a language change and the first showing
    // set them in the same place.
    retranslate();
    fill();
    m_list->setFocus();
}

void SavedCalculationManager::retranslate()
{
    setWindowTitle(tr("Product management"));
    m_keys->setText(tr("Enter or F8: load the selected calculation."));
    m_exit->setText(tr("Exit"));
    m_model->retranslate();
}

void SavedCalculationManager::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ModalScreen::changeEvent(event);
}

void SavedCalculationManager::fill()
{
    StoreResult<QStringList> names = m_names.names();
    if (!names) {
        // After a failed read the list is emptied, so no rows are offered that the table did not
        // confirm.
        m_model->setNames({});
        told(names.error());
        return;
    }
    m_model->setNames(std::move(names.value()));
    m_list->setCurrentRow(0);
}

void SavedCalculationManager::load(int row)
{
    // This is the one place that sets the name; leaving by Exit keeps m_chosen empty, and choose
    // then returns nothing.
    m_chosen = m_model->name(row);
    accept();
}

void SavedCalculationManager::remove(int row)
{
    const QString name = m_model->name(row);
    if (!MessageDialog::confirm2(m_state, tr("Is it okay to delete this data?"), QString(), QStringLiteral("Note"),
                                 this))
        return;
    // The table is changed before the list, so a failed delete never makes a row vanish that may
    // still be stored.
    if (const StoreStatus failure = m_names.remove(name)) {
        // With the connection lost another read would be pointless, so the list is refilled only
        // after other failures.
        if (!told(*failure))
            fill(); // the list shows what the table holds
        return;
    }
    m_model->removeName(row);
    // The row number now means the entry that moved up. After deleting the last of five rows,
    // number 4 is clamped to 3.
    m_list->setCurrentRow(row);
}

bool SavedCalculationManager::told(const StoreError& error)
{
    // Closed before the calculator under it, which the connection-lost rule closes.
    const bool lost = error.connectionLost();
    // The reject is queued so that it runs from an event loop and not inside the caller, which can
    // be the constructor by way of fill.
    if (lost)
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    StoreFailure::tell(m_state, error, QStringLiteral("Note"), parentWidget());
    return lost;
}

void SavedCalculationManager::keyPressEvent(QKeyEvent* event)
{
    // F8 is consumed even when no row is current; Enter is dealt with by the list itself.
    if (event->key() == Qt::Key_F8) {
        if (const int row = m_list->currentRow(); row >= 0)
            load(row);
        return;
    }
    ModalScreen::keyPressEvent(event);
}

} // namespace pu::store::ui
