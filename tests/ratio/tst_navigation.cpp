/*
 * Checks the rules that lead from one ratio screen to the next, without opening a window. A table
 * of rows feeds Navigation::move with a screen, an action and a state, and the resulting Move is
 * compared as a whole: stay, open or close, the screen it lands on, and whether a question comes
 * first. A second test hands the landing screen of such a move to Outcome and checks which of the
 * stacked screens it closes. The small builders set just the flags that matter to the screen under
 * test.
 */
#include "ratio/Navigation.h"

#include <QTest>

using namespace pu::ratio;

// The table columns carry these types through Qt's metatype system, in addColumn and again in
// QFETCH.
Q_DECLARE_METATYPE(Screen)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(NavigationState)
Q_DECLARE_METATYPE(Move::Kind)

namespace {

NavigationState chooser(bool volume)
{
    NavigationState s;
    s.volumeChosen = volume;
    return s;
}

NavigationState gravities(bool given)
{
    NavigationState s;
    s.gravitiesGiven = given;
    return s;
}

NavigationState result(bool computable, bool originalRatio, bool newRatio)
{
    // Filled by position, so this depends on the member order of NavigationState; the two leading
    // flags belong to the chooser and the gravities and stay false here.
    return {false, false, computable, originalRatio, newRatio};
}

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moves_data();
    void moves();
    void outcomeClosesEveryScreenUpToWhereItLands();
};

// A row reads: from, action, state, then the expected kind, landing screen and question flag.
// Where the kind is Stay, the landing screen is the one the move started from.
void TestNavigation::moves_data()
{
    QTest::addColumn<Screen>("from");
    QTest::addColumn<Action>("action");
    QTest::addColumn<NavigationState>("state");
    QTest::addColumn<Move::Kind>("kind");
    QTest::addColumn<Screen>("to");
    QTest::addColumn<bool>("ask");

    using K = Move::Kind;
    using S = Screen;
    // The chooser.
    QTest::newRow("chooser, Report on Weight Ratio")
        << S::Chooser << Action::Next << chooser(false) << K::Open << S::WeightRatio << false;
    QTest::newRow("chooser, Next on Volume Ratio")
        << S::Chooser << Action::Next << chooser(true) << K::Open << S::SpecificGravity << false;
    QTest::newRow("chooser, Exit") << S::Chooser << Action::Exit << chooser(false) << K::Close << S::Workspace << false;

    // The weight-ratio screen.
    QTest::newRow("weight, Exit with a new ratio")
        << S::WeightRatio << Action::Exit << result(true, true, true) << K::Close << S::Workspace << true;
    QTest::newRow("weight, Exit with no new ratio")
        << S::WeightRatio << Action::Exit << result(true, true, false) << K::Close << S::Chooser << false;
    // A new ratio alone does not bring the question: with the original ratio at 0 the weight
    // screen falls back to the chooser, just as if nothing had been typed.
    QTest::newRow("weight, Exit with ev 0")
        << S::WeightRatio << Action::Exit << result(true, false, true) << K::Close << S::Chooser << false;
    QTest::newRow("weight, Exit not computable")
        << S::WeightRatio << Action::Exit << result(false, false, false) << K::Close << S::Chooser << false;

    // The specific-gravity screen.
    QTest::newRow("gravities, Next with all four")
        << S::SpecificGravity << Action::Next << gravities(true) << K::Open << S::VolumeRatio << false;
    QTest::newRow("gravities, Next with one missing")
        << S::SpecificGravity << Action::Next << gravities(false) << K::Stay << S::SpecificGravity << false;
    QTest::newRow("gravities, Exit") << S::SpecificGravity << Action::Exit << gravities(true) << K::Close << S::Chooser
                                     << false;

    // The volume-ratio screen.
    QTest::newRow("volume, Readjust SG") << S::VolumeRatio << Action::ReadjustSg << result(true, true, true) << K::Close
                                         << S::SpecificGravity << false;
    QTest::newRow("volume, Readjust SG not computable (disabled)")
        << S::VolumeRatio << Action::ReadjustSg << result(false, false, false) << K::Stay << S::VolumeRatio << false;
    // Here the volume screen differs from the weight screen: an original of 0 with a new ratio
    // returns to the gravities, while without a new ratio Exit goes through to the workspace.
    QTest::newRow("volume, Exit with original 0 and a new ratio")
        << S::VolumeRatio << Action::Exit << result(true, false, true) << K::Close << S::SpecificGravity << false;
    QTest::newRow("volume, Exit with a new ratio")
        << S::VolumeRatio << Action::Exit << result(true, true, true) << K::Close << S::Workspace << true;
    QTest::newRow("volume, Exit with New 0")
        << S::VolumeRatio << Action::Exit << result(true, true, false) << K::Close << S::Workspace << false;
    QTest::newRow("volume, Exit with original 0 and New 0")
        << S::VolumeRatio << Action::Exit << result(true, false, false) << K::Close << S::Workspace << false;
    QTest::newRow("volume, Exit not computable")
        << S::VolumeRatio << Action::Exit << result(false, false, false) << K::Close << S::Workspace << false;

    // Actions a screen does not have.
    QTest::newRow("weight, Readjust SG") << S::WeightRatio << Action::ReadjustSg << result(true, true, true) << K::Stay
                                         << S::WeightRatio << false;
    QTest::newRow("chooser, Readjust SG")
        << S::Chooser << Action::ReadjustSg << chooser(true) << K::Stay << S::Chooser << false;
    QTest::newRow("workspace") << S::Workspace << Action::Exit << NavigationState{} << K::Stay << S::Workspace << false;
}

void TestNavigation::moves()
{
    QFETCH(Screen, from);
    QFETCH(Action, action);
    QFETCH(NavigationState, state);
    QFETCH(Move::Kind, kind);
    QFETCH(Screen, to);
    QFETCH(bool, ask);
    // The parentheses around Move{...} keep the preprocessor from taking the commas inside the
    // braces as further macro arguments.
    QCOMPARE(Navigation::move(from, action, state), (Move{kind, to, ask}));
}

void TestNavigation::outcomeClosesEveryScreenUpToWhereItLands()
{
    // Exit of the volume-ratio screen with a new ratio and OK: the specific-gravity screen
    // and the chooser close too, and the thinner reaches the workspace.
    const Move exit = Navigation::move(Screen::VolumeRatio, Action::Exit, result(true, true, true));
    // The landing screen comes from the move itself, so the two halves are tested together; the
    // thinner has no part in what closes.
    const Outcome outcome{exit.to, Thinner{pu::core::Product::Resin, pu::core::Figure(26)}};
    QVERIFY(outcome.closes(Screen::VolumeRatio));
    QVERIFY(outcome.closes(Screen::SpecificGravity));
    QVERIFY(outcome.closes(Screen::Chooser));
    // The landing screen itself stays open, which makes the bound exclusive.
    QVERIFY(!outcome.closes(Screen::Workspace));

    // Readjust SG: only the volume-ratio screen closes.
    const Outcome readjust{Navigation::move(Screen::VolumeRatio, Action::ReadjustSg, result(true, true, false)).to, {}};
    QVERIFY(readjust.closes(Screen::VolumeRatio));
    QVERIFY(!readjust.closes(Screen::SpecificGravity));
}

QTEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
