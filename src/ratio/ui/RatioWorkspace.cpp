/*
 * Runs a modal screen with two blend pages and one ratio figure, all read through the same few
 * helpers. Both mixture panels edit their own row cursor, and each change of rows comes back
 * through enableCalculate(). current() takes a snapshot of blends, names and ER for publishing,
 * for the unsaved copy and for the baseline, while restore() puts such a snapshot back into the
 * pages. save() and calculate() first pass erReadable(). calculate() gathers input(), lets the
 * results function run, and may write a suggested thinner back through keep().
 */
#include "RatioWorkspace.h"

#include "ErBox.h"
#include "UnsavedWorkspace.h"

#include "calc/ui/MixturePanel.h"
#include "ratio/SuggestedThinner.h"
#include "screens/ButtonRow.h"
#include "screens/Named.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"
#include "store/PublishedCalculation.h"
#include "store/ui/LibraryButtons.h"
#include "store/ui/LoadSteps.h"
#include "store/ui/SaveSteps.h"
#include "store/ui/TableOpening.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace pu::ratio::ui {

using calc::MixtureCursor;
using calc::ProductKind;
using calc::ui::MixturePanel;
using core::FigureField;
using core::GridColumns;
using core::Product;
using screens::ButtonRow;
using screens::named;
using screens::RunState;
using screens::ScreenButton;
using store::LocalTable;
using store::SavedWorkspace;
using store::ui::LoadSteps;
using store::ui::SaveSteps;
using store::ui::TableOpening;

// `tables` must not be null, as the initialisers dereference it. Members are initialised in the
// order the header declares them, so m_tables has to stay declared before m_workspaces, which is a
// reference into it.
RatioWorkspace::RatioWorkspace(RunState& state, std::unique_ptr<store::ScreenTables> tables, Results results,
                               QWidget* parent)
    : ModalScreen(QStringLiteral("mix"), Frame::Titled, parent),
      m_state(state),
      m_tables(std::move(tables)),
      m_workspaces(*m_tables->workspaces()),
      m_results(std::move(results)),
      m_paintRows(ProductKind::resin(), GridColumns::MixtureGrid::WorkspacePage),
      m_curingAgentRows(ProductKind::curingAgent(), GridColumns::MixtureGrid::WorkspacePage),
      m_converter(state.converterFor(*this)),
      m_unsaved(std::make_unique<UnsavedWorkspace>(state.workFolder()))
{
    setWindowState(Qt::WindowMaximized);
    m_pages = named<QTabWidget>("p", this);
    // Each page gets its own cursor and its own pair of tables, but both get the same entry state
    // and converter. These are members of the screen, so they outlive the pages, which the
    // destructor deletes first.
    m_page1 = new MixturePanel(state, m_paintRows, m_entryState,
                               {*m_tables->singleProducts(Product::Resin), *m_tables->mixtures(Product::Resin)},
                               m_converter, m_pages);
    m_page1->setObjectName(QStringLiteral("page1"));
    m_page2
        = new MixturePanel(state, m_curingAgentRows, m_entryState,
                           {*m_tables->singleProducts(Product::CuringAgent), *m_tables->mixtures(Product::CuringAgent)},
                           m_converter, m_pages);
    m_page2->setObjectName(QStringLiteral("page2"));
    m_page3 = named<QWidget>("page3", m_pages);
    m_erLabel = new QLabel(QStringLiteral("ER"), m_page3);
    m_er = new ErBox(state, m_page3);
    // The caption repeats the box's tip, so hovering over either one shows it.
    m_erLabel->setToolTip(m_er->toolTip());
    m_savenameLabel = new QLabel(this);
    m_savename = named<QLineEdit>("savename", this);
    // The limit holds for setText() too: a longer name coming in through restore() is cut to 30
    // characters.
    m_savename->setMaxLength(30);
    m_load = new ScreenButton("Command4", this, ScreenButton::Role::LoadWhole);
    m_save = new ScreenButton("Command2", this, ScreenButton::Role::SaveWhole);
    m_calculate = new ScreenButton("Report", this, ScreenButton::Role::Calculate);
    m_calculate->setEnabled(false);
    m_exit = new ScreenButton("exit", this, ScreenButton::Role::Exit);
    // The function captures the screen, not its values: the name and the blends are read when it
    // is called, so what is published is what the boxes show at that time.
    m_library = new store::ui::LibraryButtons(
        m_state, m_tables.get(), server::LibraryKind::Workspace,
        [this] {
            return store::ui::LibraryButtons::Publishing{m_savename->text(), tr("Please input Save Name!"),
                                                         store::PublishedCalculation::of(current())};
        },
        this);

    // Both pages get the same wiring. Clear is caught at pressed, which Qt emits before clicked.
    for (MixturePanel* page : {m_page1, m_page2}) {
        connect(page, &MixturePanel::rowsChanged, this, &RatioWorkspace::enableCalculate);
        // A page's Clear throws its rows away: what stood before is remembered first.
        connect(page->findChild<QPushButton*>(QStringLiteral("clear")), &QPushButton::pressed, this,
                [this] { m_unsaved->remember(m_savename->text(), current()); });
    }
    // Once open, the workspace offers back what was left unsaved last time.
    QTimer::singleShot(0, this, [this] {
        // The zero timer fires from the event loop, after the constructor has returned, and having
        // the screen as its context drops the call if the screen is destroyed first. Unlike
        // load(), no baseline is set here, so what is restored still counts as unsaved.
        if (std::optional<UnsavedWorkspace::Kept> kept = m_unsaved->offer(m_state, this))
            restore(std::move(kept->workspace), kept->savename);
    });
    // Adding the first tab in layOut() already emits currentChanged, so nowfocus() can run from
    // there. The pages and the ER box must exist before that.
    connect(m_pages, &QTabWidget::currentChanged, this, &RatioWorkspace::nowfocus);
    connect(m_load, &QPushButton::clicked, this, &RatioWorkspace::load);
    connect(m_save, &QPushButton::clicked, this, &RatioWorkspace::save);
    connect(m_calculate, &QPushButton::clicked, this, &RatioWorkspace::calculate);
    connect(m_exit, &QPushButton::clicked, this, &RatioWorkspace::exitScreen);
    layOut();
    retranslate();
    m_calculate->setEnabled(false); // opening does not call checkcalcuate
}

// The pages and their cursors go before the tables they read.
RatioWorkspace::~RatioWorkspace() { delete m_pages; }

// The order of the tabs is a rule: retranslate() sets their captions by the indexes 0, 1 and 2.
// addTab() also makes the pages children of the tab widget, so deleting m_pages deletes them all.
void RatioWorkspace::layOut()
{
    m_pages->addTab(m_page1, QString());
    m_pages->addTab(m_page2, QString());
    m_pages->addTab(m_page3, QString());
    auto* ratio = new QGridLayout(m_page3);
    ratio->addWidget(m_erLabel, 0, 0);
    ratio->addWidget(m_er, 0, 1);
    // Column 2 and row 1 hold nothing; they take the spare room and keep the caption and the box
    // in the top left corner.
    ratio->setColumnStretch(2, 1);
    ratio->setRowStretch(1, 1);
    m_er->setMinimumWidth(160);

    auto* name = new QGridLayout;
    name->addWidget(m_savenameLabel, 0, 0);
    name->addWidget(m_savename, 0, 1);
    name->setColumnStretch(2, 1);
    m_savename->setMinimumWidth(280);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    // Only the pages have a stretch factor, so they get the extra height when the window grows.
    layout->addWidget(m_pages, 1);
    layout->addLayout(name);
    layout->addLayout(new ButtonRow({m_load, m_save, m_calculate, m_library->publish(), m_library->library(), m_exit}));
    resize(1100, 720);
}

void RatioWorkspace::retranslate()
{
    setWindowTitle(tr("Ratio of PU paint to PU curing agent"));
    // The English captions of the first and the last tab end in a blank.
    m_pages->setTabText(0, tr("Resin - OH calculation "));
    m_pages->setTabText(1, tr("Curing Agent - NCO calculation"));
    m_pages->setTabText(2, tr("Ratio of paint to curing agent "));
    m_savenameLabel->setText(tr("Save Name:"));
    m_load->setText(tr("Load"));
    m_save->setText(tr("Save"));
    m_calculate->setText(tr("Calculate"));
    m_exit->setText(tr("Exit"));
}

void RatioWorkspace::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed, so the captions change while
    // the screen is open. The base class gets the event in either case.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ModalScreen::changeEvent(event);
}

void RatioWorkspace::showEvent(QShowEvent* event)
{
    ModalScreen::showEvent(event);
    nowfocus();
}

bool RatioWorkspace::mayCloseNow() const { return m_state.quitsw; }

const MixturePanel& RatioWorkspace::page(Product product) const { return pageOf(product); }

// Every product other than Resin leads to the curing agent page. The method is const yet gives a
// page that can be changed, because only the pointer is const here, not the panel it points to.
MixturePanel& RatioWorkspace::pageOf(Product product) const { return product == Product::Resin ? *m_page1 : *m_page2; }

void RatioWorkspace::enableCalculate()
{
    // One blend is enough: with no paint rows and two curing agent rows the button is enabled, and
    // with both empty it is disabled.
    m_calculate->setEnabled(!m_paintRows.rows().empty() || !m_curingAgentRows.rows().empty());
}

void RatioWorkspace::nowfocus()
{
    if (m_pages->currentWidget() == m_page3)
        m_er->setFocus();
    else if (auto* page = qobject_cast<MixturePanel*>(m_pages->currentWidget()))
        page->nowfocus();
}

bool RatioWorkspace::erReadable()
{
    if (m_er->figure())
        return true;
    // The page is switched first, since a box on a hidden tab cannot show the focus it is given.
    m_pages->setCurrentWidget(m_page3);
    m_er->readable();
    return false;
}

void RatioWorkspace::save()
{
    // The ER saved is the figure the box shows, never another.
    if (!erReadable())
        return;
    // The function writes both blends and the ER under the name it is handed. It dereferences the
    // figure without a test of its own and so relies on the erReadable() check above.
    const bool saved = SaveSteps::save(
        m_state, m_savename->text(), tr("Please input Save Name!"), m_workspaces,
        [this](const QString& name) {
            return m_workspaces.replace(name,
                                        SavedWorkspace{m_page1->productName(), m_paintRows.rows(),
                                                       m_page2->productName(), m_curingAgentRows.rows(),
                                                       *m_er->figure()});
        },
        this);
    // A save that went through makes the present state the baseline and drops the unsaved copy.
    // After a refused or failed save both stay as they were, so the work still counts as unsaved.
    if (saved) {
        m_unsaved->setBaseline(current());
        m_unsaved->forget();
    }
}

store::SavedWorkspace RatioWorkspace::current() const
{
    // An unreadable ER becomes a default Figure instead of a message, so a snapshot can be taken
    // at any moment, as when Clear is pressed or on Exit.
    return {m_page1->productName(), m_paintRows.rows(), m_page2->productName(), m_curingAgentRows.rows(),
            m_er->figure().value_or(core::Figure())};
}

// Takes the workspace by value so that the rows can be moved into the pages. The button is set at
// the end, from the rows now in the cursors.
void RatioWorkspace::restore(SavedWorkspace workspace, const QString& savename)
{
    m_savename->setText(savename);
    m_page1->loadMixture(std::move(workspace.resinRows), workspace.resinName);
    m_page2->loadMixture(std::move(workspace.curingAgentRows), workspace.curingAgentName);
    m_er->setValue(workspace.er);
    enableCalculate();
}

void RatioWorkspace::load()
{
    auto loaded = LoadSteps::load(m_state, LocalTable::T05, m_workspaces, this);
    if (!loaded)
        return;
    // The pair holds the save name first and the workspace second. When nothing was loaded, the
    // return above leaves the pages and the baseline untouched.
    restore(std::move(loaded->second), loaded->first);
    // The baseline is read back from the pages, not taken from the loaded record, so a value that
    // the boxes hold differently does not later pass for an edit.
    m_unsaved->setBaseline(current());
}

WorkspaceInput RatioWorkspace::input() const
{
    WorkspaceInput in;
    in.savename = m_savename->text();
    in.paintName = m_page1->productName();
    in.curingAgentName = m_page2->productName();
    in.er = m_er->figure().value_or(core::Figure());
    in.paintRows = m_paintRows.rows();
    in.curingAgentRows = m_curingAgentRows.rows();
    // The totals come from the calculation each panel keeps. The OH figures are taken from the
    // paint side and the NCO figures from the curing agent side; only the quantity is taken from
    // both.
    const core::TotalBoxes& paint = m_page1->calculation().totals();
    const core::TotalBoxes& curingAgent = m_page2->calculation().totals();
    in.paintQuantity = paint.tquantity;
    in.tohvalue = paint.tohvalue;
    in.toh = paint.toh;
    in.tohew = paint.tohew;
    in.curingAgentQuantity = curingAgent.tquantity;
    in.tnco = curingAgent.tnco;
    in.tncoew = curingAgent.tncoew;
    return in;
}

void RatioWorkspace::calculate()
{
    if (!erReadable())
        return;
    // No hand-over is made from an ER that is a number but not above 0, for example 0 itself; the
    // user is told and no results open.
    const std::optional<HandOver> handOver = HandOver::fromWorkspace(input());
    if (!handOver) {
        m_state.prompter().message(QStringLiteral("Note"), tr("Input mistake !  ER  Must be greater than 0"));
        return;
    }
    // The call returns only when the results are done, and the run may have lost its server by
    // then. That is why quitsw is tested before the outcome is used.
    const Outcome outcome = m_results(*handOver, m_converter, this);
    if (m_state.quitsw)
        return; // the server was lost: the workspace is closing
    if (outcome.thinner)
        keep(*outcome.thinner);
}

void RatioWorkspace::keep(const Thinner& thinner)
{
    MixturePanel& page = pageOf(thinner.side);
    const std::vector<core::ComponentRow>& rows
        = thinner.side == Product::Resin ? m_paintRows.rows() : m_curingAgentRows.rows();
    // keptIn() gives a new list of rows or nothing. `rows` refers to the cursor's own list, which
    // stays unchanged until setRows(), so a thinner that is too large leaves the blend as it was.
    std::optional<std::vector<core::ComponentRow>> kept = SuggestedThinner::keptIn(rows, thinner.quantity);
    if (!kept) {
        m_state.prompter().message(QStringLiteral("NOTE"),
                                   tr("The suggested thinner is too large to be kept in the blend."));
        return;
    }
    page.setRows(std::move(*kept));
}

void RatioWorkspace::exitScreen()
{
    // The copy is taken first, while the pages still hold the work and before the tables are
    // closed.
    m_unsaved->remember(m_savename->text(), current());
    TableOpening::closing(m_state, *m_tables);
    accept();
}

} // namespace pu::ratio::ui
