/*
 * Shows the weight ratio worked out from the hand-over and lets the user go on to the ER range.
 * WeightRatio::open() yields m_opening once, at construction, and its original ratio decides
 * whether the ER button is enabled. The overrides hand the opening or the hand-over to WeightRatio
 * and MixingSheet for the figures. Unlike the volume screen, this one is given no server calls.
 */
#include "WeightRatioScreen.h"

#include "ErRangeScreen.h"

#include "screens/RunState.h"
#include "screens/ScreenButton.h"

namespace pu::ratio::ui {

using core::Figure;
using screens::RunState;

Outcome WeightRatioScreen::run(RunState& state, const HandOver& handOver, const Gravities& gravities, QWidget* parent)
{
    WeightRatioScreen screen(state, handOver, gravities, parent);
    state.prompter().exec(screen);
    return screen.outcome();
}

// m_gravities refers to the caller's object and is no copy, so that object must outlive the
// screen; run() keeps to this by destroying the screen before it returns.
WeightRatioScreen::WeightRatioScreen(RunState& state, const HandOver& handOver, const Gravities& gravities,
                                     QWidget* parent)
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
                             false,
                             MixingSheet::Basis::Weight},
                        parent),
      m_gravities(gravities),
      m_opening(WeightRatio::open(handOver))
{
    auto* erRange = new screens::ScreenButton("erRange", this, tr("ER range"));
    erRange->setKeys(QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    erRange->setEnabled(m_opening.originalRatio.has_value());
    connect(erRange, &QPushButton::clicked, this, &WeightRatioScreen::showErRange);
    open(m_opening.originalRatio, {erRange});
}

void WeightRatioScreen::showErRange()
{
    // The ER window opens only once takeNewRatio() has returned true; on false the user stays
    // here.
    if (!takeNewRatio())
        return;
    std::optional<Gravities> gravities;
    // One missing gravity is enough to pass none at all: with three of four given, the optional
    // stays empty.
    if (!m_gravities.firstMissing())
        gravities = m_gravities;
    ErRangeScreen::run(m_state, m_handOver, gravities, this);
}

MixingSheet::Result WeightRatioScreen::mixingSheet(const Figure& batch, const Figure& wanted) const
{
    return MixingSheet::forWeightRatio(m_handOver, m_opening, batch, wanted);
}

std::optional<NewRatioEntry> WeightRatioScreen::enterNewRatio(const Figure& wanted)
{
    return WeightRatio::enterNewRatio(m_opening, m_handOver, wanted);
}

std::optional<RatioReportFeed> WeightRatioScreen::originalReport() { return WeightRatio::originalReport(m_handOver); }

RatioReportFeed WeightRatioScreen::newRatioReport(const Figure& wanted, const Figure& thinner)
{
    // Without an original ratio a default Figure goes in, since the value is passed on as a plain
    // Figure and not as an optional.
    return WeightRatio::newRatioReport(m_handOver, wanted, m_opening.originalRatio.value_or(Figure()), thinner);
}

} // namespace pu::ratio::ui
