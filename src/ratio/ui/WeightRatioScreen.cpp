#include "WeightRatioScreen.h"

#include "RatioBox.h"
#include "RatioReports.h"
#include "ResultRows.h"

#include "ratio/SuggestedThinner.h"
#include "reports/ui/ReportScreen.h"
#include "screens/MessageDialog.h"
#include "screens/Named.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"

#include <QLabel>

namespace pu::ratio::ui {

using core::Figure;
using core::Product;
using screens::MessageDialog;
using screens::named;
using screens::RunState;
using screens::ScreenButton;

namespace {
const QString kMask = QStringLiteral("99,999.9999");
} // namespace

Outcome WeightRatioScreen::run(RunState& state, const HandOver& handOver, QWidget* parent)
{
    WeightRatioScreen screen(state, handOver, parent);
    state.prompter().exec(screen);
    return screen.outcome();
}

WeightRatioScreen::WeightRatioScreen(RunState& state, const HandOver& handOver, QWidget* parent)
    : ModalScreen(QStringLiteral("mix_report"), Frame::Titled, parent),
      m_state(state),
      m_handOver(handOver),
      m_opening(WeightRatio::open(handOver))
{
    setWindowTitle(tr("Calculate"));

    auto* originalLabel = named<QLabel>("Label1", this);
    originalLabel->setText(tr("Original ratio"));
    auto* newLabel = named<QLabel>("Label2", this);
    newLabel->setText(tr("New ratio"));
    auto* thinnerLabel = named<QLabel>("Label3", this);
    thinnerLabel->setText(tr("Suggested thinner"));
    using Zero = RatioBox::Zero;
    using Use = RatioBox::Use;
    m_ev = new RatioBox(state, "ev", kMask, Zero::Blank, Use::Display, this);
    m_newer = new RatioBox(state, "newer", kMask, Zero::Blank, Use::Entry, this);
    m_nvalue = new RatioBox(state, "nvalue", kMask, Zero::Blank, Use::Display, this);
    auto* r1 = new ScreenButton("R1", this, ScreenButton::Role::Report, tr("Report"));
    m_r2 = new ScreenButton("R2", this, ScreenButton::Role::SecondReport, tr("Report"));
    auto* exitButton = new ScreenButton("Command2", this, ScreenButton::Role::Exit, tr("Exit"));

    new ResultRows({{{originalLabel, m_ev, r1}, {newLabel, m_newer, m_r2}, {thinnerLabel, m_nvalue}}}, {exitButton},
                   this);

    if (m_opening.originalRatio)
        m_ev->showFigure(*m_opening.originalRatio);
    else
        m_ev->showNothing();
    m_newer->showFigure(Figure());
    m_newer->setEnabled(m_opening.originalRatio.has_value());
    m_nvalue->showFigure(Figure());
    m_r2->setEnabled(false);

    connect(m_newer, &RatioBox::left, this, &WeightRatioScreen::enterNewRatio);
    connect(r1, &QPushButton::clicked, this, &WeightRatioScreen::originalReport);
    connect(m_r2, &QPushButton::clicked, this, &WeightRatioScreen::newRatioReport);
    connect(exitButton, &QPushButton::clicked, this, &WeightRatioScreen::exit);
    if (m_newer->isEnabled())
        m_newer->setFocus();
}

Figure WeightRatioScreen::ev() const { return m_opening.originalRatio.value_or(Figure()); }

void WeightRatioScreen::enterNewRatio()
{
    const NewRatioEntry entry = WeightRatio::enterNewRatio(m_opening, m_handOver, m_newer->figure());
    m_nvalue->showFigure(entry.thinner->quantity);
    m_r2->setEnabled(entry.reportEnabled);
}

bool WeightRatioScreen::takeNewer()
{
    if (!m_newer->edited())
        return true;
    if (!m_newer->take())
        return false;
    enterNewRatio();
    return true;
}

void WeightRatioScreen::originalReport()
{
    if (!takeNewer())
        return;
    preview(WeightRatio::originalReport(m_handOver));
}

void WeightRatioScreen::newRatioReport()
{
    if (!takeNewer() || !m_r2->isEnabled())
        return;
    preview(WeightRatio::newRatioReport(m_handOver, m_newer->figure(), ev(), m_nvalue->figure()));
}

void WeightRatioScreen::preview(const RatioReportFeed& feed)
{
    m_lastReport = RatioReports::input(feed);
    reports::ui::ReportScreen::preview(m_state, reports::ReportKind::WeightRatio, *m_lastReport, this);
}

void WeightRatioScreen::exit()
{
    if (!takeNewer())
        return;
    const Figure& newer = m_newer->figure();
    NavigationState now;
    now.computable = m_handOver.computable();
    now.originalRatio = !ev().isZero();
    now.newRatio = newer > Figure();
    const Move move = Navigation::move(Screen::WeightRatio, Action::Exit, now);
    m_outcome = Outcome{move.to, std::nullopt};
    if (move.askToSaveThinner
        && MessageDialog::confirm(m_state, tr("Save Suggested thinner?"), QStringLiteral("Note"), this)) {
        m_outcome.thinner = Thinner{newer > ev() ? Product::Resin : Product::CuringAgent, m_nvalue->figure()};
    }
    accept();
}

} // namespace pu::ratio::ui
