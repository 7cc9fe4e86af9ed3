/*
 * Ties the widgets to one calculation and its undo history. A committed entry, a new or deleted
 * solid content, the INF tick, Load and Clear each change m_calculation first and then record a
 * step; a refused or cancelled operation records nothing. The list and the boxes are refreshed
 * from the calculation's selected row. Undo and redo come back through showRestored(), which
 * redraws without recording. Save, Report and publishing read the rows of m_table as they stand at
 * that moment.
 */
#include "SolidContentScreen.h"

#include "CalculatorGrid.h"
#include "EntryRowLayout.h"

#include "calc/ui/AddPer.h"
#include "reports/ui/ReportScreen.h"
#include "screens/ButtonRow.h"
#include "screens/Named.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"
#include "store/PublishedCalculation.h"
#include "store/ScreenTables.h"
#include "store/ui/LibraryButtons.h"
#include "store/ui/LoadSteps.h"
#include "store/ui/SaveSteps.h"
#include "store/ui/TableOpening.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pu::calc::ui {

using calc::ui::AddPer;
using core::Figure;
using core::SolidContentRow;
using reports::ReportInput;
using reports::ui::ReportScreen;
using screens::ButtonRow;
using screens::named;
using screens::Prompter;
using screens::RunState;
using screens::ScreenButton;
using store::ScreenTables;
using store::ui::LoadSteps;
using store::ui::SaveSteps;
using store::ui::TableOpening;

// `tables` must not be null and must hold the table of the kind's product: both are dereferenced
// unchecked. Members are initialised in the header's order, which m_saved needs from m_tables and
// m_calculation from m_table. build() comes first because layOut(), retranslate() and showList()
// use the widgets it makes.
SolidContentScreen::SolidContentScreen(RunState& state, ProductKind kind, std::unique_ptr<ScreenTables> tables,
                                       QWidget* parent)
    : ModalScreen(kind.solidContentScreenName(), Frame::Titled, parent),
      m_state(state),
      m_tables(std::move(tables)),
      m_saved(*m_tables->singleProducts(kind.product())),
      m_table(kind),
      m_calculation(m_table),
      m_converter(state.converterFor(*this))
{
    setWindowState(Qt::WindowMaximized);
    build();
    layOut();
    retranslate();
    showList();
    m_dataerr->hide();
}

// The header only forward-declares ScreenTables, and deleting it through unique_ptr needs the
// complete type included here.
SolidContentScreen::~SolidContentScreen() = default;

void SolidContentScreen::build()
{
    m_label1 = named<QLabel>("Label1", this);
    m_proname = named<QLineEdit>("proname", this);
    m_proname->setMaxLength(30);
    m_label2 = named<QLabel>("Label2", this);
    m_sc = named<QComboBox>("sc", this);
    m_sc->setMinimumWidth(120);
    m_chineseCaption = named<QLabel>("Label7", this);
    m_add = new ScreenButton("add", this, ScreenButton::Role::Add);
    m_add->setMinimumWidth(96);

    m_entries = new EntryBoxGroup(m_state.prompter(), kind(), {}, m_entryState, this);
    m_entries->setRowSource([this] { return selectedRow(); });
    m_entries->setCommitter([this](int mode, const Figure& value) { return commit(mode, value); });
    m_entries->onInitialStateEnded([this](int) { m_calculation.endInitialState(); });
    m_entries->onInfToggled([this](bool ticked) { infToggled(ticked); });
    m_dataerr = named<QLabel>("dataerr", this);
    m_dataerr->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));

    m_grid = new CalculatorGrid("Grid1", this);
    m_grid->setRows(&m_table, m_table.deleteColumn());
    // The click gives a row index; the row is passed on by its solid content, which deleteRow()
    // turns back into an index after the question is answered.
    connect(m_grid, &CalculatorGrid::deleteClicked, this, [this](int row) { deleteRow(m_table.row(row).sc); });

    m_load = new ScreenButton("Command4", this, ScreenButton::Role::Load);
    m_clear = new ScreenButton("Command5", this, ScreenButton::Role::Clear);
    m_save = new ScreenButton("Command2", this, ScreenButton::Role::Save);
    m_report = new ScreenButton("Report", this, ScreenButton::Role::Report);
    m_exit = new ScreenButton("exit", this, ScreenButton::Role::Exit);
    m_library = new store::ui::LibraryButtons(
        m_state, m_tables.get(), server::singleKind(kind().product()),
        [this] {
            // Runs when called, so it takes the name and the rows of that moment, not those of
            // construction.
            return store::ui::LibraryButtons::Publishing{m_proname->text(), tr("Please input Description!"),
                                                         store::PublishedCalculation::of(m_table.rows())};
        },
        this);

    // activated comes from the user's choice only, not from setCurrentIndex(), so showList() can
    // refill the box without running chooseSolidContent().
    connect(m_sc, &QComboBox::activated, this, &SolidContentScreen::chooseSolidContent);
    connect(m_add, &QPushButton::clicked, this, &SolidContentScreen::addSolidContent);
    connect(m_load, &QPushButton::clicked, this, &SolidContentScreen::load);
    connect(m_clear, &QPushButton::clicked, this, &SolidContentScreen::clearCalculation);
    connect(m_save, &QPushButton::clicked, this, &SolidContentScreen::save);
    connect(m_report, &QPushButton::clicked, this, &SolidContentScreen::report);
    connect(m_exit, &QPushButton::clicked, this, &SolidContentScreen::exitScreen);
    // Made last, since it takes the grid, the name box and the entry boxes built above; record()
    // dereferences it unchecked, so no change may be committed earlier.
    m_history = std::make_unique<CalculatorHistory<SolidContentCalculation>>(m_grid, m_calculation, m_proname,
                                                                             *m_entries, [this] { showRestored(); });
}

void SolidContentScreen::layOut()
{
    auto* top = new QGridLayout;
    top->addWidget(m_label1, 0, 0);
    top->addWidget(m_proname, 0, 1, 1, 3);
    top->addWidget(m_label2, 1, 0);
    top->addWidget(m_sc, 1, 1);
    // The Chinese caption goes on the sentence after the box; ALT% ends it.
    top->addWidget(m_chineseCaption, 1, 2);
    top->addWidget(m_add, 1, 3);
    top->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addLayout(new EntryRowLayout(*m_entries, this, QStringLiteral("Label6")));
    layout->addWidget(m_dataerr);
    layout->addWidget(m_grid, 1);
    layout->addLayout(
        new ButtonRow({m_load, m_clear, m_save, m_report, m_library->publish(), m_library->library(), m_exit}));
    resize(900, 600);
}

void SolidContentScreen::retranslate()
{
    setWindowTitle(kind().solidContentCaption());
    m_label1->setText(tr("Description:"));
    m_label2->setText(tr("Solid Content(RESC%):"));
    // A caption of the Chinese screen only.
    m_chineseCaption->setText(m_state.chinese() ? tr("in which case the figures below, or") : QString());
    m_chineseCaption->setVisible(m_state.chinese());
    m_add->setText(tr("ALT%"));
    m_dataerr->setText(tr("Input mistake ! Please try again."));
    m_load->setText(tr("Load"));
    m_clear->setText(tr("Clear"));
    m_save->setText(tr("Save"));
    m_report->setText(tr("Report"));
    m_exit->setText(tr("Exit"));
    m_table.retranslate();
}

void SolidContentScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ModalScreen::changeEvent(event);
}

void SolidContentScreen::showEvent(QShowEvent* event)
{
    ModalScreen::showEvent(event);
    m_proname->setFocus();
}

bool SolidContentScreen::mayCloseNow() const { return m_state.quitsw; }

// ---- what the entry boxes hear and ask

std::optional<EntryRow> SolidContentScreen::selectedRow() const
{
    // The result is optional; the two callers that dereference it, showRestored() and load(),
    // first check that the solid content is not zero.
    return EntryRow::of(kind(), m_calculation.selectedRow());
}

// Maps the calculation's outcome to the entry boxes' answer: Lost gives Stopped, with nothing
// recorded or said here; Done gives a history step and Done; OutOfRange and TooLarge give Refused
// after the message from handle().
EntryBoxGroup::Commit SolidContentScreen::commit(int mode, const Figure& value)
{
    const auto outcome = m_calculation.process(mode, value, m_converter);
    if (!handle(outcome))
        return EntryBoxGroup::Commit::Stopped;
    if (outcome == SolidContentCalculation::Outcome::Done)
        record(tr("%1 at %2").arg(kind().entry(mode).caption, selectedEntry()));
    return outcome == SolidContentCalculation::Outcome::Done ? EntryBoxGroup::Commit::Done
                                                             : EntryBoxGroup::Commit::Refused;
}

// True means that the screen goes on, not that the operation worked: a refused figure also returns
// true, after its message. Callers must compare the outcome with Done before they record a step.
bool SolidContentScreen::handle(SolidContentCalculation::Outcome outcome)
{
    using Outcome = SolidContentCalculation::Outcome;
    switch (outcome) {
    // Done can go with a data error: the label is shown or hidden to match the calculation, which
    // also removes an earlier warning.
    case Outcome::Done: showDataError(); return true;
    case Outcome::Lost: return false;
    case Outcome::OutOfRange: // the entry boxes check the range before they commit
    case Outcome::TooLarge: break;
    }
    m_state.prompter().message(QStringLiteral("NOTE"),
                               tr("Input mistake ! The figures at some solid content would be too large."));
    return true;
}

// ---- the screen's procedures

void SolidContentScreen::showList()
{
    m_sc->clear();
    m_sc->addItems(m_table.scEntries());
    m_sc->setCurrentIndex(m_calculation.selected());
    zerodisplay();
}

void SolidContentScreen::zerodisplay() { m_entries->setZeroRow(m_calculation.selectedRow().sc.isZero()); }

void SolidContentScreen::focusSelected()
{
    m_entries->nowfocus();
    m_entries->setInf(m_calculation.selectedRow().infsw);
}

void SolidContentScreen::showDataError() { m_dataerr->setVisible(m_calculation.dataError()); }

QString SolidContentScreen::selectedEntry() const
{
    return SolidContentCursor::scEntry(m_calculation.selectedRow().sc);
}

void SolidContentScreen::showRestored()
{
    showList();
    const SolidContentRow& selected = m_calculation.selectedRow();
    // A zero row has only its INF state put back here, as showList() has already passed the zero
    // rule to the entry boxes. Other rows are shown whole.
    if (selected.sc.isZero())
        m_entries->setInf(selected.infsw);
    else
        m_entries->showRow(*selectedRow());
    showDataError();
    if (isVisible())
        focusSelected();
}

void SolidContentScreen::chooseSolidContent(int index)
{
    // select() comes first because zerodisplay() and focusSelected() read the selected row.
    // rebase() is called instead of record(), so browsing the list adds no undo step.
    m_calculation.select(index);
    m_history->rebase();
    zerodisplay();
    focusSelected();
}

void SolidContentScreen::addSolidContent()
{
    std::vector<Figure> existing;
    for (const SolidContentRow& r : m_table.rows())
        existing.push_back(r.sc);
    const std::optional<Figure> sc = AddPer::ask(m_state, existing, this);
    if (!sc)
        return;
    const auto outcome = m_calculation.addSolidContent(*sc, m_converter);
    // Both tests are needed: handle() is false only for Lost, and a refused figure passes it with
    // true. In either case no step is recorded and the list is not redrawn.
    if (!handle(outcome) || outcome != SolidContentCalculation::Outcome::Done)
        return;
    record(tr("ALT% %1").arg(SolidContentCursor::scEntry(*sc)));
    m_entries->showZeros();
    showList();
    focusSelected();
}

void SolidContentScreen::deleteRow(const Figure& sc)
{
    if (m_state.prompter().message(QStringLiteral("Note"), tr("Are you sure ?"), Prompter::Buttons::YesNo)
        != Prompter::Answer::Yes)
        return;
    const QString entry = SolidContentCursor::scEntry(sc); // `sc` goes with its row
    m_calculation.removeRow(m_table.indexOf(sc));
    record(tr("Delete %1").arg(entry));
    showList();
    const int mode = m_entries->activeMode();
    if (m_entries->box(mode)->isEnabled())
        m_entries->focusBox(mode);
}

void SolidContentScreen::infToggled(bool ticked)
{
    m_calculation.setNoGroups(ticked);
    m_dataerr->hide();
    record(tr("INF at %1").arg(selectedEntry()));
}

void SolidContentScreen::load()
{
    // An empty result leaves name, rows and history untouched; otherwise `first` is the name and
    // `second` the rows, which are moved into the calculation.
    auto loaded = LoadSteps::load(m_state, store::solidContentTable(kind().product()), m_saved, this);
    if (!loaded)
        return;
    m_proname->setText(loaded->first);
    m_calculation.load(std::move(loaded->second));
    // The name box is filled before this, as the step's text is read back from it.
    record(tr("Load %1").arg(m_proname->text().trimmed()));
    showList();
    const SolidContentRow& first = m_calculation.selectedRow();
    if (first.sc.isZero())
        m_entries->setInf(first.infsw);
    else
        m_entries->showRow(*selectedRow());
    showDataError();
}

void SolidContentScreen::clearCalculation()
{
    // Read before the reset, so that the focus can return to the box that was active, whatever
    // clearing does to the entry boxes.
    const int mode = m_entries->activeMode();
    m_calculation.clear();
    m_dataerr->hide();
    showList();
    m_proname->setText(QString()); // not clear(): the program's change leaves the box nothing to undo
    record(tr("Clear"));
    m_entries->showZeros();
    m_entries->setInf(false);
    m_entries->focusBox(mode);
}

void SolidContentScreen::save()
{
    // The rows are written under the name that SaveSteps hands to the callback, not under the raw
    // text of the box; the callback reads the rows only when it runs.
    SaveSteps::save(
        m_state, m_proname->text(), tr("Please input Description!"), m_saved,
        [this](const QString& name) { return m_saved.replace(name, m_table.rows()); }, this);
}

void SolidContentScreen::report()
{
    // The input is taken from the screen's present name and rows, so a report does not depend on
    // the calculation having been saved.
    ReportInput input;
    input.proname = m_proname->text();
    input.solidRows = m_table.rows();
    input.date = QDate::currentDate();
    ReportScreen::preview(m_state, kind().solidContentReport(), input, this);
}

void SolidContentScreen::exitScreen()
{
    TableOpening::closing(m_state, *m_tables);
    accept();
}

} // namespace pu::calc::ui
