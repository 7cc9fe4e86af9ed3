/*
 * Works out where an action on a ratio screen leads, as a pure function of the screen, the action
 * and the state. It opens and closes nothing itself: the caller carries out the returned Move.
 */
#include "Navigation.h"

namespace pu::ratio {

namespace {
Move open(Screen to) { return {Move::Kind::Open, to, false}; }
Move back(Screen to, bool ask = false) { return {Move::Kind::Close, to, ask}; }
} // namespace

Move Navigation::move(Screen from, Action action, const NavigationState& s)
{
    const Move stay{Move::Kind::Stay, from, false};
    switch (from) {
    case Screen::Workspace: return stay;
    case Screen::Chooser:
        if (action == Action::Next)
            return open(s.volumeChosen ? Screen::SpecificGravity : Screen::WeightRatio);
        return action == Action::Exit ? back(Screen::Workspace) : stay;
    case Screen::WeightRatio:
        if (action != Action::Exit)
            return stay;
        // No ratio to thin (not computable, or ev 0) or no new ratio: back to the chooser.
        if (!s.computable || !s.originalRatio || !s.newRatio)
            return back(Screen::Chooser);
        // Reached only with a computable mixture and both ratios present, so there is a thinner to
        // ask about.
        return back(Screen::Workspace, true);
    case Screen::SpecificGravity:
        if (action == Action::Next)
            return s.gravitiesGiven ? open(Screen::VolumeRatio) : stay;
        return action == Action::Exit ? back(Screen::Chooser) : stay;
    case Screen::VolumeRatio:
        if (action == Action::ReadjustSg)
            return s.computable ? back(Screen::SpecificGravity) : stay;
        if (action != Action::Exit)
            return stay;
        // Tested before the original ratio: without a new ratio Exit lands in the workspace even
        // if the original is 0, and only a new ratio without an original leads back to the
        // gravities.
        if (!s.computable || !s.newRatio)
            return back(Screen::Workspace);
        if (!s.originalRatio)
            return back(Screen::SpecificGravity);
        return back(Screen::Workspace, true);
    }
    return stay;
}

} // namespace pu::ratio
