/*
 * Puts one MixturePanel into a modal window and adds reporting, publishing and leaving. The screen
 * owns what the panel merely refers to: the tables, the cursor, the entry state and the converter.
 * Editing stays within the panel; the report and publish actions read its calculation when they
 * are used, so they get the rows as they stand then. Leaving goes through exitScreen(), which
 * releases the tables before it accepts the dialog.
 */
#include "MixtureScreen.h"

#include "reports/ui/ReportScreen.h"
#include "screens/ButtonRow.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"
#include "store/PublishedCalculation.h"
#include "store/ui/LibraryButtons.h"
#include "store/ui/TableOpening.h"

#include <QDate>
#include <QEvent>
#include <QVBoxLayout>

namespace pu::calc::ui {

using reports::ReportInput;
using reports::ui::ReportScreen;
using screens::ButtonRow;
using screens::RunState;
using screens::ScreenButton;
using store::ScreenTables;
using store::ui::TableOpening;

// `tables` must not be null and must hold both the blends and the single products of this kind's
// product, because the pointers to them are dereferenced for the panel. The panel is made in the
// body, after the members it refers to have been initialised.
MixtureScreen::MixtureScreen(RunState& state, ProductKind kind, std::unique_ptr<ScreenTables> tables, QWidget* parent)
    : ModalScreen(kind.mixtureScreenName(), Frame::Titled, parent),
      m_state(state),
      m_tables(std::move(tables)),
      m_temp(kind),
      m_converter(state.converterFor(*this))
{
    setWindowState(Qt::WindowMaximized);
    const core::Product product = kind.product();
    m_panel = new MixturePanel(state, m_temp, m_entryState,
                               {*m_tables->singleProducts(product), *m_tables->mixtures(product)}, m_converter, this);
    m_report = new ScreenButton("Report", this, ScreenButton::Role::Report);
    m_exit = new ScreenButton("exit", this, ScreenButton::Role::Exit);
    // The lambda runs when something is to be published, not now, so it takes the name and the
    // rows of that moment. It passes savedTotals(), whereas report() uses totals().
    auto* library = new store::ui::LibraryButtons(
        state, m_tables.get(), server::blendKind(product),
        [this] {
            const MixtureCalculation& calculation = m_panel->calculation();
            return store::ui::LibraryButtons::Publishing{
                m_panel->productName(), tr("Please input Product name!"),
                store::PublishedCalculation::of(calculation.rows(), calculation.savedTotals())};
        },
        this);
    connect(m_report, &QPushButton::clicked, this, &MixtureScreen::report);
    connect(m_exit, &QPushButton::clicked, this, &MixtureScreen::exitScreen);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    layout->addWidget(m_panel, 1);
    layout->addLayout(new ButtonRow({m_report, library->publish(), library->library(), m_exit}));
    resize(1000, 680);
    retranslate();
}

// The panel and the cursor go before the tables they read.
MixtureScreen::~MixtureScreen() { delete m_panel; }

// Covers the title and this screen's own two buttons; the panel handles the language change in its
// own changeEvent().
void MixtureScreen::retranslate()
{
    setWindowTitle(m_temp.kind().mixtureCaption());
    m_report->setText(tr("Report"));
    m_exit->setText(tr("Exit"));
}

void MixtureScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ModalScreen::changeEvent(event);
}

void MixtureScreen::showEvent(QShowEvent* event)
{
    ModalScreen::showEvent(event);
    // After the base class has handled the event, so that the active entry box has the last word
    // on the focus whenever the screen is shown.
    m_panel->nowfocus();
}

// The answer depends on the run state's quitsw alone; whether the mixture was saved plays no part.
bool MixtureScreen::mayCloseNow() const { return m_state.quitsw; }

// Builds the report's input from the current mixture, saved or not. Rows and totals go into
// `input`, and the date is that of the button press.
void MixtureScreen::report()
{
    const MixtureCalculation& calculation = m_panel->calculation();
    ReportInput input;
    input.proname = m_panel->productName();
    input.componentRows = calculation.rows();
    input.totals = calculation.totals();
    // How the equivalent weight's total shows: a number, blank or "INF".
    const ProductKind& kind = calculation.kind();
    // modeCount() used as a mode number picks the equivalent weight's field. Its kind is read from
    // the totals just put into `input`, so the figure and the way it is shown come from the same
    // state.
    input.values.equivalentWeightShown = input.totals.of(kind.field(kind.modeCount())).kind;
    input.date = QDate::currentDate();
    ReportScreen::preview(m_state, kind.mixtureReport(), input, this);
}

// Exit releases the tables as every screen does; a blend screen holds them shared, so nothing is
// compacted.
void MixtureScreen::exitScreen()
{
    // Must come before accept(), which ends the dialog and lets its caller destroy the screen
    // together with m_tables.
    TableOpening::closing(m_state, *m_tables);
    accept();
}

} // namespace pu::calc::ui
