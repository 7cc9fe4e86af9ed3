/*
 * Shows a calculator's rows read-only, reports clicks on their Delete buttons and copies rows as
 * tab-separated text. setRows() ties the grid to a model and names the column that the button
 * delegate draws; that column number then steers the copy, the focus and the selection, which all
 * leave it out. The Copy action and the key handler both end in copyText(), which reads the
 * current selection and, for a whole grid, adds the totals row.
 */
#include "CalculatorGrid.h"

#include "TotalsRow.h"

#include "core/GridColumns.h"
#include "core/SpreadsheetField.h"
#include "store/ui/RowButtonDelegate.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace pu::calc::ui {

using core::GridColumns;
using store::ui::RowButtonDelegate;

namespace {
// A cell's text as one field of a tab-separated line.
QString field(QString text) { return core::SpreadsheetField::of(std::move(text)); }
} // namespace

CalculatorGrid::CalculatorGrid(const char* objectName, QWidget* parent)
    : QTableView(parent), m_buttons(new RowButtonDelegate(this))
{
    setObjectName(QLatin1String(objectName));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Keeps Tab and Qt's own click handling from moving the focus here; mousePressEvent() sets it
    // by hand where it is wanted.
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Taken before the grid's font changes, since the header would otherwise inherit the
    // fixed-width font.
    const QFont headers = font();
    setFont(QFont(QStringLiteral("monospace")));
    horizontalHeader()->setFont(headers);
    connect(m_buttons, &RowButtonDelegate::clicked, this,
            [this](const QModelIndex& index) { emit deleteClicked(index.row()); });

    m_copy = new QAction(this);
    m_copy->setObjectName(QStringLiteral("copy"));
    m_copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the grid itself has the focus, so Ctrl+C in an entry box still
    // copies from that box.
    m_copy->setShortcutContext(Qt::WidgetShortcut);
    connect(m_copy, &QAction::triggered, this, &CalculatorGrid::copy);
    addAction(m_copy);
    m_selectAll = new QAction(this);
    m_selectAll->setObjectName(QStringLiteral("selectAll"));
    m_selectAll->setShortcut(QKeySequence::SelectAll);
    m_selectAll->setShortcutContext(Qt::WidgetShortcut);
    connect(m_selectAll, &QAction::triggered, this, &QTableView::selectAll);
    addAction(m_selectAll);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    retranslate();
}

void CalculatorGrid::setRows(QAbstractItemModel* model, int deleteColumn)
{
    // Takes the delegate off the former column first; otherwise a model with its Delete column
    // elsewhere would leave buttons drawn in an ordinary column. The initial -1 means that no
    // column has it yet.
    if (m_deleteColumn >= 0)
        setItemDelegateForColumn(m_deleteColumn, nullptr);
    setModel(model);
    m_deleteColumn = deleteColumn;
    setItemDelegateForColumn(deleteColumn, m_buttons);
    // Rows tall enough for a button (its caption's length does not change its height).
    verticalHeader()->setDefaultSectionSize(
        std::max(verticalHeader()->defaultSectionSize(),
                 RowButtonDelegate::buttonSize(this, QStringLiteral("Delete")).height()));
}

// A row without a caption, such as the 100 % row of a solid-content table, gives an empty
// rectangle, which contains no point, so callers need no separate test. Needs a model to be set.
QRect CalculatorGrid::deleteButton(int row) const
{
    const QModelIndex index = model()->index(row, m_deleteColumn);
    if (index.data().toString().isEmpty())
        return {};
    return visualRect(index);
}

void CalculatorGrid::setTotalsRow(TotalsRow* totals) { m_totals = totals; }

QString CalculatorGrid::copyText() const
{
    // This also covers selectionModel(), which is null until a model is set.
    const QAbstractItemModel* rows = model();
    if (!rows)
        return {};
    std::vector<int> columns;
    for (int column = 0; column < rows->columnCount(); ++column) {
        if (column != m_deleteColumn)
            columns.push_back(column);
    }
    std::vector<int> chosen;
    // Whole rows are selected, so a row turns up once per selected cell and in no dependable
    // order. Sorting and removing repeats gives each row once, from top to bottom: 3,3,1,1 becomes
    // 1,3.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        chosen.push_back(index.row());
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    // Decided before an empty choice is filled with every row. With 4 rows, choosing none or all 4
    // counts as the whole grid and brings the totals; choosing 3 leaves them out, since they would
    // not be the totals of the copied rows.
    const bool whole = chosen.empty() || int(chosen.size()) == rows->rowCount();
    if (chosen.empty()) {
        for (int row = 0; row < rows->rowCount(); ++row)
            chosen.push_back(row);
    }

    QStringList lines;
    QStringList cells;
    for (int column : columns)
        cells << field(rows->headerData(column, Qt::Horizontal).toString());
    lines << cells.join(u'\t');
    for (int row : chosen) {
        cells.clear();
        for (int column : columns)
            cells << field(rows->index(row, column).data(GridColumns::PlainTextRole).toString());
        lines << cells.join(u'\t');
    }
    // The pointer turns null by itself when the totals row is destroyed, so a copy made after that
    // simply ends with the last row.
    if (whole && m_totals)
        lines << m_totals->plainCells().join(u'\t');
    return lines.join(u'\n') + u'\n';
}

void CalculatorGrid::copy() const { QGuiApplication::clipboard()->setText(copyText()); }

void CalculatorGrid::keyPressEvent(QKeyEvent* event)
{
    // The view's own Copy would take the current cell's shown text only.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CalculatorGrid::mousePressEvent(QMouseEvent* event)
{
    // The button's position is checked before the focus moves, so deleting a row leaves the focus
    // in the entry box. The event goes on to the base view in either case, because the view passes
    // mouse events to the cell's delegate.
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool onDelete = index.isValid() && deleteButton(index.row()).contains(event->position().toPoint());
    if (!onDelete && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    QTableView::mousePressEvent(event);
}

// The test is on the column alone, so a cell there without a button leaves the selection unchanged
// too.
QItemSelectionModel::SelectionFlags CalculatorGrid::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const
{
    // A click on a Delete button leaves the selection as it is.
    if (index.isValid() && index.column() == m_deleteColumn)
        return QItemSelectionModel::NoUpdate;
    return QTableView::selectionCommand(index, event);
}

void CalculatorGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QTableView::changeEvent(event);
}

// Uses both actions, so the constructor calls it only after creating them; changeEvent() calls it
// again when the language changes.
void CalculatorGrid::retranslate()
{
    m_copy->setText(tr("Copy"));
    m_selectAll->setText(tr("Select all"));
    setToolTip(tr("Ctrl+C copies the selected rows for a spreadsheet; Ctrl+A then Ctrl+C copies the whole grid."));
}

} // namespace pu::calc::ui
