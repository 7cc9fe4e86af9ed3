/*
 * Shows the team library in a modal window where versions can be searched, looked at, taken and
 * retracted. A search fills the model with entries and stale marks and selects the first row; each
 * change of the current row fetches that version's content and shows it below the list. The
 * fetched content stays in m_shown, and Take saves exactly that without asking the server again.
 * Library replies pass through LibraryFailure, and a failed one ends the step. The connection lost
 * in here also closes the screen underneath, through the run state's quitsw.
 */
#include "LibraryWindow.h"

#include "LibraryFailure.h"
#include "LibraryModel.h"
#include "LibraryTake.h"

#include "screens/ButtonRow.h"
#include "screens/MessageDialog.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"
#include "server/TeamLibrary.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pu::store::ui {

using screens::RunState;
using screens::ScreenButton;
using server::LibraryKind;
using server::LibraryRow;

namespace {

QLineEdit* field(const char* name, int maxLength, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    return edit;
}

// Wrapped because stale marks can run over several lines, and selectable so that the text can be
// copied.
QLabel* line(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Having no connection and having a connection without a library are told alike. The caller must
// stop on null, as the message has already been shown.
server::TeamLibrary* LibraryWindow::libraryOf(RunState& state, QWidget* parent)
{
    server::TeamLibrary* library = state.connection ? state.connection->library() : nullptr;
    if (!library)
        screens::MessageDialog::showExit(state, tr("This calculation server keeps no team library."), tr("note"),
                                         parent);
    return library;
}

void LibraryWindow::run(RunState& state, store::ScreenTables* tables, QWidget* parent)
{
    server::TeamLibrary* library = libraryOf(state, parent);
    if (!library)
        return;
    {
        // The inner block destroys the window before the close of the parent is posted.
        LibraryWindow window(state, *library, tables, parent);
        // The first search runs before the window is shown; if it fails, the failure has been told
        // and no empty window opens.
        if (window.search())
            state.prompter().exec(window);
    }
    // The server was lost in the window: the screen under it closes too, as the rule asks.
    if (state.quitsw && parent)
        QMetaObject::invokeMethod(parent->window(), &QWidget::close, Qt::QueuedConnection);
}

LibraryWindow::LibraryWindow(RunState& state, server::TeamLibrary& library, store::ScreenTables* tables,
                             QWidget* parent)
    : ModalScreen(QStringLiteral("library"), Frame::Titled, parent),
      m_state(state),
      m_library(library),
      m_tables(tables),
      m_model(new LibraryModel(this))
{
    m_nameLabel = new QLabel(this);
    m_name = field("searchName", server::TeamLibrary::maxName, this);
    m_matchCase = new QCheckBox(this);
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    m_matchCase->setChecked(true);
    m_authorLabel = new QLabel(this);
    m_author = field("searchAuthor", 40, this);
    m_usedLabel = new QLabel(this);
    m_used = field("searchUsed", server::TeamLibrary::maxDescription, this);
    m_search = new ScreenButton("search", this, ScreenButton::Role::Search);
    // The lambdas drop the result of search(): only run() needs to know whether it worked.
    for (QLineEdit* edit : {m_name, m_author, m_used})
        connect(edit, &QLineEdit::returnPressed, this, [this] { search(); });
    connect(m_search, &QPushButton::clicked, this, [this] { search(); });

    m_entries = new QTableView(this);
    m_entries->setObjectName(QStringLiteral("entries"));
    m_entries->setModel(m_model);
    m_entries->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_entries->setSelectionMode(QAbstractItemView::SingleSelection);
    m_entries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_entries->horizontalHeader()->setStretchLastSection(true);
    m_entries->verticalHeader()->hide();
    // Connected after setModel(), which gives the view the selection model used here; setting
    // another model would replace it and lose this connection.
    connect(m_entries->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showCurrent(); });

    m_header = line("header", this);
    m_stale = line("stale", this);
    m_rows = new QTableWidget(this);
    m_rows->setObjectName(QStringLiteral("rows"));
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->verticalHeader()->hide();
    // The nine columns must agree with the header labels in retranslate() and with the texts in
    // showCurrent(), in number and in order.
    m_rows->setColumnCount(9);

    m_take = new ScreenButton("take", this, ScreenButton::Role::Load);
    m_retract = new ScreenButton("retract", this, ScreenButton::Role::Clear);
    m_exit = new ScreenButton("exit", this, ScreenButton::Role::Exit);
    connect(m_take, &QPushButton::clicked, this, &LibraryWindow::take);
    connect(m_retract, &QPushButton::clicked, this, &LibraryWindow::retract);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    auto* searches = new QGridLayout;
    searches->addWidget(m_nameLabel, 0, 0);
    searches->addWidget(m_name, 0, 1);
    searches->addWidget(m_matchCase, 0, 2);
    searches->addWidget(m_authorLabel, 1, 0);
    searches->addWidget(m_author, 1, 1);
    searches->addWidget(m_usedLabel, 2, 0);
    searches->addWidget(m_used, 2, 1);
    searches->addWidget(m_search, 2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searches);
    layout->addWidget(m_entries, 3);
    layout->addWidget(m_header);
    layout->addWidget(m_stale);
    layout->addWidget(m_rows, 2);
    layout->addLayout(new screens::ButtonRow({m_take, m_retract, m_exit}));
    resize(900, 640);
    retranslate();
    // The model is still empty, so this only disables Take and Retract and asks the server for
    // nothing.
    showCurrent();
}

void LibraryWindow::retranslate()
{
    setWindowTitle(tr("Team library"));
    m_nameLabel->setText(tr("Name contains:"));
    m_matchCase->setText(tr("Match case"));
    m_authorLabel->setText(tr("Author:"));
    m_usedLabel->setText(tr("Where used (component):"));
    m_search->setText(tr("Search"));
    m_take->setText(tr("Take"));
    m_retract->setText(tr("Retract"));
    m_exit->setText(tr("Exit"));
    m_rows->setHorizontalHeaderLabels({tr("Part"), tr("Description"), tr("Solid content %"), tr("Quantity"),
                                       tr("OH value"), tr("OH %"), tr("OH(EW)"), tr("NCO %"), tr("NCO(EW)")});
    m_model->retranslate();
    // The part names and the header line were written as translated text, so they are filled in
    // again. This fetches the current version's content once more.
    showCurrent();
}

void LibraryWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ModalScreen::changeEvent(event);
}

bool LibraryWindow::mayCloseNow() const { return m_state.quitsw; }

int LibraryWindow::currentRow() const
{
    const QModelIndex current = m_entries->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Entries and marks are both fetched before the model is touched, so a failure in either leaves
// the former list in place. Returns false when a failure was told.
bool LibraryWindow::search()
{
    server::LibraryQuery query;
    query.name = m_name->text();
    query.caseSensitive = m_matchCase->isChecked();
    query.author = m_author->text();
    query.usedComponent = m_used->text();
    auto listed = m_library.browse(query);
    if (LibraryFailure::tell(m_state, listed, this))
        return false;
    auto marks = m_library.staleMarks();
    if (LibraryFailure::tell(m_state, marks, this))
        return false;
    // The reset in setEntries() leaves no current row, hence the selection of the first one below.
    m_model->setEntries(std::move(listed.value), marks.value);
    if (m_model->rowCount() > 0)
        m_entries->setCurrentIndex(m_model->index(0, 0));
    // Needed for an empty result: the model reset signals no change of row, and the details of the
    // former version would stay on the screen.
    showCurrent();
    return true;
}

// Everything shown for the former row is cleared before the fetch. A failed fetch therefore leaves
// blank details and an empty m_shown, never the content of another version under the new row.
void LibraryWindow::showCurrent()
{
    const int row = currentRow();
    m_take->setEnabled(row >= 0);
    m_retract->setEnabled(row >= 0);
    m_rows->setRowCount(0);
    m_header->clear();
    m_stale->clear();
    m_shown.reset();
    if (row < 0)
        return;
    const server::LibraryEntry& entry = m_model->entry(row);
    auto content = m_library.content(entry.id);
    if (LibraryFailure::tell(m_state, content, this))
        return;
    m_shown = std::move(content.value);
    // Indexed by the value of LibraryRow::Part, so the order has to follow that enum.
    const QString parts[] = {QString(), tr("Totals"), tr("Resin"), tr("Curing agent")};
    m_rows->setRowCount(int(m_shown->rows.size()));
    int r = 0;
    for (const LibraryRow& shown : m_shown->rows) {
        // Solid content and quantity exclude each other. A row of a single product shows its solid
        // content and no quantity, a component of a blend or workspace shows its quantity and no
        // solid content, and a totals row there shows neither. The five figures are filled in for
        // all of them.
        const QString texts[]
            = {parts[int(shown.part)],
               shown.desc,
               server::isSingle(entry.kind) ? shown.sc.toText(2) : QString(),
               server::isSingle(entry.kind) || shown.part == LibraryRow::Part::Totals ? QString()
                                                                                      : shown.quantity.toText(4),
               shown.ohvalue.toText(4),
               shown.oh.toText(4),
               shown.ohew.toText(4),
               shown.nco.toText(4),
               shown.ncoew.toText(4)};
        for (int c = 0; c < 9; ++c)
            m_rows->setItem(r, c, new QTableWidgetItem(texts[c]));
        ++r;
    }
    // For the other kinds the line stays empty, as cleared above.
    if (entry.kind == LibraryKind::Workspace)
        m_header->setText(tr("Resin: %1   Curing agent: %2   ER: %3")
                              .arg(m_shown->resinName, m_shown->curingAgentName, m_shown->er.toText(4)));
    m_stale->setText(m_model->staleText(row));
}

void LibraryWindow::take()
{
    const int row = currentRow();
    // The button is enabled by the row alone, so a row whose content could not be fetched gets
    // this far and ends here.
    if (row < 0 || !m_shown)
        return;
    LibraryTake::take(m_state, m_model->entry(row), *m_shown, m_tables, this);
}

void LibraryWindow::retract()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // A copy, because the entry is used again after the question has run its event loop.
    const server::LibraryEntry entry = m_model->entry(row);
    if (!screens::MessageDialog::confirm2(m_state, tr("%1 version %2").arg(entry.name).arg(entry.version),
                                          tr("Retract it from the library?"), tr("note"), this))
        return;
    if (LibraryFailure::tell(m_state, m_library.retract(entry.id), this))
        return;
    // Reads the list and the marks again with the search fields as they stand, so the retracted
    // version is not left in an outdated list. The selection goes back to the first row.
    search();
}

} // namespace pu::store::ui
