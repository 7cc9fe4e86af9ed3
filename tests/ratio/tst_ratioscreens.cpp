/*
 * Drives the ratio dialogs from the chooser through the weight, gravity and volume screens and
 * checks the outcome handed back to the workspace. The tests nest their handlers: a handler is
 * queued on the Run's prompter before the click that opens its dialog, runs while that click is
 * still waiting, and queues the next handler inside itself. Run::results() starts the chain and
 * returns the Outcome once the dialogs have closed. Afterwards the tests compare what the handlers
 * recorded by reference, the dialogs the prompter saw and the calls logged in ratioCalls. A
 * handler queued after its click would come too late.
 */
#include "ButtonKeys.h"
#include "FakeCalcServer.h"
#include "LoggedInRun.h"
#include "MixtureDriver.h"
#include "RatioFixtures.h"
#include "ResultScreenDriver.h"
#include "ScriptedPrompter.h"
#include "TestBackends.h"
#include "TestMain.h"

#include "core/deletezero.h"
#include "ratio/ui/RatioChooser.h"
#include "ratio/ui/RatioWorkspaces.h"
#include "ratio/ui/VolumeRatioScreen.h"
#include "ratio/ui/WeightRatioScreen.h"
#include "screens/RunState.h"
#include "server/Converter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

using namespace pu::core;
using namespace pu::ratio;
using namespace pu::ratio::ui;
using namespace pu::server;
using namespace pu::screens;
using namespace RatioFixtures;

using namespace ResultScreenDriver;

namespace {

// Each row of a report's cursor as "mode desc quantity", and its x.
QStringList rows(const pu::reports::ReportInput& input)
{
    // The two texts go into one arg() call so that a percent sign with a digit in a description is
    // not taken for a placeholder. deletezero drops trailing zeros, so a thinner shown as 16.7800
    // on the screen is compared as 16.78.
    QStringList out;
    for (const PrintRow& r : input.printRows)
        out << QStringLiteral("%1 %2 %3").arg(r.mode).arg(r.desc, deletezero(r.quantity));
    return out;
}
QString reportX(const pu::reports::ReportInput& input)
{
    // Takes x from the first row; an input without rows gives an empty string, because front() of
    // an empty container is undefined.
    return input.printRows.empty() ? QString() : deletezero(input.printRows.front().x);
}

// Mode 1 marks the paint's rows and 2 the curing agent's. The list serves both for the original
// ratio's report and for a new ratio that needs no thinner, since both print just these two rows.
const QStringList workedRows{"1 Polyol A 100", "2 HDI trimer 50"};

// The worked example with the paint's quantity 0.01: with a paint SG of 999.9999 its volume
// rounds to 0, so the original volume ratio is 0 though the ratio is computable.
HandOver tinyPaint()
{
    // The row and the paint's total are changed together, because the hand-over receives both and
    // they have to describe the same blend. 0.01 / 999.9999 is about 0.00001, which is lost at
    // four decimals.
    WorkspaceInput w = workedExample();
    w.paintRows.front().quantity = f("0.01");
    w.paintQuantity = TotalCell::number(f("0.01"));
    return handOver(w);
}

Thinner thinner(bool paint, const char* quantity)
{
    return {paint ? Product::Resin : Product::CuringAgent, f(quantity)};
}

} // namespace

// Qt Test keeps column values in QVariant, which works with types known to the meta-type system.
// The optional is a type of its own and gets its own line. The macro has to stand at global scope,
// outside the namespaces.
Q_DECLARE_METATYPE(Thinner)
Q_DECLARE_METATYPE(std::optional<Thinner>)

namespace pu::ratio {
// For the messages of failed comparisons.
char* toString(const Outcome& o)
{
    // QCOMPARE finds this overload by argument-dependent lookup, so it has to live in the
    // namespace of Outcome. Qt Test frees the returned text with delete[], hence the copy made by
    // qstrdup.
    QString text = QStringLiteral("to %1").arg(int(o.to));
    // No thinner and a thinner of 0 are different outcomes, so the text names the thinner whenever
    // one is present, even at quantity 0.
    if (o.thinner)
        text += QStringLiteral(", thinner %1 for %2")
                    .arg(deletezero(o.thinner->quantity), o.thinner->side == Product::Resin ? "paint" : "curing agent");
    return qstrdup(qPrintable(text));
}
} // namespace pu::ratio

// The ratio result screens driven through their real widgets, from the chooser to the
// outcome it hands back to the workspace.
class TestRatioScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls a slot once for each row built by the slot of the same name with _data added;
    // a slot without such a partner runs once. The test slots build their own Run, so a handler
    // left over in one row can't reach the next.
    void weightRatio_data();
    void weightRatio();
    void weightRatioExits_data();
    void weightRatioExits();
    void volumeRatio_data();
    void volumeRatio();
    void volumeRatioExits_data();
    void volumeRatioExits();
    void thinnerTooWideForItsBox();
    void notComputable_data();
    void notComputable();
    void serverLost_data();
    void serverLost();
    void chinese();
    void fromTheWorkspace_data();
    void fromTheWorkspace();
};

void TestRatioScreens::weightRatio_data()
{
    QTest::addColumn<QString>("newer");
    QTest::addColumn<QString>("nvalue");
    QTest::addColumn<QStringList>("report"); // the new ratio's report
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<Thinner>("kept");

    // A ratio above the original 1.3356 is reached by thinning the paint: 100 x 2 / 1.3356 =
    // 149.7454, so 49.7454 is added to the 100.
    QTest::newRow("2: thinner for the paint")
        << "2"
        << "49.7454" << QStringList{"1 Polyol A 100", "1 Suggested thinner 49.7454", "2 HDI trimer 50"} << "0.5"
        << "Equivalent balance" << thinner(true, "49.7454");
    // A ratio below 1.3356 thins the curing agent instead: 50 x 1.3356 / 1 = 66.78, so 16.78 is
    // added to the 50. The box shows four decimals, the report row drops the trailing zeros.
    QTest::newRow("1: thinner for the curing agent")
        << "1"
        << "16.7800" << QStringList{"1 Polyol A 100", "2 HDI trimer 50", "2 Suggested thinner 16.78"} << "0.9999"
        << "Equivalent balance" << thinner(false, "16.78");
    // Neither side needs thinner here, yet the outcome still carries one. Equality falls on the
    // curing agent's side with quantity 0, which is not the same as an empty optional, while the
    // box stays blank.
    QTest::newRow("equal to ev: no thinner row, 0 kept on the curing agent's page")
        << "1.3356"
        << "" << workedRows << "0.7487"
        << "Equivalent balance" << thinner(false, "0");
    // 100 x 1000 / 1.3356 - 100 = 74,772.7164. The box groups the thousands, the report row does
    // not. The comma in the entry also makes the test leave the box with Return instead of Tab.
    QTest::newRow("1,000 typed with its separator, left with Enter")
        << "1,000"
        << "74,772.7164" << QStringList{"1 Polyol A 100", "1 Suggested thinner 74772.7164", "2 HDI trimer 50"}
        << "0.001"
        << "Equivalent balance" << thinner(true, "74772.7164");
}

// Calculate -> Weight Ratio -> a new ratio -> both reports -> Exit with OK: the outcome
// carries the thinner, and the chooser closes with the screen.
void TestRatioScreens::weightRatio()
{
    QFETCH(QString, newer);
    QFETCH(QString, nvalue);
    QFETCH(QStringList, report);
    QFETCH(QString, x);
    QFETCH(QString, verdict);
    QFETCH(Thinner, kept);
    const bool grouped = newer.contains(u',');

    Run run;
    const HandOver h = handOver(workedExample());
    QString question;
    // A failing QVERIFY or QCOMPARE inside a handler returns from that lambda only: the row is
    // marked as failed, but the code that opened the dialog carries on. These macros also need the
    // handlers to return void.
    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        QVERIFY(child<QRadioButton>(chooser, "Option1")->isChecked());
        QCOMPARE(child<QPushButton>(chooser, "next")->text(), "Report");
        QCOMPARE(buttonKeyFaults(chooser), QStringList());
        run.prompter.onNextDialog([&](QDialog& screen) {
            activate(screen);
            QCOMPARE(buttonKeyFaults(screen), QStringList());
            // The prompter hands over a plain QDialog, and the cast gives access to lastReport().
            // It holds because the weight option was found selected in the chooser above.
            auto& weight = static_cast<WeightRatioScreen&>(screen);
            QCOMPARE(screen.windowTitle(), "Calculate");
            QCOMPARE(text(screen, "ev"), "1.3356");
            QCOMPARE(text(screen, "newer"), "");
            QCOMPARE(text(screen, "nvalue"), "");
            QVERIFY(!enabled(screen, "R2"));
            QVERIFY(!enabled(screen, "ev") || child<QLineEdit>(screen, "ev")->isReadOnly());

            type(screen, "newer", newer, grouped ? Qt::Key_Return : Qt::Key_Tab);
            QCOMPARE(text(screen, "nvalue"), nvalue);
            QVERIFY(enabled(screen, "R2"));

            // The preview's handler has to be waiting before the click, which returns only when
            // the preview is closed. Although a new ratio has been typed by now, this report must
            // still show the original rows, x 0.7487 and no verdict.
            run.prompter.onNextDialog(closePreview);
            click(screen, "R1");
            QVERIFY(weight.lastReport());
            QCOMPARE(rows(*weight.lastReport()), workedRows);
            QVERIFY(!weight.lastReport()->values.verdict);
            QCOMPARE(reportX(*weight.lastReport()), "0.7487");

            run.prompter.onNextDialog(closePreview);
            click(screen, "R2");
            // lastReport() now holds the second report in place of the first. Its verdict can be
            // dereferenced because a new ratio's report carries one, unlike the original's.
            QCOMPARE(rows(*weight.lastReport()), report);
            QCOMPARE(reportX(*weight.lastReport()), x);
            QCOMPARE(weight.lastReport()->values.verdict->text, verdict);

            // Command1 in the question means OK, while Command2 on the screen itself is Exit. The
            // question's text is copied out here and compared after all dialogs have closed.
            run.prompter.onNextDialog(answer(&question, "Command1"));
            click(screen, "Command2");
            QVERIFY(!screen.isVisible());
        });
        // Goes on by shortcut rather than by click. The key press returns after the weight screen
        // has closed, and since Exit led to the workspace, the chooser must be gone as well.
        pressKeys(chooser, QKeySequence(QStringLiteral("Ctrl+Return"))); // Next
        QVERIFY(!chooser.isVisible());
    });
    const Outcome outcome = run.results(h);

    // unexpected() collects what nobody had queued for; allUsed() covers the reverse, a handler
    // whose dialog did not open. Without the second check, the comparisons inside a handler that
    // did not run would be missed silently.
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QVERIFY(run.prompter.allUsed());
    QCOMPARE(question, "Save Suggested thinner?");
    QCOMPARE(outcome, (Outcome{Screen::Workspace, kept}));
    QCOMPARE(run.counter->ratioCalls, QStringList{}); // the weight ratio asks the server nothing
}

void TestRatioScreens::weightRatioExits_data()
{
    QTest::addColumn<QStringList>("typed"); // into newer, in order; "!" before a text: refused
    QTest::addColumn<QString>("shown");     // newer afterwards
    QTest::addColumn<bool>("r2");
    QTest::addColumn<int>("answer"); // -1 no question, 1 OK, 0 Cancel
    QTest::addColumn<bool>("toWorkspace");
    QTest::addColumn<std::optional<Thinner>>("kept");

    // Without a new ratio there is no thinner to ask about, so Exit leads back to the chooser and
    // the optional stays empty.
    QTest::newRow("no new ratio: back to the chooser")
        << QStringList{} << "" << false << -1 << false << std::optional<Thinner>();
    // An entry of 0 takes the ratio back: the box goes blank, the second report is disabled again,
    // and Exit behaves as if nothing had been typed.
    QTest::newRow("new ratio set back to 0: back to the chooser")
        << QStringList{"2", "0"} << "" << false << -1 << false << std::optional<Thinner>();
    QTest::newRow("Cancel: to the workspace without a thinner")
        << QStringList{"2"} << "2.0000" << true << 0 << true << std::optional<Thinner>();
    // A comma passes only as a thousands separator: 1,5 is refused here, while 1,000 is accepted
    // in the weight ratio rows. Each refusal puts 2 back, so the thinner kept is still 49.7454.
    QTest::newRow("refused entries keep the ratio before them")
        << QStringList{"2", "!1,5", "!-1", "!abc"} << "2.0000" << true << 1 << true
        << std::optional<Thinner>(thinner(true, "49.7454"));
}

void TestRatioScreens::weightRatioExits()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, shown);
    QFETCH(bool, r2);
    // This local hides the driver's answer() function, which is why the function is called as
    // ::answer below.
    QFETCH(int, answer);
    QFETCH(bool, toWorkspace);
    QFETCH(std::optional<Thinner>, kept);

    Run run;
    const HandOver h = handOver(workedExample());
    int refusals = 0;
    bool backInChooser = false;
    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        run.prompter.onNextDialog([&](QDialog& screen) {
            activate(screen);
            // Taken by value because the leading mark is stripped from the text. The answer to the
            // refusal is queued before typing, since the message opens while the entry is being
            // completed.
            for (QString keys : typed) {
                if (keys.startsWith(u'!')) {
                    keys.remove(0, 1);
                    run.prompter.answerNext(Prompter::Answer::Ok);
                    ++refusals;
                }
                type(screen, "newer", keys);
            }
            QCOMPARE(text(screen, "newer"), shown);
            QCOMPARE(enabled(screen, "R2"), r2);
            // At -1 nothing is queued: Exit then has to close the screen without asking.
            if (answer >= 0)
                run.prompter.onNextDialog(::answer(nullptr, answer == 1 ? "Command1" : "Command2"));
            click(screen, "Command2");
            QVERIFY(!screen.isVisible());
        });
        click(chooser, "next");
        // The click has returned, so the weight screen is closed. A chooser that is still visible
        // means Exit came back to it, and it must be left by its own button before results() can
        // return.
        backInChooser = chooser.isVisible();
        if (backInChooser)
            click(chooser, "Command2");
    });
    const Outcome outcome = run.results(h);

    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QVERIFY(run.prompter.allUsed());
    QCOMPARE(backInChooser, !toWorkspace);
    QCOMPARE(outcome, (Outcome{Screen::Workspace, kept}));
    // Each comparison adds 0 or 1. The total must match the refused entries, so an entry accepted
    // silently or a message shown twice fails the row.
    int messages = 0;
    for (const auto& s : run.prompter.shown())
        messages += s.kind == "message" && s.title == "Note";
    QCOMPARE(messages, refusals);
}

void TestRatioScreens::volumeRatio_data()
{
    QTest::addColumn<int>("backend");
    QTest::addColumn<QString>("newRatio");
    QTest::addColumn<QString>("suggest");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QStringList>("volumes"); // the new ratio's report: its volumes and their ratio
    QTest::addColumn<Thinner>("kept");

    // Both servers are held to the same figures, so a difference in how one of them rounds shows
    // up as a failed row.
    for (auto [kind, name] :
         {std::pair{TestBackend::Kind::Embedded, "embedded"}, std::pair{TestBackend::Kind::Postgres, "PostgreSQL"}}) {
        // The paint's volume 100 / 1.2 = 83.3333 has to grow by 1.5 / 1.113 to 112.3091. The extra
        // 28.9758 at the thinner's gravity 0.9 weighs 26.0782. The new x is 74.87 / 126.0782 =
        // 0.5938.
        QTest::newRow(qPrintable(QStringLiteral("%1, 1.5: thinner for the paint").arg(name)))
            << int(kind) << "1.5"
            << "26.0782"
            << "0.5938" << QStringList{"=112.3091 : 74.8652", "=1.5002 : 1"} << thinner(true, "26.0782");
        // Below the original 1.113 the curing agent is thinned: its volume 50 / 1 has to become 50
        // x 1.113 = 55.65, and the extra 5.65 at gravity 0.87 weighs 4.9155.
        QTest::newRow(qPrintable(QStringLiteral("%1, 1: thinner for the curing agent").arg(name)))
            << int(kind) << "1"
            << "4.9155"
            << "0.8223" << QStringList{"=55.6523 : 55.65", "=1 : 1"} << thinner(false, "4.9155");
    }
}

// Calculate -> Volume Ratio -> the gravities with their checks -> the original volume ratio
// and its report -> Readjust SG -> a new volume ratio and its report -> Exit with OK, on the
// real calculation servers, which answer pper and mixcc.
void TestRatioScreens::volumeRatio()
{
    QFETCH(int, backend);
    QFETCH(QString, newRatio);
    QFETCH(QString, suggest);
    QFETCH(QString, x);
    QFETCH(QStringList, volumes);
    QFETCH(Thinner, kept);

    Run run{TestBackend::Kind(backend)};
    // Stops with the Run's own error text if the server could not be set up, before any dialog
    // tries to use it.
    QVERIFY2(run.backend, qPrintable(run.error));
    const HandOver h = handOver(workedExample());
    QStringList gravityMessages;
    QStringList sentAtGravities;
    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        chooseVolume(chooser);
        QCOMPARE(child<QPushButton>(chooser, "next")->text(), "Next");
        run.prompter.onNextDialog([&](QDialog& gravity) {
            activate(gravity);
            QCOMPARE(buttonKeyFaults(gravity), QStringList());
            // Copied on arrival, before a gravity is typed, to pin down that exactly one pper has
            // been sent by the time this screen opens.
            sentAtGravities = run.counter->ratioCalls;
            QVERIFY(child<QLabel>(gravity, "Label9")->text().startsWith("Using the weight ratio 1.3356:1 of PU paint"));
            for (const char* box : {"P", "H", "S", "Ha"})
                QCOMPARE(text(gravity, box), "0.0000");
            // Each gravity left at 0 stops Next, in the order P, H, S, Ha.
            for (int given = 0; given < 4; ++given) {
                // Round 0 fills no box and round 3 leaves just the last one at 0, so each box in
                // turn is the first one missing. The gravity screen has to stay open after each
                // refusal for the next round to type into it.
                typeGravities(gravity, workedGravities.mid(0, given));
                QString line;
                run.prompter.onNextDialog(answer(&line, "Command1"));
                click(gravity, "Command1");
                gravityMessages << line;
            }
            typeGravities(gravity, workedGravities);

            // The first visit: the original ratio and its report, then Readjust SG.
            run.prompter.onNextDialog([&](QDialog& volume) {
                activate(volume);
                QCOMPARE(buttonKeyFaults(volume), QStringList());
                auto& screen = static_cast<VolumeRatioScreen&>(volume);
                // 83.3333 / 74.87 = 1.113, shown with four decimals. It is there before the
                // original report is asked for, so it does not depend on that report's pper.
                QCOMPARE(text(volume, "original"), "1.1130");
                QCOMPARE(text(volume, "New"), "0.0000");
                QCOMPARE(text(volume, "suggest"), "0.0000");
                QVERIFY(!enabled(volume, "Report2"));
                run.prompter.onNextDialog(closePreview);
                click(volume, "R1");
                QVERIFY(screen.lastReport());
                // Refers into the screen's last report, so it is read before another report is
                // built or the screen closes.
                const auto& working = screen.lastReport()->values.volumeWorking;
                QCOMPARE(working.volumeFormula, "=(100 / 1.2):[(100*0.7487)/1]");
                QCOMPARE(working.volumes, "=83.3333 : 74.87");
                QCOMPARE(working.volumeRatio, "=1.113 : 1");
                QVERIFY(!screen.lastReport()->values.verdict);
                click(volume, "rs");
                QVERIFY(!volume.isVisible());
            });
            // Returns only when the volume screen has closed. Readjust SG must lead back to this
            // same dialog with its values intact, because the second visit goes on from here
            // without typing the gravities again.
            click(gravity, "Command1");
            QVERIFY(gravity.isVisible());
            // Back with the gravities as they were and the explanation it opened with.
            QCOMPARE(text(gravity, "P"), "1.2000");
            QCOMPARE(text(gravity, "Ha"), "0.8700");
            QVERIFY(child<QLabel>(gravity, "Label9")->text().contains("1.3356:1"));

            // The second visit goes straight to the new ratio and leaves through Exit. Once the
            // thinner question is answered with OK, the gravities and the chooser have to close as
            // well.
            run.prompter.onNextDialog([&](QDialog& volume) {
                activate(volume);
                auto& screen = static_cast<VolumeRatioScreen&>(volume);
                type(volume, "New", newRatio);
                QCOMPARE(text(volume, "suggest"), suggest);
                QVERIFY(enabled(volume, "Report2"));
                run.prompter.onNextDialog(closePreview);
                click(volume, "Report2");
                QCOMPARE(reportX(*screen.lastReport()), x);
                QCOMPARE(screen.lastReport()->values.volumeWorking.volumes, volumes[0]);
                QCOMPARE(screen.lastReport()->values.volumeWorking.volumeRatio, volumes[1]);
                QCOMPARE(screen.lastReport()->values.verdict->text, "Accuracy verified.");
                run.prompter.onNextDialog(answer(nullptr, "Command1"));
                click(volume, "Command2");
            });
            click(gravity, "Command1");
            QVERIFY(!gravity.isVisible());
        });
        click(chooser, "next");
        QVERIFY(!chooser.isVisible());
    });
    const Outcome outcome = run.results(h);

    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QVERIFY(run.prompter.allUsed());
    QCOMPARE(gravityMessages, QStringList(4, "All feilds must be filled"));
    QCOMPARE(sentAtGravities, QStringList{"pper 0 0 0.7487 0"});
    // The whole traffic in order: the opening pper; the pper of the original report with quantity
    // 100, gravity 1.2, x 0.7487 and gravity 1; then mixcc with the new and the original ratio.
    // The refused clicks, the second visit and the second report must add no call.
    QCOMPARE(
        run.counter->ratioCalls,
        (QStringList{"pper 0 0 0.7487 0", "pper 100 1.2 0.7487 1", QStringLiteral("mixcc %1 1.113").arg(newRatio)}));
    QCOMPARE(outcome, (Outcome{Screen::Workspace, kept}));
    QVERIFY(!run.state->quitsw);
}

void TestRatioScreens::volumeRatioExits_data()
{
    QTest::addColumn<bool>("tiny"); // the paint of 0.01 under a paint SG of 999.9999: original 0
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("suggest");
    QTest::addColumn<bool>("report2");
    QTest::addColumn<int>("answer"); // -1 no question, 1 OK, 0 Cancel
    QTest::addColumn<bool>("toGravities");
    QTest::addColumn<std::optional<Thinner>>("kept");
    QTest::addColumn<QStringList>("newReport"); // Report2's rows, when it is enabled

    const std::optional<Thinner> none;
    QTest::newRow("no new ratio: to the workspace")
        << false << QStringList{} << "0.0000" << false << -1 << false << none << QStringList{};
    // 1.5 first gives 26.0782. Going back to 0 leaves that figure in its box but disables the
    // report, and Exit neither asks nor keeps it. Unlike on the weight screen, Exit goes to the
    // workspace here, not to the chooser.
    QTest::newRow("new ratio set back to 0: suggest kept, to the workspace")
        << false << QStringList{"1.5", "0"} << "26.0782" << false << -1 << false << none << QStringList{};
    QTest::newRow("Cancel: to the workspace without a thinner")
        << false << QStringList{"1"} << "4.9155" << true << 0 << false << none
        << QStringList{"1 Polyol A 100", "2 HDI trimer 50", "2 Suggested thinner 4.9155"};
    // 1.113 is the original ratio itself, so the thinner is 0. The question is still asked, and OK
    // gives a present optional holding 0 rather than an empty one.
    QTest::newRow("equal to the original: no thinner row, 0 kept on the curing agent's page")
        << false << QStringList{"1.113"} << "0.0000" << true << 1 << false
        << std::optional<Thinner>(thinner(false, "0")) << workedRows;
    // With an original of 0 no thinner is suggested, though the new ratio is accepted and its
    // report lists both rows. Exit asks nothing and returns to the gravities, the cause of the 0.
    QTest::newRow("original 0 and a new ratio: back to the gravities")
        << true << QStringList{"1"} << "0.0000" << true << -1 << true << none
        << QStringList{"1 Polyol A 0.01", "2 HDI trimer 50"};
}

// Exit from the volume-ratio screen in each case of the moves: to the workspace (every screen
// closes) or back to the specific-gravity screen; the specific-gravity screen's Exit back to
// the chooser.
void TestRatioScreens::volumeRatioExits()
{
    QFETCH(bool, tiny);
    QFETCH(QStringList, typed);
    QFETCH(QString, suggest);
    QFETCH(bool, report2);
    QFETCH(int, answer);
    QFETCH(bool, toGravities);
    QFETCH(std::optional<Thinner>, kept);
    QFETCH(QStringList, newReport);

    Run run;
    const HandOver h = tiny ? tinyPaint() : handOver(workedExample());
    bool gravitiesOpen = false;
    bool chooserOpen = false;
    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        chooseVolume(chooser);
        run.prompter.onNextDialog([&](QDialog& gravity) {
            activate(gravity);
            typeGravities(gravity, tiny ? QStringList{"999.9999", "1", "0.9", "0.87"} : workedGravities);
            run.prompter.onNextDialog([&](QDialog& volume) {
                activate(volume);
                auto& screen = static_cast<VolumeRatioScreen&>(volume);
                QCOMPARE(text(volume, "original"), tiny ? "0.0000" : "1.1130");
                // Only the state after the last entry is checked, so 1.5 followed by 0 shows what
                // the 0 leaves behind.
                for (const QString& keys : typed)
                    type(volume, "New", keys);
                QCOMPARE(text(volume, "suggest"), suggest);
                QCOMPARE(enabled(volume, "Report2"), report2);
                if (report2) {
                    run.prompter.onNextDialog(closePreview);
                    click(volume, "Report2");
                    QCOMPARE(rows(*screen.lastReport()), newReport);
                }
                if (answer >= 0)
                    run.prompter.onNextDialog(::answer(nullptr, answer == 1 ? "Command1" : "Command2"));
                click(volume, "Command2");
                QVERIFY(!volume.isVisible());
            });
            click(gravity, "Command1");
            // A gravity screen still open after the volume screen's Exit has to be left by its own
            // button, and then the chooser in the same way; otherwise the clicks that opened them
            // would not return. Both flags must come out equal to toGravities.
            gravitiesOpen = gravity.isVisible();
            if (gravitiesOpen)
                click(gravity, "Command2");
        });
        click(chooser, "next");
        chooserOpen = chooser.isVisible();
        if (chooserOpen)
            click(chooser, "Command2");
    });
    const Outcome outcome = run.results(h);

    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QVERIFY(run.prompter.allUsed());
    QCOMPARE(gravitiesOpen, toGravities);
    QCOMPARE(chooserOpen, toGravities); // the gravities' Exit goes back to the chooser
    QCOMPARE(outcome, (Outcome{Screen::Workspace, kept}));
}

// A suggested thinner that its box shows as asterisks is neither reported nor kept: the user
// is told, and the workspace gets no thinner row of a figure nobody saw.
void TestRatioScreens::thinnerTooWideForItsBox()
{
    Run run;
    const HandOver h = handOver(workedExample());
    QStringList told;
    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        chooseVolume(chooser);
        run.prompter.onNextDialog([&](QDialog& gravity) {
            activate(gravity);
            typeGravities(gravity, workedGravities);
            run.prompter.onNextDialog([&](QDialog& volume) {
                activate(volume);
                // 83.3333 x 999.9999 / 1.113 - 83.3333 is about 74,789 of volume, or some 67,310
                // of thinner at gravity 0.9: far more than the three digits the box has before its
                // decimal point.
                type(volume, "New", "999.9999");
                QCOMPARE(text(volume, "suggest"), "***.****");
                // Only a message is answered here and no preview is queued. lastReport() must stay
                // empty, since the report is turned down before it is built.
                run.prompter.answerNext(Prompter::Answer::Ok);
                click(volume, "Report2");
                QVERIFY(!static_cast<VolumeRatioScreen&>(volume).lastReport());
                // The order follows the screen: first the question whether to keep the thinner,
                // then, after OK, the message that it can't be kept. The outcome must be without a
                // thinner in spite of the OK.
                run.prompter.onNextDialog(::answer(nullptr, "Command1")); // keep the thinner: OK
                run.prompter.answerNext(Prompter::Answer::Ok);
                click(volume, "Command2");
                QVERIFY(!volume.isVisible());
            });
            click(gravity, "Command1");
        });
        click(chooser, "next");
    });
    const Outcome outcome = run.results(h);
    // Collected once everything has closed; shown() lists the messages in the order they appeared,
    // the report's before the one at Exit.
    for (const auto& shown : run.prompter.shown()) {
        if (shown.kind == "message")
            told << shown.text;
    }
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QCOMPARE(told,
             (QStringList{"The suggested thinner is too large to be shown.",
                          "The suggested thinner is too large to be kept in the blend."}));
    QCOMPARE(outcome, (Outcome{Screen::Workspace, std::nullopt}));
}

void TestRatioScreens::notComputable_data()
{
    QTest::addColumn<bool>("missing");  // the curing agent's totals are empty, not INF
    QTest::addColumn<QString>("ratio"); // in the explanation of mix_2

    QTest::newRow("total NCO % 0: its equivalent weight is INF") << false << "INF";
    QTest::newRow("curing agent's totals empty") << true << "**********";
}

// Neither result screen shows a ratio or takes a new one; no server is asked; both Exits go
// back; the original ratio's reports still preview.
void TestRatioScreens::notComputable()
{
    QFETCH(bool, missing);
    QFETCH(QString, ratio);
    WorkspaceInput w = workedExample();
    // The quantity and the three totals are emptied together, so the hand-over sees a side that
    // was not filled in rather than one whose totals disagree with its row.
    if (missing) {
        w.curingAgentRows.front().quantity = Figure();
        w.curingAgentQuantity = TotalCell::blank();
        w.tnco = TotalCell::blank();
        w.tncoew = TotalCell::blank();
    } else {
        // 50 of a hardener with 0 % NCO: the equivalent weight 4200 / 0 has no finite value, so
        // its total is INF. The quantity's total stays as it was, because the amount is still 50.
        w.curingAgentRows = {hardener("Blocked", "50", "0")};
        w.tnco = TotalCell::number(Figure());
        w.tncoew = TotalCell::inf();
    }
    const HandOver h = handOver(w);
    // Guards the test itself: if the ratio could be computed after all, the disabled boxes below
    // would be checked for the wrong reason.
    QVERIFY(!h.computable());

    Run run;
    bool chooserStayed = false;
    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        run.prompter.onNextDialog([&](QDialog& screen) {
            activate(screen);
            QCOMPARE(text(screen, "ev"), "");
            QVERIFY(!enabled(screen, "newer"));
            QVERIFY(!enabled(screen, "R2"));
            QVERIFY(!enabled(screen, "mixingSheet")); // no ratio to mix by
            QVERIFY(!enabled(screen, "erRange"));
            run.prompter.onNextDialog(closePreview);
            click(screen, "R1");
            QVERIFY(static_cast<WeightRatioScreen&>(screen).lastReport());
            click(screen, "Command2"); // no question
        });
        click(chooser, "next");
        // The weight screen's Exit leaves the chooser open, and the volume path below goes on in
        // that same dialog. Its handlers are therefore queued only now, after the first path is
        // finished.
        chooserStayed = chooser.isVisible();

        chooseVolume(chooser);
        run.prompter.onNextDialog([&](QDialog& gravity) {
            activate(gravity);
            const QString label = child<QLabel>(gravity, "Label9")->text();
            QVERIFY2(label.startsWith(QStringLiteral("Using the weight ratio %1:1 ").arg(ratio)), qPrintable(label));
            // Valid gravities let Next through, which shows that the volume screen is blank
            // because of the ratio and not because of a missing gravity.
            typeGravities(gravity, workedGravities);
            run.prompter.onNextDialog([&](QDialog& volume) {
                activate(volume);
                for (const char* box : {"original", "New", "suggest"})
                    QCOMPARE(text(volume, box), "");
                QVERIFY(!enabled(volume, "New"));
                QVERIFY(!enabled(volume, "rs"));
                QVERIFY(!enabled(volume, "Report2"));
                QVERIFY(!enabled(volume, "mixingSheet"));
                run.prompter.onNextDialog(closePreview);
                click(volume, "R1");
                // The report can still be previewed without a ratio; both of its volumes then read
                // 0.
                QCOMPARE(static_cast<VolumeRatioScreen&>(volume).lastReport()->values.volumeWorking.volumes, "=0 : 0");
                click(volume, "Command2");
            });
            click(gravity, "Command1");
        });
        click(chooser, "next");
    });
    const Outcome outcome = run.results(h);

    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QVERIFY(run.prompter.allUsed());
    QVERIFY(chooserStayed);
    QCOMPARE(outcome, (Outcome{Screen::Workspace, std::nullopt}));
    // An empty log means that even the opening pper and the one for the original report are left
    // out when there is no ratio to send.
    QCOMPARE(run.counter->ratioCalls, QStringList{});
}

void TestRatioScreens::serverLost_data()
{
    QTest::addColumn<bool>("postgres");     // else the in-memory server
    QTest::addColumn<QString>("failing");   // the call at which the server goes
    QTest::addColumn<QStringList>("shown"); // the screens shown, in order

    // mix_1 is the chooser, mix_2 the gravity screen and mix_3 the volume screen. A failure of the
    // opening pper stops the path before mix_2; the other two calls are made from mix_3.
    const QStringList all{"mix_1", "mix_2", "mix_3"};
    for (auto [postgres, name] : {std::pair{false, "in memory"}, std::pair{true, "PostgreSQL"}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, at the start of the volume path").arg(name)))
            << postgres << "pper 0 0 0.7487 0" << QStringList{"mix_1"};
        QTest::newRow(qPrintable(QStringLiteral("%1, at the original ratio's report").arg(name)))
            << postgres << "pper 100 1.2 0.7487 1" << all;
        QTest::newRow(qPrintable(QStringLiteral("%1, at the new ratio").arg(name)))
            << postgres << "mixcc 1.5 1.113" << all;
    }
}

// A server lost on the volume path: the connection-lost message once, quitsw set, nothing
// sent after, no figure shown, and every screen closes back to the workspace, which closes too.
void TestRatioScreens::serverLost()
{
    QFETCH(bool, postgres);
    QFETCH(QString, failing);
    QFETCH(QStringList, shown);

    // Held by pointer because the two kinds of server need different constructors, while the rest
    // of the test is shared.
    std::unique_ptr<Run> run;
    if (postgres) {
        run = std::make_unique<Run>(TestBackend::Kind::Postgres);
        QVERIFY2(run->backend, qPrintable(run->error));
        // Runs just before a call goes out and ends the database sessions when the chosen call is
        // due, so that call itself meets the dead connection.
        run->counter->beforeRatioCall = [&](const QString& call) {
            if (call == failing)
                run->backend->terminateSessions(run->account);
        };
    } else {
        // The failing call is the first of the path or the second (after the start's pper).
        auto fake = std::make_unique<FakeCalcServer>();
        // Counts calls instead of matching them. The mixcc row also fails at the second call,
        // because the test does not ask for the original report on that path and so sends no pper
        // in between.
        fake->failFromCall(failing.startsWith("pper 0") ? 1 : 2);
        run = std::make_unique<Run>(std::move(fake));
    }
    // One answer is queued for the whole run, as the loss may be reported only once, however many
    // screens close after it.
    run->prompter.answerNext(Prompter::Answer::Ok); // the connection-lost message

    // A marker that no box would show: if the volume handler does not run in a mixcc row, the
    // comparison at the end fails instead of passing by chance.
    QString suggestAfter = "not shown";
    run->prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        chooseVolume(chooser);
        // In the rows where the opening pper fails, this handler stays unused, which is why
        // allUsed() is not checked here.
        run->prompter.onNextDialog([&](QDialog& gravity) {
            activate(gravity);
            typeGravities(gravity, workedGravities);
            run->prompter.onNextDialog([&](QDialog& volume) {
                activate(volume);
                if (failing.startsWith("mixcc")) {
                    type(volume, "New", "1.5");
                    suggestAfter = text(volume, "suggest");
                } else {
                    click(volume, "R1"); // no preview: the figures did not come back
                }
                QVERIFY(!volume.isVisible());
            });
            click(gravity, "Command1");
            QVERIFY(!gravity.isVisible());
        });
        click(chooser, "next");
        QVERIFY(!chooser.isVisible());
    });
    const Outcome outcome = run->results(handOver(workedExample()));

    QStringList screens;
    int lostMessages = 0;
    // Separates the screens from the other dialogs by their kind, keeping the order of appearance,
    // and counts the loss message only if its title and text match exactly.
    for (const auto& s : run->prompter.shown()) {
        if (s.kind.startsWith("mix_"))
            screens << s.kind;
        lostMessages += s.kind == "message" && s.title == "NOTE"
            && s.text == "Your internet connection has been disrupted,please Log-in again.";
    }
    QCOMPARE(screens, shown);
    QCOMPARE(lostMessages, 1);
    QVERIFY(run->state->quitsw);
    QVERIFY(run->converter->lost());
    // The failing call has to be the last one logged; one more attempt on the lost connection
    // would stand behind it.
    QCOMPARE(run->counter->ratioCalls.last(), failing); // nothing sent after it
    QCOMPARE(outcome, (Outcome{Screen::Workspace, std::nullopt}));
    if (failing.startsWith("mixcc"))
        QCOMPARE(suggestAfter, "0.0000");
    // Polls while events are processed, so a workspace that closes shortly after results() returns
    // still passes.
    QTRY_VERIFY(!run->workspace.isVisible());
    QVERIFY2(run->prompter.unexpected().isEmpty(), qPrintable(run->prompter.unexpected().join('\n')));
}

// The screens, their messages and the reports in Chinese.
void TestRatioScreens::chinese()
{
    Run run;
    // The language is set before the chooser opens and holds for both walks, which share this Run.
    run.state->setLanguage(1);
    const HandOver h = handOver(workedExample());
    // Texts are added in the order they are met, and the expected list at the end has the same
    // order. A text read at a new place needs its entry at the matching position there.
    QStringList seen;
    QString question;
    QString missingP;
    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        seen << child<QRadioButton>(chooser, "Option1")->text() << child<QRadioButton>(chooser, "Option2")->text()
             << child<QPushButton>(chooser, "next")->text() << child<QPushButton>(chooser, "Command2")->text();
        run.prompter.onNextDialog([&](QDialog& screen) {
            activate(screen);
            seen << screen.windowTitle() << child<QLabel>(screen, "Label1")->text()
                 << child<QLabel>(screen, "Label2")->text() << child<QLabel>(screen, "Label3")->text()
                 << child<QPushButton>(screen, "R1")->text();
            type(screen, "newer", "2");
            run.prompter.onNextDialog(closePreview);
            click(screen, "R2");
            seen << static_cast<WeightRatioScreen&>(screen).lastReport()->values.verdict->text
                 << static_cast<WeightRatioScreen&>(screen).lastReport()->printRows[1].desc;
            // Command2 cancels, so the weight walk ends without a thinner; only the wording of the
            // question matters here.
            run.prompter.onNextDialog(answer(&question, "Command2"));
            click(screen, "Command2");
        });
        click(chooser, "next");
    });
    run.results(h);

    // A second walk from a fresh chooser, this time for the volume path. The texts go on filling
    // the same list.
    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        chooseVolume(chooser);
        seen << child<QPushButton>(chooser, "next")->text();
        run.prompter.onNextDialog([&](QDialog& gravity) {
            activate(gravity);
            seen << child<QLabel>(gravity, "Label9")->text() << child<QLabel>(gravity, "Label4")->text()
                 << child<QLabel>(gravity, "Label3")->text();
            run.prompter.onNextDialog(answer(&missingP, "Command1"));
            click(gravity, "Command1");
            typeGravities(gravity, workedGravities);
            run.prompter.onNextDialog([&](QDialog& volume) {
                activate(volume);
                seen << child<QLabel>(volume, "Label9")->text() << child<QPushButton>(volume, "rs")->text();
                type(volume, "New", "1.5");
                run.prompter.onNextDialog(closePreview);
                click(volume, "Report2");
                // Refers to the screen's own report, so its texts are copied into the list before
                // the next click closes the screen.
                const auto& report = *static_cast<VolumeRatioScreen&>(volume).lastReport();
                seen << report.values.verdict->text << report.values.volumeWorking.weightHeading
                     << report.values.volumeWorking.volumeHeading;
                click(volume, "rs");
            });
            click(gravity, "Command1");
            click(gravity, "Command2");
        });
        click(chooser, "next");
        // Leaving through the button for new gravities returns to the gravity screen, so that
        // screen and then the chooser are closed by their own buttons for results() to return.
        click(chooser, "Command2");
    });
    run.results(h);

    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QCOMPARE(seen,
             (QStringList{"重量比",
                          "体积比",
                          "報表",
                          "离开",
                          "计算",
                          "原比值",
                          "新比值",
                          "建议增加稀释剂",
                          "報表",
                          "当量验算合格",
                          "建议增加稀释剂",
                          "下一步",
                          "依据PU涂料:PU固化剂之重量比为1.3356:1的情况下,转换成体积比,必须输入PU涂料比重、"
                          "PU固化剂比重及稀释剂比重",
                          "混合原料(PU涂料)比重",
                          "固化剂稀释剂比重",
                          "原体积比",
                          "比重修改",
                          "验算合格",
                          "Clear coat : Hardener之重量比",
                          "Clear coat : Hardener之体积比"}));
    QCOMPARE(question, "是否储存建议增加稀释剂?");
    QCOMPARE(missingP, "请输入混合原料(PU涂料)比重");
    // The reports were previewed in their Chinese layouts.
    for (const auto& s : run.prompter.shown())
        if (!s.kind.startsWith("mix_") && !s.kind.startsWith("messagebox") && s.kind != "message")
            QCOMPARE(s.title, "PU涂料与PU固化剂之比例计算");
}

void TestRatioScreens::fromTheWorkspace_data()
{
    // The page is the tab where the thinner must appear, 1 for the paint and 2 for the curing
    // agent. The totals are 100 + 49.7454 and 50 + 4.9155.
    QTest::addColumn<int>("backend");
    QTest::addColumn<bool>("volume");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("total");

    QTest::newRow("embedded, weight ratio 2") << int(TestBackend::Kind::Embedded) << false << 1 << "49.7454"
                                              << "149.7454";
    QTest::newRow("PostgreSQL, volume ratio 1") << int(TestBackend::Kind::Postgres) << true << 2 << "4.9155"
                                                << "54.9155";
}

// The worked example typed into the workspace, Calculate, a new ratio and Exit with OK: the
// suggested thinner shows on its side's page and counts in the page's total.
void TestRatioScreens::fromTheWorkspace()
{
    QFETCH(int, backend);
    QFETCH(bool, volume);
    QFETCH(int, page);
    QFETCH(QString, quantity);
    QFETCH(QString, total);

    Run run{TestBackend::Kind(backend)};
    QVERIFY2(run.backend, qPrintable(run.error));
    RunState& state = *run.state;
    // The workspace calls this function when Calculate is pressed and gets the chooser's Outcome
    // back. The other tests go through results(); here the real chooser is wired in by hand. It
    // captures state by reference, so the Run has to outlive the screen.
    auto screen = RatioWorkspaces::make(
        state,
        [&state](const HandOver& h, Converter& converter, QWidget* parent) {
            return RatioChooser::run(state, h, converter, parent);
        },
        nullptr);
    QVERIFY(screen);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    activate(*screen);
    auto* tabs = child<QTabWidget>(*screen, "p");
    // Page numbers start at 1, tab indexes at 0. Asking for a page also brings it to the front, so
    // its widgets are visible before keys and clicks are sent to them.
    const auto pageOf = [&](int number) -> QWidget& {
        tabs->setCurrentIndex(number - 1);
        return *tabs->widget(number - 1);
    };
    // Gives the worked example by hand: 56100 / 100 = 561 and 4200 / 10 = 420 as equivalent
    // weights for 100 of resin and 50 of hardener.
    MixtureDriver paint(pageOf(1), run.prompter);
    paint.add("Resin", "100");
    paint.enter("ohvalue", "100");
    MixtureDriver hardener(pageOf(2), run.prompter);
    hardener.add("Hardener", "50");
    hardener.enter("nco_per", "10");
    // Called only to switch to the third tab, where the next box is filled; the returned page is
    // not needed.
    pageOf(3);
    auto* er = child<QLineEdit>(*screen, "ER");
    QTest::mouseClick(er, Qt::LeftButton);
    // Selecting the old content makes the typed 1 replace it instead of being added to it.
    er->selectAll();
    QTest::keyClicks(er, "1");
    QTest::keyClick(er, Qt::Key_Return);

    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        if (!volume) {
            run.prompter.onNextDialog([&](QDialog& weight) {
                activate(weight);
                type(weight, "newer", "2");
                run.prompter.onNextDialog(answer(nullptr, "Command1"));
                click(weight, "Command2");
            });
            click(chooser, "next");
            // The weight path ends here; going on would choose the volume option in a chooser that
            // is already closed.
            return;
        }
        chooseVolume(chooser);
        run.prompter.onNextDialog([&](QDialog& gravity) {
            activate(gravity);
            typeGravities(gravity, workedGravities);
            run.prompter.onNextDialog([&](QDialog& ratio) {
                activate(ratio);
                type(ratio, "New", "1");
                run.prompter.onNextDialog(answer(nullptr, "Command1"));
                click(ratio, "Command2");
            });
            click(gravity, "Command1");
        });
        click(chooser, "next");
    });
    click(*screen, "Report"); // Calculate
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QVERIFY(run.prompter.allUsed());

    // A new driver on the thinned side's page, which is brought to the front again. Two rows are
    // expected: the one typed above and the suggested thinner below it at index 1.
    MixtureDriver thinned(pageOf(page), run.prompter);
    QCOMPARE(thinned.rows(), 2);
    QCOMPARE(thinned.cells(1).mid(0, 2), (QStringList{"Suggested thinner", quantity}));
    QCOMPARE(thinned.total("Tquantity"), total);
    // The volume path sends two calls here, not three, because the original ratio's report is not
    // opened. The weight path sends none.
    QCOMPARE(run.counter->ratioCalls.size(), volume ? 2 : 0); // pper at the start, mixcc
}

// The test class with Q_OBJECT is defined in a source file, so its moc output is included right
// below; without it the meta-object code would be missing at link time.
PU_TEST_GUI_MAIN(TestRatioScreens)
#include "tst_ratioscreens.moc"
