#include "SavedCalculationManager.h"

#include "SavedNames.h"

#include "shell/DialogFrame.h"
#include "shell/MessageDialog.h"
#include "shell/RunState.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pu::store::ui {

using shell::DialogFrame;
using shell::MessageDialog;
using shell::RunState;

namespace {
enum Column { NameColumn, DeleteColumn, LoadColumn };
// A name box takes at most 30 characters; the list shows that many.
constexpr int nameWidth = 30;
} // namespace

std::optional<QString> SavedCalculationManager::choose(RunState& state, int tableNumber, SavedNames& table,
                                                       QWidget* parent)
{
    SavedCalculationManager dialog(state, tableNumber, table, parent);
    state.prompter().exec(dialog);
    return dialog.chosen();
}

SavedCalculationManager::SavedCalculationManager(RunState& state, int tableNumber, SavedNames& table, QWidget* parent)
    : QDialog(parent), m_state(state), m_table(table)
{
    DialogFrame::titled(*this, QStringLiteral("formula%1").arg(tableNumber));
    m_list = new QTableWidget(0, 3, this);
    m_list->setObjectName(QStringLiteral("sqlsavename"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_list->horizontalHeader()->setSectionResizeMode(DeleteColumn, QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setSectionResizeMode(LoadColumn, QHeaderView::ResizeToContents);

    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("exit"));
    m_exit->setAutoDefault(false);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);
    resize(520, 420);

    retranslate();
    fill();
}

void SavedCalculationManager::retranslate()
{
    setWindowTitle(tr("Product management"));
    m_list->setHorizontalHeaderLabels({tr("Description"), QString(), QString()});
    m_exit->setText(tr("Exit"));
    for (auto* b : m_list->findChildren<QPushButton*>())
        b->setText(b->objectName() == QLatin1String("delete") ? tr("Delete") : tr("Load"));
}

void SavedCalculationManager::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SavedCalculationManager::fill()
{
    m_list->setRowCount(0);
    const StoreResult<QStringList> names = m_table.names();
    if (!names) {
        showError(names.error().describe());
        return;
    }
    for (const QString& stored : names.value()) {
        const QString name = stored.left(nameWidth);
        const int row = m_list->rowCount();
        m_list->insertRow(row);
        m_list->setItem(row, NameColumn, new QTableWidgetItem(name));
        auto* remove = new QPushButton(tr("Delete"), m_list);
        remove->setObjectName(QStringLiteral("delete"));
        remove->setAutoDefault(false);
        connect(remove, &QPushButton::clicked, this, [this, stored] { this->remove(stored); });
        m_list->setCellWidget(row, DeleteColumn, remove);
        auto* load = new QPushButton(tr("Load"), m_list);
        load->setObjectName(QStringLiteral("load"));
        load->setAutoDefault(false);
        connect(load, &QPushButton::clicked, this, [this, stored] { this->load(stored); });
        m_list->setCellWidget(row, LoadColumn, load);
    }
    if (m_list->rowCount() > 0)
        m_list->setCurrentCell(0, NameColumn);
}

void SavedCalculationManager::load(const QString& name)
{
    m_chosen = name;
    accept();
}

void SavedCalculationManager::remove(const QString& name)
{
    if (!MessageDialog::confirm2(m_state, tr("Is it okay to delete this data?"), QString(), QStringLiteral("Note"),
                                 this))
        return;
    if (const StoreStatus failure = m_table.remove(name))
        showError(failure->describe());
    fill();
}

void SavedCalculationManager::showError(const QString& text)
{
    m_state.prompter().message(QStringLiteral("Note"), text);
}

void SavedCalculationManager::keyPressEvent(QKeyEvent* event)
{
    // Only the dialog's own buttons close it.
    if (event->key() == Qt::Key_Escape)
        return;
    if (event->key() == Qt::Key_F8) {
        const int row = m_list->currentRow();
        if (row >= 0) {
            if (auto* load = qobject_cast<QPushButton*>(m_list->cellWidget(row, LoadColumn)))
                load->click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace pu::store::ui
