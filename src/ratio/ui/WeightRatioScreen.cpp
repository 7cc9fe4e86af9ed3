#include "WeightRatioScreen.h"

#include "screens/RunState.h"

namespace pu::ratio::ui {

using core::Figure;
using screens::RunState;

Outcome WeightRatioScreen::run(RunState& state, const HandOver& handOver, QWidget* parent)
{
    WeightRatioScreen screen(state, handOver, parent);
    state.prompter().exec(screen);
    return screen.outcome();
}

WeightRatioScreen::WeightRatioScreen(RunState& state, const HandOver& handOver, QWidget* parent)
    : RatioResultScreen(state, handOver,
                        Form{QStringLiteral("mix_report"),
                             Frame::Titled,
                             tr("Calculate"),
                             Screen::WeightRatio,
                             Screen::Chooser,
                             reports::ReportKind::WeightRatio,
                             QStringLiteral("99,999.9999"),
                             RatioBox::Zero::Blank,
                             {{{"Label1", tr("Original ratio"), "ev"},
                               {"Label2", tr("New ratio"), "newer"},
                               {"Label3", tr("Suggested thinner"), "nvalue"}}},
                             "R2",
                             false},
                        parent),
      m_opening(WeightRatio::open(handOver))
{
    open(m_opening.originalRatio);
}

std::optional<NewRatioEntry> WeightRatioScreen::enterNewRatio(const Figure& wanted)
{
    return WeightRatio::enterNewRatio(m_opening, m_handOver, wanted);
}

std::optional<RatioReportFeed> WeightRatioScreen::originalReport() { return WeightRatio::originalReport(m_handOver); }

RatioReportFeed WeightRatioScreen::newRatioReport(const Figure& wanted, const Figure& thinner)
{
    return WeightRatio::newRatioReport(m_handOver, wanted, m_opening.originalRatio.value_or(Figure()), thinner);
}

} // namespace pu::ratio::ui
