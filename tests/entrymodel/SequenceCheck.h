#pragma once

#include "EntryModel.h"

#include <QDir>

#include <optional>

class ScriptedPrompter;
namespace pu::screens {
class RunState;
} // namespace pu::screens

namespace entrymodel {

// Plays a sequence on a new screen beside the model and compares, after every step, what the
// screen shows and the messages and dialogs it showed; after the sequence (and a last step
// that names the calculation and saves it), what its table holds. The screens' tables live in
// the run's working folder and are removed after each sequence.
class SequenceCheck
{
public:
    SequenceCheck(pu::screens::RunState& state, ScriptedPrompter& prompter);

    // The first difference, told with the step where it showed; nothing when none.
    std::optional<QString> run(Screen screen, const Sequence& steps);
    // The shortest sequence found that still fails, by dropping steps (delta debugging);
    // only sequences the screen offers at every step are tried.
    Sequence shrink(Screen screen, Sequence failing);

    // The steps that end every check: back from ER, the name typed, Save.
    static Sequence epilogue(const EntryModel& model);
    static QString screenName(Screen screen);
    static std::optional<Screen> screenNamed(const QString& name);
    // A failing sequence as a row of the replay table.
    static QString tableRow(Screen screen, const Sequence& steps);

private:
    bool fails(Screen screen, const Sequence& steps);
    void removeTables();

    pu::screens::RunState& m_state;
    ScriptedPrompter& m_prompter;
};

} // namespace entrymodel
