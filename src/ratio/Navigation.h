#pragma once

#include "SuggestedThinner.h"

#include <optional>

namespace pu::ratio {

// The screens of the ratio results, stacked modally above the workspace:
//   workspace -> chooser -> weight-ratio screen
//   workspace -> chooser -> specific-gravity screen -> volume-ratio screen
enum class Screen { Workspace, Chooser, WeightRatio, SpecificGravity, VolumeRatio };

// What the user does on a screen: Next (the chooser's Report/Next, the specific-gravity
// screen's Next), Exit, Readjust SG (the volume-ratio screen).
enum class Action { Next, Exit, ReadjustSg };

// What the screen knows when the user acts; each screen fills the fields it has.
struct NavigationState
{
    bool volumeChosen = false;   // chooser: "Volume Ratio" is chosen
    bool gravitiesGiven = false; // specific-gravity screen: all four gravities are given
    bool computable = true;      // result screens: not the not-computable case
    bool originalRatio = false;  // result screens: the original ratio (ev, original) is not 0
    bool newRatio = false;       // result screens: a new ratio above 0 is entered
};

// Where an action leads.
struct Move
{
    enum class Kind {
        Open,  // `to` opens above the screen
        Stay,  // the screen stays as it is
        Close, // the screen closes; `to` is where the user lands, every screen between closes too
    };
    Kind kind = Kind::Stay;
    Screen to = Screen::Workspace;
    // Before closing, the user is asked "Save Suggested thinner?"; whatever the answer,
    // the move stands.
    bool askToSaveThinner = false;

    bool operator==(const Move&) const = default;
};

// What a closed screen tells the screen that opened it: where the user lands, and the
// suggested thinner to keep in the workspace when the user said so. A screen that receives
// an outcome whose `to` is not itself closes as well and passes the outcome on; the
// workspace keeps the thinner on its side's page and works out its totals again.
struct Outcome
{
    Screen to = Screen::Workspace;
    std::optional<Thinner> thinner;

    bool closes(Screen screen) const { return to != screen; }
    bool operator==(const Outcome&) const = default;
};

class Navigation
{
public:
    // The one table of the ratio screens' moves. An action a screen does not have leaves it
    // as it is.
    static Move move(Screen from, Action action, const NavigationState& state);
};

} // namespace pu::ratio
