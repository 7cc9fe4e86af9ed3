/*
 * Plays sequences of user steps on the entry screens and fails with the text that
 * SequenceCheck::run gives when something differs. The random test draws its sequences from a
 * StepGenerator and shortens a failing one before it reports it; the replay test parses its
 * sequences from the table. Both need a ModelRun whose state exists before a SequenceCheck is
 * built on it.
 */
#include "LoggedInRun.h"
#include "QuickPrompter.h"
#include "SequenceCheck.h"
#include "StepGenerator.h"
#include "TestMain.h"

#include <QElapsedTimer>

using namespace entrymodel;

// The entry boxes of pu_oh, oh and the ratio workspace's curing agent page against a reference
// model of their rules, on the embedded calculation server: random user sequences from a fixed
// seed (ENTRY_MODEL_SEQUENCES and ENTRY_MODEL_SEED choose others), and the sequences that once
// failed, replayed by name.
class TestEntryModel : public QObject
{
    Q_OBJECT
private slots:
    void randomSequences_data();
    void randomSequences();
    void replay_data();
    void replay();
};

namespace {

// A run logged in to the embedded server, its dialogs answered by a QuickPrompter.
struct ModelRun
{
    ModelRun() : login(TestBackend::Kind::Embedded)
    {
        // Without a backend the state stays null, which the tests check before they use it.
        if (!login.backend)
            return;
        state = std::make_unique<pu::screens::RunState>(prompter, login.backend->workFolder());
        // The connection moves out of the login's own state, so from here on only this state can
        // talk to the server.
        state->connection = std::move(login.state->connection);
    }

    LoggedInRun login;
    QuickPrompter prompter;
    // Declared last so that it is destroyed first, while the prompter and the backend it was built
    // on still exist.
    std::unique_ptr<pu::screens::RunState> state;
};

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    // A variable that is unset or not a number gives the fallback; a 0 counts as set, so
    // ENTRY_MODEL_SEQUENCES=0 plays nothing.
    return ok ? value : fallback;
}

} // namespace

void TestEntryModel::randomSequences_data()
{
    QTest::addColumn<QString>("screen");
    for (const char* screen : {"pu_oh", "oh", "page2"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

void TestEntryModel::randomSequences()
{
    QFETCH(QString, screen);
    const Screen which = *SequenceCheck::screenNamed(screen);
    ModelRun run;
    QVERIFY(run.state);
    SequenceCheck check(*run.state, run.prompter);
    const int sequences = fromEnvironment("ENTRY_MODEL_SEQUENCES", 100);
    // The screen's number is added so that the screens don't share one random stream. The failure
    // message prints this sum, not ENTRY_MODEL_SEED itself.
    const unsigned seed = unsigned(fromEnvironment("ENTRY_MODEL_SEED", 16)) + unsigned(which);
    StepGenerator generator(seed);
    for (int i = 0; i < sequences; ++i) {
        const Sequence steps = generator.sequence(which, 30);
        const std::optional<QString> failure = check.run(which, steps);
        if (!failure)
            continue;
        const Sequence shortest = check.shrink(which, steps);
        // The shortened sequence is played again for its own message; the first message stands in
        // if it passes this time.
        const QString found = check.run(which, shortest).value_or(*failure);
        QFAIL(qPrintable(QStringLiteral("sequence %1 of seed %2 fails; the shortest failing sequence:\n    %3\n%4")
                             .arg(i)
                             .arg(seed)
                             .arg(SequenceCheck::tableRow(which, shortest), found)));
    }
}

void TestEntryModel::replay_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("steps");
    QTest::newRow("pu_oh: the first digit at a new solid content, committed by a click on the grid")
        << "pu_oh"
        << "add 50; click ohvalue; key 1; key 2; click grid; click oh_per";
    QTest::newRow("pu_oh: Enter holds the next click once, Ctrl+S presses a key too")
        << "pu_oh"
        << "click ohvalue; key 6; enter; ctrl+s; click oh_per";
    QTest::newRow("oh: the totals follow a row's first digit")
        << "oh"
        << "add A 10; click ohvalue; key 1; key 0; click grid; add B 10; click ohvalue; key 2; click quantity";
    QTest::newRow("oh: a quantity of 0 is told at every try to leave")
        << "oh"
        << "add A 10; key 0; click ohvalue; click grid; key 5; click grid";
    QTest::newRow("page2: ER refused, then taken") << "page2"
                                                   << "add A 10; tab er; tab page; er 2; tab page";
    QTest::newRow("page2: a negative quantity shows its sign beside its digits")
        << "page2"
        << "add A 10; key 8; click quantity; key -; key 7; key 4";
}

void TestEntryModel::replay()
{
    QFETCH(QString, screen);
    QFETCH(QString, steps);
    ModelRun run;
    QVERIFY(run.state);
    SequenceCheck check(*run.state, run.prompter);
    const std::optional<QString> failure = check.run(*SequenceCheck::screenNamed(screen), parseSequence(steps));
    // value_or keeps the message readable as an expression when there is no failure to take it
    // from.
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
}

PU_TEST_GUI_MAIN(TestEntryModel)
#include "tst_entrymodel.moc"
