/*
 * Runs the volume-ratio step as a modal screen and returns where the user goes next. Construction
 * works out m_opening from the hand-over and the gravities, and the overrides pass that same
 * opening to VolumeRatio and MixingSheet, so the new ratio, the reports and the mixing sheet all
 * start from one original ratio. The overrides plug into RatioResultScreen; m_calls supplies the
 * server side and also answers whether the connection was lost.
 */
#include "VolumeRatioScreen.h"

#include "ServerCalls.h"

#include "screens/RunState.h"
#include "screens/ScreenButton.h"

namespace pu::ratio::ui {

using core::Figure;
using screens::RunState;
using screens::ScreenButton;

// The screen lives on the stack for the length of exec(), so its outcome is read before it goes,
// and the server calls it holds by reference stay valid throughout.
Outcome VolumeRatioScreen::run(RunState& state, const HandOver& handOver, const Gravities& gravities,
                               ServerCalls& calls, QWidget* parent)
{
    VolumeRatioScreen screen(state, handOver, gravities, calls, parent);
    state.prompter().exec(screen);
    return screen.outcome();
}

VolumeRatioScreen::VolumeRatioScreen(RunState& state, const HandOver& handOver, const Gravities& gravities,
                                     ServerCalls& calls, QWidget* parent)
    : RatioResultScreen(state, handOver,
                        Form{QStringLiteral("mix_3"),
                             Frame::Untitled,
                             tr("Volume Ratio"),
                             Screen::VolumeRatio,
                             Screen::SpecificGravity,
                             reports::ReportKind::VolumeRatio,
                             QStringLiteral("999.9999"),
                             RatioBox::Zero::Shown,
                             {{{"Label9", tr("Original Volume Ratio"), "original"},
                               {"Label1", tr("New Volume Ratio"), "New"},
                               {"Label2", tr("Suggested thinner"), "suggest"}}},
                             "Report2",
                             true,
                             MixingSheet::Basis::Volume},
                        parent),
      m_gravities(gravities),
      m_calls(calls),
      m_opening(VolumeRatio::open(handOver, gravities))
{
    auto* rs = new ScreenButton("rs", this, ScreenButton::Role::Adjust, tr("Readjust SG"));
    rs->setEnabled(m_opening.originalRatio.has_value());
    connect(rs, &QPushButton::clicked, this, &VolumeRatioScreen::readjust);
    // open() has to wait for this body: while the base constructor runs, m_opening is not yet
    // built.
    open(m_opening.originalRatio, {rs});
}

std::optional<NewRatioEntry> VolumeRatioScreen::enterNewRatio(const Figure& wanted)
{
    return VolumeRatio::enterNewRatio(m_opening, m_gravities, wanted, m_calls.mixcc());
}

std::optional<RatioReportFeed> VolumeRatioScreen::originalReport()
{
    return VolumeRatio::originalReport(m_handOver, m_opening, m_gravities, m_calls.pper());
}

RatioReportFeed VolumeRatioScreen::newRatioReport(const Figure& wanted, const Figure& thinner)
{
    return VolumeRatio::newRatioReport(m_handOver, m_opening, m_gravities, wanted, thinner);
}

MixingSheet::Result VolumeRatioScreen::mixingSheet(const Figure& batch, const Figure& wanted) const
{
    return MixingSheet::forVolumeRatio(m_handOver, m_opening, m_gravities, batch, wanted);
}

bool VolumeRatioScreen::connectionLost() const { return m_calls.lost(); }

void VolumeRatioScreen::readjust()
{
    // A false from takeNewRatio() ends the readjustment before any move is looked up.
    if (!takeNewRatio())
        return;
    NavigationState now;
    now.computable = m_handOver.computable();
    const Move move = Navigation::move(Screen::VolumeRatio, Action::ReadjustSg, now);
    // A move of another kind leaves this screen open; on Close the outcome carries no thinner.
    if (move.kind == Move::Kind::Close)
        closeWith(Outcome{move.to, std::nullopt});
}

} // namespace pu::ratio::ui
