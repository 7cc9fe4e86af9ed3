/*
 * Drives the resin and curing agent solid content screens through complete sessions and compares
 * grid cells, counts of server statements and saved rows. The first flow runs on both backends: it
 * enters a figure, adds a row, saves under two names, clears, loads back and exits, each step
 * building on the rows and counters the one before left. The second runs from the main menu on
 * PostgreSQL and has its sessions ended in the middle. Answers to dialogs are queued in the
 * prompter, so each must be set up before the click that opens its dialog.
 */
#include "ListDriver.h"
#include "LoggedInRun.h"
#include "ScreenDriver.h"
#include "ScriptedPrompter.h"
#include "TestBackends.h"
#include "TestMain.h"

#include "calc/ui/SolidContentScreen.h"
#include "calc/ui/SolidContentScreens.h"
#include "screens/CalculatorRegistry.h"
#include "screens/RunState.h"
#include "shell/MainMenu.h"
#include "store/SolidContentTable.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QSqlQuery>

using namespace pu::calc::ui;
using namespace pu::core;
using namespace pu::screens;
using namespace pu::shell;
using namespace pu::store;

// Whole flows of the single-product screens on the real calculation servers: the embedded
// one in the working folder and the throwaway PostgreSQL server of the test run.
class TestSolidContentBackends : public QObject
{
    Q_OBJECT
private slots:
    void calculateSaveLoad_data();
    void calculateSaveLoad();
    void serverLostInTheMiddleOfASeries();
};

namespace {

// Answers one dialog for each time it is queued, so a save that raises two dialogs needs it queued
// twice.
const auto clickOk = [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton); };

using Run = LoggedInRun;

// Opens the table anew, apart from the screen. A failed open or load gives an empty vector, which
// then fails the comparison with the rows the screen showed.
std::vector<SolidContentRow> savedRows(const QDir& folder, Product kind, const QString& name)
{
    auto table = SolidContentTable::open(folder, kind, DbfTable::Access::Shared);
    if (!table)
        return {};
    auto rows = table.value()->load(name);
    return rows ? rows.value() : std::vector<SolidContentRow>{};
}

} // namespace

void TestSolidContentBackends::calculateSaveLoad_data()
{
    QTest::addColumn<int>("backend");
    QTest::addColumn<bool>("resin");
    QTest::addColumn<QString>("box"); // the figure entered at 50 %
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<QStringList>>("grid"); // 100 %, 50 %, 25 %

    // Entering 100 at 50 % gives 200 at 100 % and 50 at 25 %. OH % is the value / 33 (200 / 33 =
    // 6.0606), and the equivalent weight runs the other way: 56100 / 200 = 280.5, 56100 / 50 =
    // 1122.
    const QList<QStringList> oh{{"100.00%", "200.0000", "6.0606%", "280.5000", ""},
                                {"50.00%", "100.0000", "3.0303%", "561.0000", "Delete"},
                                {"25.00%", "50.0000", "1.5152%", "1,122.0000", "Delete"}};
    // The percentage scales with the solid content and the weight against it: 4200 / 40 = 105,
    // 4200 / 10 = 420. There is one column fewer than for OH, so the weight is cell 2 here and
    // cell 3 there.
    const QList<QStringList> nco{{"100.00%", "40.0000%", "105.0000", ""},
                                 {"50.00%", "20.0000%", "210.0000", "Delete"},
                                 {"25.00%", "10.0000%", "420.0000", "Delete"}};
    for (auto [kind, name] :
         {std::pair{TestBackend::Kind::Embedded, "embedded"}, std::pair{TestBackend::Kind::Postgres, "PostgreSQL"}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, OH value 100 at 50 %").arg(name)))
            << int(kind) << true << "ohvalue"
            << "100" << oh;
        // Only %1 is a place marker for arg(); the other percent signs are followed by a space or
        // the end and stay as text.
        QTest::newRow(qPrintable(QStringLiteral("%1, NCO % 20 at 50 %").arg(name))) << int(kind) << false << "nco_per"
                                                                                    << "20" << nco;
    }
}

void TestSolidContentBackends::calculateSaveLoad()
{
    QFETCH(int, backend);
    QFETCH(bool, resin);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QList<QStringList>, grid);

    Run run{TestBackend::Kind(backend)};
    // Checked first, since the lines below dereference run.state and run.backend.
    QVERIFY2(run.backend, qPrintable(run.error));
    std::unique_ptr<QDialog> screen = resin ? SolidContentScreens::resin(*run.state, nullptr)
                                            : SolidContentScreens::curingAgent(*run.state, nullptr);
    QVERIFY(screen);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    QApplication::setActiveWindow(screen.get());
    ScreenDriver s(*screen, run.prompter);

    // No figure exists yet, so neither add reaches the server; the count of 1 below depends on
    // that. Choosing 50 % then decides which row the entered figure belongs to.
    s.add("50");
    s.add("25");
    s.choose("50.00%");
    s.enter(qPrintable(box), value);
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    // The three rows in one statement.
    QCOMPARE(run.counter->conversions(), 1);
    QCOMPARE(run.counter->rows(), 3);
    for (int row = 0; row < grid.size(); ++row)
        QCOMPARE(s.cells(row), grid[row]);

    // 0 % added after the calculation: the four rows converted at once, in one statement,
    // and the new one reads INF.
    s.add("0");
    QCOMPARE(run.counter->conversions(), 2);
    // The counter runs on through the whole test: 3 rows from the entry and 4 from this
    // conversion.
    QCOMPARE(run.counter->rows(), 7);
    QCOMPARE(s.rows(), 4);
    QCOMPARE(s.cells(3).at(0), "0.00%");
    QCOMPARE(s.cells(3).at(resin ? 3 : 2), "INF");
    for (int row = 0; row < grid.size(); ++row)
        QCOMPARE(s.cells(row), grid[row]);

    const auto tableKind = resin ? Product::Resin : Product::CuringAgent;
    auto* proname = s.find<QLineEdit>("proname");
    // The click handler has to be waiting when Command2 opens its dialog. The dialog takes the
    // activation from the screen, which needs it back for its boxes to get the focus.
    const auto saveAs = [&](const QString& name) {
        proname->setText(name);
        run.prompter.onNextDialog(clickOk);
        s.click("Command2");
        QApplication::setActiveWindow(screen.get());
    };
    // Compares the calculation's own rows, not the formatted grid text. The lambda returns a copy,
    // so a result kept earlier stays as it was while the screen changes.
    const auto rowsShown
        = [&] { return qobject_cast<SolidContentScreen*>(screen.get())->calculation().table().rows(); };
    const std::vector<SolidContentRow> calculated = rowsShown();
    saveAs("calculated");

    // The INF box over every row, saved under a second name.
    s.choose("100.00%");
    const char* ew = resin ? "ohew" : "ncoew";
    // The click into the weight box brings up the INF check box, which is then ticked at 100 % but
    // must apply to every row.
    QTest::mouseClick(s.box(ew), Qt::LeftButton);
    QVERIFY(s.find<QCheckBox>("INF")->isVisible());
    QTest::mouseClick(s.find<QCheckBox>("INF"), Qt::LeftButton);
    for (int row = 0; row < s.rows(); ++row)
        QCOMPARE(s.cells(row).at(resin ? 3 : 2), "INF");
    saveAs("no groups");
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QCOMPARE(run.counter->conversions(), 2); // the INF box asks the server nothing

    // Loaded back from the file: the calculated rows, in their saved order.
    const std::vector<SolidContentRow> noGroups = rowsShown();
    // Command5 leaves a single row, so the four rows checked after the load can only come from the
    // file.
    s.click("Command5");
    QCOMPARE(s.rows(), 1);
    run.prompter.onNextDialog(
        [](QDialog& d) { ListDriver::clickButton(d, ListDriver::SavedListModel::Button::Load, 0); });
    s.click("Command4");
    QCOMPARE(proname->text(), "calculated");
    QCOMPARE(s.find<QComboBox>("sc")->currentText(), "100.00%");
    for (int row = 0; row < grid.size(); ++row)
        QCOMPARE(s.cells(row), grid[row]);
    QCOMPARE(s.cells(3).at(resin ? 3 : 2), "INF");
    QVERIFY(rowsShown() == calculated);

    s.click("exit");
    QVERIFY(!screen->isVisible());
    // Destroyed before the tables are read, so the comparison rests on what the file holds once
    // the screen is gone.
    screen.reset();
    QVERIFY(savedRows(run.backend->workFolder(), tableKind, "calculated") == calculated);
    QVERIFY(savedRows(run.backend->workFolder(), tableKind, "no groups") == noGroups);
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

// Follows the loss of the server outward: one message, the screen closes, quitsw is set and the
// menu hides, with no logout recorded and no session left.
void TestSolidContentBackends::serverLostInTheMiddleOfASeries()
{
    Run run(TestBackend::Kind::Postgres);
    QVERIFY2(run.backend, qPrintable(run.error));
    CalculatorRegistry calculators;
    calculators.add(101, &SolidContentScreens::resin);
    MainMenu menu(*run.state, calculators);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    const QString t01 = run.backend->workFolder().filePath("t01.dbf");
    // No file size is negative, so the last size check fails if the dialog handler never runs.
    qint64 sizeBefore = -1;
    // The whole screen session happens inside this handler while menu.run() is under way. A failed
    // check in here leaves only the lambda; the checks after the run are still made.
    run.prompter.onNextDialog([&](QDialog& screen) {
        QApplication::setActiveWindow(&screen);
        ScreenDriver s(screen, run.prompter);
        s.add("50");
        s.add("25");
        s.enter("ohvalue", "100");
        // Saved twice: the replaced rows stay flagged in the file until Exit compacts it.
        s.find<QLineEdit>("proname")->setText("Resin A");
        run.prompter.onNextDialog(clickOk);
        s.click("Command2");
        // The name exists by now, so this save raises two dialogs.
        run.prompter.onNextDialog(clickOk);
        run.prompter.onNextDialog(clickOk);
        s.click("Command2");
        sizeBefore = QFileInfo(t01).size();
        // The second series loses the server: its one statement of three rows fails.
        run.counter->beforeConversion = [&](int n) {
            // The entry of 100 was conversion 1, so the sessions end just before the statement for
            // 150 is sent.
            if (n == 2)
                run.backend->terminateSessions(run.account);
        };
        run.prompter.answerNext(Prompter::Answer::Ok);
        s.enter("ohvalue", "150");
        QTRY_VERIFY(!screen.isVisible());
    });
    menu.run();

    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QCOMPARE(run.counter->conversions(), 2); // nothing after the failed one
    // The failed statement counts too: 3 + 3 rows.
    QCOMPARE(run.counter->rows(), 6);
    const auto& shown = run.prompter.shown();
    const auto lost = std::count_if(shown.begin(), shown.end(), [](const ScriptedPrompter::Shown& m) {
        return m.title == "NOTE" && m.text == "Your internet connection has been disrupted,please Log-in again.";
    });
    QCOMPARE(lost, 1);
    QVERIFY(run.state->quitsw);
    QTRY_VERIFY(!menu.isVisible()); // the menu ends the run
    QCOMPARE(run.backend->recordCount(run.account, "logout"), 0);
    QCOMPARE(QFileInfo(t01).size(), sizeBefore); // not compacted
    // Nor did the client open a new session behind the program's back.
    QSqlQuery sessions(run.backend->adminDatabase());
    // The querying session is itself listed in pg_stat_activity; the filter on usename leaves only
    // those of the account.
    QVERIFY(
        sessions.exec(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = '%1'").arg(run.account)));
    QVERIFY(sessions.next());
    QCOMPARE(sessions.value(0).toInt(), 0);
}

PU_TEST_GUI_MAIN(TestSolidContentBackends)
#include "tst_solidcontentbackends.moc"
