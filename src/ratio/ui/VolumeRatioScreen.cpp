#include "VolumeRatioScreen.h"

#include "RatioBox.h"
#include "RatioReports.h"
#include "ResultRows.h"
#include "ServerCalls.h"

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
const QString kMask = QStringLiteral("999.9999");
} // namespace

Outcome VolumeRatioScreen::run(RunState& state, const HandOver& handOver, const Gravities& gravities,
                               ServerCalls& calls, QWidget* parent)
{
    VolumeRatioScreen screen(state, handOver, gravities, calls, parent);
    state.prompter().exec(screen);
    return screen.outcome();
}

VolumeRatioScreen::VolumeRatioScreen(RunState& state, const HandOver& handOver, const Gravities& gravities,
                                     ServerCalls& calls, QWidget* parent)
    : ModalScreen(QStringLiteral("mix_3"), Frame::Untitled, parent),
      m_state(state),
      m_handOver(handOver),
      m_gravities(gravities),
      m_calls(calls),
      m_opening(VolumeRatio::open(handOver, gravities))
{
    setWindowTitle(tr("Volume Ratio"));

    auto* originalLabel = named<QLabel>("Label9", this);
    originalLabel->setText(tr("Original Volume Ratio"));
    auto* newLabel = named<QLabel>("Label1", this);
    newLabel->setText(tr("New Volume Ratio"));
    auto* suggestLabel = named<QLabel>("Label2", this);
    suggestLabel->setText(tr("Suggested thinner"));
    using Zero = RatioBox::Zero;
    using Use = RatioBox::Use;
    m_original = new RatioBox(state, "original", kMask, Zero::Shown, Use::Display, this);
    m_new = new RatioBox(state, "New", kMask, Zero::Shown, Use::Entry, this);
    m_suggest = new RatioBox(state, "suggest", kMask, Zero::Shown, Use::Display, this);
    auto* r1 = new ScreenButton("R1", this, ScreenButton::Role::Report, tr("Report"));
    m_report2 = new ScreenButton("Report2", this, ScreenButton::Role::SecondReport, tr("Report"));
    auto* rs = new ScreenButton("rs", this, ScreenButton::Role::Adjust, tr("Readjust SG"));
    auto* exitButton = new ScreenButton("Command2", this, ScreenButton::Role::Exit, tr("Exit"));

    new ResultRows({{{originalLabel, m_original, r1}, {newLabel, m_new, m_report2}, {suggestLabel, m_suggest}}},
                   {rs, exitButton}, this);

    if (m_opening.originalRatio) {
        m_original->showFigure(*m_opening.originalRatio);
        m_new->showFigure(Figure());
        m_suggest->showFigure(Figure());
    } else {
        m_original->showNothing();
        m_new->showNothing();
        m_suggest->showNothing();
        m_new->setEnabled(false);
        rs->setEnabled(false);
    }
    m_report2->setEnabled(false);

    connect(m_new, &RatioBox::left, this, &VolumeRatioScreen::enterNewRatio);
    connect(r1, &QPushButton::clicked, this, &VolumeRatioScreen::originalReport);
    connect(m_report2, &QPushButton::clicked, this, &VolumeRatioScreen::newRatioReport);
    connect(rs, &QPushButton::clicked, this, &VolumeRatioScreen::readjust);
    connect(exitButton, &QPushButton::clicked, this, &VolumeRatioScreen::exit);
    if (m_new->isEnabled())
        m_new->setFocus();
}

void VolumeRatioScreen::enterNewRatio()
{
    const std::optional<NewRatioEntry> entry
        = VolumeRatio::enterNewRatio(m_opening, m_gravities, m_new->figure(), m_calls.mixcc());
    if (!entry) {
        if (m_calls.lost())
            lost();
        return;
    }
    if (entry->thinner)
        m_suggest->showFigure(entry->thinner->quantity);
    m_report2->setEnabled(entry->reportEnabled);
}

bool VolumeRatioScreen::takeNew()
{
    // After the connection is lost the screen is closing: a click that was under way does nothing.
    if (m_calls.lost())
        return false;
    if (!m_new->edited())
        return true;
    if (!m_new->take())
        return false;
    enterNewRatio();
    return !m_calls.lost();
}

void VolumeRatioScreen::originalReport()
{
    if (!takeNew())
        return;
    const std::optional<RatioReportFeed> feed
        = VolumeRatio::originalReport(m_handOver, m_opening, m_gravities, m_calls.pper());
    if (!feed) {
        if (m_calls.lost())
            lost();
        return;
    }
    preview(*feed);
}

void VolumeRatioScreen::newRatioReport()
{
    if (!takeNew() || !m_report2->isEnabled())
        return;
    // The report shows the thinner as the box does: one the box cannot show is no figure to print.
    if (!m_suggest->fits()) {
        m_state.prompter().message(QStringLiteral("NOTE"), tr("The suggested thinner is too large to be shown."));
        return;
    }
    preview(VolumeRatio::newRatioReport(m_handOver, m_opening, m_gravities, m_new->figure(), m_suggest->figure()));
}

void VolumeRatioScreen::preview(const RatioReportFeed& feed)
{
    m_lastReport = RatioReports::input(feed);
    reports::ui::ReportScreen::preview(m_state, reports::ReportKind::VolumeRatio, *m_lastReport, this);
}

void VolumeRatioScreen::readjust()
{
    if (!takeNew())
        return;
    NavigationState now;
    now.computable = m_handOver.computable();
    const Move move = Navigation::move(Screen::VolumeRatio, Action::ReadjustSg, now);
    if (move.kind != Move::Kind::Close)
        return;
    m_outcome = Outcome{move.to, std::nullopt};
    accept();
}

void VolumeRatioScreen::exit()
{
    if (!takeNew())
        return;
    const Figure& newRatio = m_new->figure();
    NavigationState now;
    now.computable = m_handOver.computable();
    now.originalRatio = !original().isZero();
    now.newRatio = newRatio > Figure();
    const Move move = Navigation::move(Screen::VolumeRatio, Action::Exit, now);
    m_outcome = Outcome{move.to, std::nullopt};
    if (move.askToSaveThinner
        && MessageDialog::confirm(m_state, tr("Save Suggested thinner?"), QStringLiteral("Note"), this)) {
        // Kept as shown: a thinner the box shows as asterisks is not kept.
        if (m_suggest->fits())
            m_outcome.thinner
                = Thinner{newRatio > original() ? Product::Resin : Product::CuringAgent, m_suggest->figure()};
        else
            m_state.prompter().message(QStringLiteral("NOTE"),
                                       tr("The suggested thinner is too large to be kept in the blend."));
    }
    accept();
}

// The connection-lost rule has told the user and ended the run: this screen and every one
// behind it close, back to the workspace, which closes too.
void VolumeRatioScreen::lost()
{
    m_outcome = Outcome{Screen::Workspace, std::nullopt};
    accept();
}

} // namespace pu::ratio::ui
