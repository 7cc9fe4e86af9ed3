/*
 * Runs a sequence of steps on the model and on a real screen in lockstep and reports the first
 * place where the two disagree. run() compares the opening state, every step, a closing save and
 * finally the stored table. When a sequence fails, shrink() calls run() again and again, through
 * fails(), on shorter candidates. Both work in the one folder of the run state, so checks must not
 * overlap.
 */
#include "SequenceCheck.h"

#include "ScreenPlayer.h"
#include "StepGenerator.h"

#include "ScriptedPrompter.h"
#include "screens/RunState.h"

namespace entrymodel {

namespace {

// The lines of `expected` and `got` that differ.
QString difference(const QStringList& expected, const QStringList& got)
{
    // Lines are paired by index, so one extra line near the top makes those after it differ too.
    // The shorter list is padded: two lines against three report "(nothing)" as the third expected
    // one. An empty result means equal.
    QStringList out;
    for (qsizetype i = 0; i < std::max(expected.size(), got.size()); ++i) {
        const QString e = expected.value(i, QStringLiteral("(nothing)"));
        const QString g = got.value(i, QStringLiteral("(nothing)"));
        if (e != g)
            out << QStringLiteral("    expected %1\n         got %2").arg(e, g);
    }
    return out.join(u'\n');
}

} // namespace

SequenceCheck::SequenceCheck(pu::screens::RunState& state, ScriptedPrompter& prompter)
    : m_state(state), m_prompter(prompter)
{ }

QString SequenceCheck::screenName(Screen screen)
{
    switch (screen) {
    case Screen::PuOh: return QStringLiteral("pu_oh");
    case Screen::Oh: return QStringLiteral("oh");
    case Screen::Page2: break;
    }
    return QStringLiteral("page2");
}

std::optional<Screen> SequenceCheck::screenNamed(const QString& name)
{
    for (Screen s : {Screen::PuOh, Screen::Oh, Screen::Page2}) {
        if (screenName(s) == name)
            return s;
    }
    return std::nullopt;
}

QString SequenceCheck::tableRow(Screen screen, const Sequence& steps)
{
    // Both texts go into one arg() call, which fills the markers in a single pass, so a "%1"
    // inside the steps would not be replaced.
    return QStringLiteral("QTest::newRow(\"%1: ...\") << \"%1\" << \"%2\";")
        .arg(screenName(screen), sequenceText(steps));
}

// The name box and Save are out of reach on tab 3. ER first gets a plain 1, replacing leftovers
// such as "abc", and then the page is brought back.
Sequence SequenceCheck::epilogue(const EntryModel& model)
{
    Sequence out;
    if (model.tab() == 3)
        out << UserStep{QStringLiteral("er"), {QStringLiteral("1")}}
            << UserStep{QStringLiteral("tab"), {QStringLiteral("page")}};
    out << UserStep{QStringLiteral("name"), {}} << UserStep{QStringLiteral("save"), {}};
    return out;
}

void SequenceCheck::removeTables()
{
    QDir folder = m_state.workFolder();
    for (const QString& file : folder.entryList({QStringLiteral("t0*")}, QDir::Files))
        folder.remove(file);
}

std::optional<QString> SequenceCheck::run(Screen screen, const Sequence& steps)
{
    // A run that returns early at a difference leaves its tables behind, so each run also clears
    // them at the start.
    removeTables();
    m_prompter.clear();
    EntryModel model(screen);
    ScreenPlayer player(screen, m_state, m_prompter);
    if (!player.ready())
        return QStringLiteral("the screen did not open");
    std::optional<QString> found;
    // Messages are checked before the view, since a dialog that differs often explains the boxes
    // that differ after it.
    const auto compare = [&](const QString& when) {
        QString diff = difference(model.shown(), player.shown());
        if (!diff.isEmpty()) {
            found = QStringLiteral("%1, the messages and dialogs:\n%2").arg(when, diff);
            return false;
        }
        diff = difference(model.view(), player.view());
        if (!diff.isEmpty())
            found = QStringLiteral("%1:\n%2").arg(when, diff);
        return diff.isEmpty();
    };
    if (!compare(QStringLiteral("on opening")))
        return found;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        model.apply(steps[i]);
        player.play(steps[i]);
        if (!compare(QStringLiteral("after step %1 (%2)").arg(i + 1).arg(steps[i].text())))
            return found;
    }
    for (const UserStep& s : epilogue(model)) {
        model.apply(s);
        player.play(s);
        if (!compare(QStringLiteral("after the closing step (%1)").arg(s.text())))
            return found;
    }
    // The screen holds its tables while open; closing it first frees them for the read and the
    // removal below.
    player.close();
    const QString diff = difference(model.table(), ScreenPlayer::table(screen, m_state.workFolder()));
    removeTables();
    if (!diff.isEmpty())
        return QStringLiteral("in the table after the sequence:\n%1").arg(diff);
    return std::nullopt;
}

// The steps are tried on the model first, which needs no window. Dropping an "add" may leave a
// later "delete" without its row; such a candidate counts as not failing and is rejected.
bool SequenceCheck::fails(Screen screen, const Sequence& steps)
{
    EntryModel model(screen);
    for (const UserStep& s : steps) {
        if (!StepGenerator::offered(model, s))
            return false;
        model.apply(s);
    }
    return run(screen, steps).has_value();
}

// The sequence passed in must already fail, as it is returned unchanged when nothing can be
// dropped.
Sequence SequenceCheck::shrink(Screen screen, Sequence failing)
{
    // Chunks of the sequence dropped while it still fails, halving the chunks down to single steps.
    qsizetype parts = 2;
    while (failing.size() >= 2) {
        // Rounded up, so the chunks cover the whole sequence: 10 steps in 4 parts give chunks of
        // 3, 3, 3 and 1. A chunk is always shorter than the sequence, so no candidate is empty.
        const qsizetype chunk = (failing.size() + parts - 1) / parts;
        bool dropped = false;
        for (qsizetype start = 0; start < failing.size(); start += chunk) {
            Sequence candidate = failing;
            candidate.remove(start, std::min(chunk, failing.size() - start));
            if (fails(screen, candidate)) {
                failing = candidate;
                // One part fewer keeps the chunk size about the same: 7 steps left in 3 parts are
                // again chunks of 3.
                parts = std::max<qsizetype>(parts - 1, 2);
                dropped = true;
                break;
            }
        }
        if (dropped)
            continue;
        // No single step can be dropped any more, so the search is finished.
        if (chunk == 1)
            break;
        parts = std::min(parts * 2, failing.size());
    }
    return failing;
}

} // namespace entrymodel
