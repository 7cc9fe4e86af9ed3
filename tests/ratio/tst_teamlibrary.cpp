/*
 * Takes calculations through publishing, browsing, taking and retracting on an embedded and a
 * PostgreSQL server, mostly by the windows a user would click. A modal window blocks the click
 * that opens it, so the work inside is done by handlers given to the prompter beforehand, and a
 * handler queues further ones for the dialogs its own clicks open. The order of queueing must
 * match the order in which the dialogs appear. Published names begin with the run's account, so
 * searches and counts pick out the entries of this run. Results are checked on the screens,
 * through the server and in the local tables.
 */
#include "LoggedInRun.h"
#include "MixtureDriver.h"
#include "ScreenDriver.h"
#include "TestMain.h"

#include "calc/ui/MixtureScreens.h"
#include "calc/ui/SolidContentScreens.h"
#include "ratio/ui/RatioWorkspaces.h"
#include "screens/CalculatorRegistry.h"
#include "server/TeamLibrary.h"
#include "shell/MainMenu.h"
#include "store/OpenTables.h"
#include "store/PublishedCalculation.h"
#include "store/SolidContentTable.h"
#include "store/ui/LibraryWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>

using namespace pu::core;
using namespace pu::screens;
using namespace pu::server;
using namespace pu::store;
using pu::store::ui::LibraryWindow;

using Kind = TestBackend::Kind;

namespace {

const auto clickOk = [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton); };

// The next dialog of the program's own answered with its first button, its first line kept.
std::function<void(QDialog&)> answered(QString* line)
{
    return [line](QDialog& d) {
        if (auto* label = d.findChild<QLabel*>(QStringLiteral("L1")))
            *line = label->text();
        clickOk(d);
    };
}

// The line of libtext typed over, then OK.
std::function<void(QDialog&)> typed(const QString& text)
{
    return [text](QDialog& d) {
        auto* edit = d.findChild<QLineEdit*>(QStringLiteral("text"));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->insert(text); // typed as an input method would (QTest types ASCII only)
        clickOk(d);
    };
}

// Ownership goes in and comes out again. A null screen is passed through for the caller's QVERIFY.
// A window that does not appear in time is returned all the same, only not activated.
std::unique_ptr<QDialog> shown(std::unique_ptr<QDialog> screen)
{
    if (!screen)
        return screen;
    screen->show();
    if (QTest::qWaitForWindowExposed(screen.get()))
        QApplication::setActiveWindow(screen.get());
    return screen;
}

// Asks the server directly, past the library window. The beginning of a name is enough:
// everyCalculatorPublishes finds three different names by the account alone. Versions of one name
// come newest first.
std::vector<LibraryEntry> listed(CalcServer& server, const QString& name)
{
    LibraryQuery query;
    query.name = name;
    return server.library()->browse(query).value;
}

QString cell(QAbstractItemModel* model, int row, int column) { return model->index(row, column).data().toString(); }

} // namespace

// The team library through the real screens on the real servers: Publish on every
// calculator, the library window's list, searches, rows, Take through Save's steps, Retract
// and the stale marks, from the calculators and from the main menu.
class TestTeamLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data()
    {
        // Global data: each test below runs once per row, first embedded and then PostgreSQL, and
        // reads the row with QFETCH_GLOBAL.
        QTest::addColumn<Kind>("kind");
        QTest::newRow("embedded") << Kind::Embedded;
        QTest::newRow("postgres") << Kind::Postgres;
    }

    // 101: Publish with a comment, then the Library button lists it; its rows show read-only;
    // Take saves it locally under the confirmed name, asking before it replaces one.
    void publishAndTakeOnTheSingleProductScreen()
    {
        QFETCH_GLOBAL(Kind, kind);
        LoggedInRun run(kind);
        QVERIFY2(run.backend, qPrintable(run.error));
        auto screen = shown(pu::calc::ui::SolidContentScreens::resin(*run.state, nullptr));
        QVERIFY(screen);
        ScreenDriver s(*screen, run.prompter);
        s.add("50");
        s.enter("ohvalue", "100");
        const QString name = run.account + QStringLiteral(" Alkyd");
        s.find<QLineEdit>("proname")->setText(name);

        QCOMPARE(s.find<QPushButton>("publish")->text(), "Publish");
        QString message;
        // One click leads through two dialogs, the comment and then the result, hence two handlers
        // in that order. The semicolon and quotes must come back from the server unchanged.
        run.prompter.onNextDialog(typed(QStringLiteral("lot 7; \"new\"")));
        run.prompter.onNextDialog(answered(&message));
        s.click("publish");
        QCOMPARE(message, "Published as version 1.");
        run.prompter.onNextDialog(typed(QString())); // a second version, without a comment
        run.prompter.onNextDialog(answered(&message));
        QApplication::setActiveWindow(screen.get()); // as the window system does after a dialog
        QTest::keyClick(screen.get(), Qt::Key_U, Qt::ControlModifier);
        // The name has not changed, so publishing again counts on from version 1 to 2 and is not
        // refused as a duplicate.
        QCOMPARE(message, "Published as version 2.");
        const std::vector<LibraryEntry> entries = listed(*run.state->connection, name);
        QCOMPARE(entries.size(), size_t(2));
        // Index 1 is version 1, the older of the two.
        QCOMPARE(entries[1].comment, "lot 7; \"new\"");
        QCOMPARE(entries[1].author, run.account);

        // The library from the calculator: version 2 first; Take saves it as "Taken", and a
        // second Take of the same name asks before replacing (Cancel keeps what is there).
        QStringList seen;
        // Inside, `name` is the search box and hides the published name of the same spelling
        // outside. A failing QCOMPARE leaves only this handler and not the test, so the cells
        // gathered in `seen` are compared after the window has closed.
        run.prompter.onNextDialog([&](QDialog& d) {
            QCOMPARE(d.objectName(), "library");
            auto* name = d.findChild<QLineEdit*>("searchName");
            QTest::keyClicks(name, run.account);
            QTest::keyClick(name, Qt::Key_Return);
            auto* model = d.findChild<QTableView*>("entries")->model();
            QCOMPARE(model->rowCount(), 2);
            // Columns 0, 2, 3 and 5 are kind, version, author and comment. The comment is read
            // from row 1, because version 2 was published without one.
            seen << cell(model, 0, 0) << cell(model, 0, 2) << cell(model, 0, 3) << cell(model, 1, 5);
            auto* rows = d.findChild<QTableWidget*>("rows");
            // One add gave this calculation two rows, with the 50 at index 1. The test selects no
            // entry: the rows are already filled after the search.
            QCOMPARE(rows->rowCount(), 2);
            QCOMPARE(rows->item(1, 2)->text(), "50.00");
            QCOMPARE(rows->item(1, 4)->text(), "100.0000");
            QCOMPARE(rows->editTriggers(), QAbstractItemView::NoEditTriggers);
            // Each Take gets its two handlers just before its click: the name, then what the
            // program says to it. Queueing both pairs at once would work only as long as no other
            // dialog came between.
            run.prompter.onNextDialog(typed(QStringLiteral("Taken")));
            run.prompter.onNextDialog(clickOk); // "Save Successfully !"
            QTest::mouseClick(d.findChild<QPushButton*>("take"), Qt::LeftButton);
            run.prompter.onNextDialog(typed(QStringLiteral("Taken")));
            run.prompter.onNextDialog([](QDialog& q) {
                QCOMPARE(q.objectName(), "messagebox_2line_ok"); // "is already exists. ..."
                QTest::mouseClick(q.findChild<QPushButton*>("Command2"), Qt::LeftButton);
            });
            QTest::mouseClick(d.findChild<QPushButton*>("take"), Qt::LeftButton);
            QTest::mouseClick(d.findChild<QPushButton*>("exit"), Qt::LeftButton);
        });
        s.click("library");
        QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
        QCOMPARE(seen, (QStringList{"PU resin", "2", run.account, "lot 7; \"new\""}));

        // Load on the calculator reads what Take saved.
        s.click("Command5");
        run.prompter.onNextDialog([](QDialog& d) {
            auto* list = d.findChild<QAbstractItemView*>("sqlsavename");
            QCOMPARE(list->model()->rowCount(), 1); // the calculation itself was published, not saved
            QCOMPARE(list->model()->index(0, 0).data().toString(), "Taken");
            ListDriver::clickButton(d, ListDriver::SavedListModel::Button::Load, 0);
        });
        s.click("Command4");
        // Load shows the name confirmed at Take, not the one the calculation was published under.
        QCOMPARE(s.find<QLineEdit>("proname")->text(), "Taken");
        QCOMPARE(s.rows(), 2);
        QCOMPARE(s.cells(1).at(1), "100.0000");
    }

    // The server lost while the library is asked (the embedded store gone, the PostgreSQL
    // session ended): told once by the connection-lost rule, the run is to end, and the
    // calculator under the window closes.
    void lostServerClosesTheCalculator()
    {
        QFETCH_GLOBAL(Kind, kind);
        LoggedInRun run(kind);
        QVERIFY2(run.backend, qPrintable(run.error));
        auto screen = shown(pu::calc::ui::SolidContentScreens::resin(*run.state, nullptr));
        QVERIFY(screen);
        // The loss is made by removing the database file in one case and by ending the account's
        // sessions in the other. The checks after it are the same for both.
        if (kind == Kind::Embedded)
            QVERIFY(QFile::remove(run.backend->workFolder().absoluteFilePath("calcserver.sqlite")));
        else
            run.backend->terminateSessions(run.account);
        run.prompter.answerNext(ScriptedPrompter::Answer::Ok);
        QTest::mouseClick(screen->findChild<QPushButton*>("library"), Qt::LeftButton);
        // The click returns only after the message is answered, so the flag can be read at once.
        // The closing of the calculator is polled for below, as it may need the event loop.
        QVERIFY(run.state->quitsw);
        QCOMPARE(run.prompter.shown().size(), size_t(1));
        QVERIFY(run.prompter.shown().front().text.contains("connection has been disrupted"));
        QTRY_VERIFY(!screen->isVisible());
        QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    }

    // 103, 104 and 105 publish their own kinds; a blank name is refused with the screen's
    // message, as its Save does.
    void everyCalculatorPublishes()
    {
        QFETCH_GLOBAL(Kind, kind);
        LoggedInRun run(kind);
        QVERIFY2(run.backend, qPrintable(run.error));
        QString message;
        // The screen belongs to the loop body, so the resin calculator is destroyed before the
        // curing agent's is opened.
        for (bool resin : {true, false}) {
            auto screen = shown(resin ? pu::calc::ui::MixtureScreens::resin(*run.state, nullptr)
                                      : pu::calc::ui::MixtureScreens::curingAgent(*run.state, nullptr));
            QVERIFY(screen);
            MixtureDriver m(*screen, run.prompter);
            // A single handler: with a blank name the refusal comes at once and no comment is
            // asked for.
            run.prompter.onNextDialog(answered(&message));
            m.click("publish");
            QCOMPARE(message, "Please input Product name!");
            m.add(QStringLiteral("SOLVENT"), QStringLiteral("10"));
            m.find<QLineEdit>("proname")->setText(run.account + (resin ? " OH blend" : " NCO blend"));
            run.prompter.onNextDialog(typed(QString()));
            run.prompter.onNextDialog(answered(&message));
            m.click("publish");
            QCOMPARE(message, "Published as version 1.");
            QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
        }
        auto workspace = shown(pu::ratio::ui::RatioWorkspaces::make(
            *run.state, pu::ratio::ui::RatioWorkspaces::results(*run.state), nullptr));
        QVERIFY(workspace);
        MixtureDriver page(*workspace->findChild<QWidget*>("page1"), run.prompter);
        // One row on page 1 is enough to publish a workspace: page 2 stays empty and no ER is
        // typed.
        page.add(QStringLiteral("RESIN R"), QStringLiteral("100"));
        workspace->findChild<QLineEdit*>("savename")->setText(run.account + " Mix");
        run.prompter.onNextDialog(typed(QStringLiteral("工作区")));
        run.prompter.onNextDialog(answered(&message));
        QTest::mouseClick(workspace->findChild<QPushButton*>("publish"), Qt::LeftButton);
        QCOMPARE(message, "Published as version 1.");

        const std::vector<LibraryEntry> entries = listed(*run.state->connection, run.account);
        QCOMPARE(entries.size(), size_t(3));
        // The order is resin, curing agent, workspace. By name, Mix would come first.
        QCOMPARE(entries[0].kind, LibraryKind::ResinBlend);
        QCOMPARE(entries[1].kind, LibraryKind::CuringAgentBlend);
        QCOMPARE(entries[2].kind, LibraryKind::Workspace);
        QCOMPARE(entries[2].comment, "工作区");
        // The rows are fetched separately, by the entry's id. Their `part` records the page,
        // without which the two blends of a workspace could not be told apart.
        const LibraryContent content = run.state->connection->library()->content(entries[2].id).value;
        QCOMPARE(content.rows.size(), size_t(1));
        QCOMPARE(content.rows[0].desc, "RESIN R");
        QCOMPARE(content.rows[0].part, LibraryRow::Part::ResinPage);
        QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    }

    // Take from the menu's window, for each kind, into its own local table: what the local
    // table then loads is what was published (a blend with its totals, a workspace with its
    // product names and ER).
    void takeEveryKindFromTheMenu()
    {
        QFETCH_GLOBAL(Kind, kind);
        LoggedInRun run(kind);
        QVERIFY2(run.backend, qPrintable(run.error));
        TeamLibrary& library = *run.state->connection->library();
        // These rows go straight to the library and no calculator touches them, so what is loaded
        // at the end can be compared with them whole.
        ComponentRow resin;
        resin.desc = QStringLiteral("RESIN 甲");
        resin.mode = 1;
        resin.quantity = 60;
        resin.ohvalue = 56;
        resin.oh = Figure::fromRatio(17, 10);
        resin.ohew = 1000;
        ComponentRow hardener;
        hardener.desc = QStringLiteral("HARD");
        hardener.mode = 1;
        hardener.quantity = 30;
        hardener.nco = 22;
        // 4200 / 22 = 190.9090... has no end as a decimal. Rounded to 190.9091 it can be written
        // out and come back equal.
        hardener.ncoew = Figure::fromRatio(4200, 22).rounded(4);
        const SavedMixtureTotals totals{56, 0, 0, false};
        // The ER is 21 / 20 = 1.05, so an ER replaced by a plain 1 on the way would show.
        const SavedWorkspace workspace{
            QStringLiteral("Paint"), {resin}, QStringLiteral("Hardener"), {hardener}, Figure::fromRatio(21, 20)};
        const QString tag = run.account;
        QVERIFY(library.publish(LibraryKind::ResinBlend, tag + " blend", {}, PublishedCalculation::of({resin}, totals))
                    .ok());
        QVERIFY(library.publish(LibraryKind::Workspace, tag + " mix", {}, PublishedCalculation::of(workspace)).ok());

        // The window is opened once per entry. The same search finds both, so rows 0 and 1 cover
        // the blend and the workspace whichever is listed first.
        for (int row = 0; row < 2; ++row) {
            run.prompter.onNextDialog([&](QDialog& d) {
                QTest::keyClicks(d.findChild<QLineEdit*>("searchName"), tag);
                QTest::mouseClick(d.findChild<QPushButton*>("search"), Qt::LeftButton);
                auto* entries = d.findChild<QTableView*>("entries");
                entries->setCurrentIndex(entries->model()->index(row, 0));
                run.prompter.onNextDialog(clickOk); // the name offered: the version's own
                run.prompter.onNextDialog(clickOk); // "Save Successfully !"
                QTest::mouseClick(d.findChild<QPushButton*>("take"), Qt::LeftButton);
                QTest::mouseClick(d.findChild<QPushButton*>("exit"), Qt::LeftButton);
            });
            // Blocks until the handler clicks exit, so the handler may hold the loop's `row` by
            // reference.
            LibraryWindow::run(*run.state, nullptr, nullptr);
        }
        QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
        auto tables = OpenTables::open(
            run.backend->workFolder(),
            {{LocalTable::T03, DbfTable::Access::Shared}, {LocalTable::T05, DbfTable::Access::Shared}});
        QVERIFY(tables);
        // Equality covers the whole row, so the Chinese character in the description has to
        // survive the server and the DBF file too.
        QCOMPARE(tables.value()->mixtures(Product::Resin)->load(tag + " blend").value(),
                 (std::vector<ComponentRow>{resin}));
        QCOMPARE(tables.value()->mixtures(Product::Resin)->totals(tag + " blend").value(), totals);
        QCOMPARE(tables.value()->workspaces()->load(tag + " mix").value(), workspace);
    }

    // From the main menu (its small button and Ctrl+B): another account's Retract is refused
    // and told; where used finds the blend, whose stale mark names the figure that differs;
    // the author retracts. In Chinese the texts are Chinese.
    void retractStaleAndWhereUsedFromTheMenu()
    {
        QFETCH_GLOBAL(Kind, kind);
        LoggedInRun run(kind);
        QVERIFY2(run.backend, qPrintable(run.error));
        TeamLibrary& library = *run.state->connection->library();
        const QString resin = run.account + QStringLiteral(" R");
        LibraryContent single;
        LibraryRow row;
        row.sc = 100;
        row.ohvalue = 56;
        single.rows = {row};
        QVERIFY(library.publish(LibraryKind::Resin, resin, {}, single).ok());
        LibraryContent blend;
        // The blend carries the resin's name as its description and a copy of its figures, OH
        // value 56. Where used and the stale mark find the resin by that name.
        LibraryRow component = row;
        component.desc = resin;
        component.quantity = 10;
        blend.rows = {component};
        QVERIFY(library.publish(LibraryKind::ResinBlend, run.account + QStringLiteral(" B"), {}, blend).ok());
        // Only the OH value changes, from 56 to 60, in a second version of the same name. The
        // blend still holds 56, and this publish makes it stale.
        single.rows[0].ohvalue = 60;
        QVERIFY(library.publish(LibraryKind::Resin, resin, {}, single).ok());

        // Another account, in Chinese, from its main menu.
        const QString other = TestBackend::freshAccount();
        QVERIFY(run.backend->createAccount(other, QStringLiteral("secret"), 1));
        // A second user in the same process, with a prompter, state and connection of its own but
        // the same work folder. Its dialogs are answered apart from those of run.prompter.
        ScriptedPrompter prompter;
        RunState state(prompter, run.backend->workFolder());
        state.connection = run.backend->connect(other, QStringLiteral("secret"));
        QVERIFY(state.connection);
        state.setLanguage(1);
        CalculatorRegistry calculators;
        pu::shell::MainMenu menu(state, calculators);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QApplication::setActiveWindow(&menu);
        QApplication::processEvents();
        QCOMPARE(menu.findChild<QPushButton*>("library")->text(), "配方库");
        {
            auto calculator = pu::calc::ui::SolidContentScreens::resin(state, nullptr);
            QVERIFY(calculator);
            QCOMPARE(calculator->findChild<QPushButton*>("publish")->text(), "发布");
            QCOMPARE(calculator->findChild<QPushButton*>("library")->text(), "配方库");
        }

        QStringList seen;
        prompter.onNextDialog([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), "团队配方库");
            auto* used = d.findChild<QLineEdit*>("searchUsed");
            QTest::keyClicks(used, resin);
            QTest::mouseClick(d.findChild<QPushButton*>("search"), Qt::LeftButton);
            auto* model = d.findChild<QTableView*>("entries")->model();
            // Where used lists the blend alone. The two versions of the resin itself do not count
            // as uses.
            QCOMPARE(model->rowCount(), 1);
            seen << cell(model, 0, 1) << d.findChild<QLabel*>("stale")->text();
            prompter.onNextDialog(clickOk);                       // 撤回？
            // emplaceBack adds an empty third string whose address the handler keeps. Append
            // nothing to `seen` until the message is answered, or the list may move its strings
            // and leave the pointer dangling.
            prompter.onNextDialog(answered(&seen.emplaceBack())); // refused
            QTest::mouseClick(d.findChild<QPushButton*>("retract"), Qt::LeftButton);
            QTest::mouseClick(d.findChild<QPushButton*>("exit"), Qt::LeftButton);
        });
        QTest::keyClick(&menu, Qt::Key_B, Qt::ControlModifier);
        QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join('\n')));
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[0], run.account + QStringLiteral(" B"));
        // The mark has to name the component, the figure and both values: 56 in the blend against
        // 60 in the newer resin.
        QVERIFY2(seen[1].contains(resin) && seen[1].contains("OH 值") && seen[1].contains("56.0000")
                     && seen[1].contains("60.0000"),
                 qPrintable(seen[1]));
        QVERIFY2(seen[2].contains("作者"), qPrintable(seen[2]));
        // Asked through the author's connection: the refused Retract has left the entry in place.
        QCOMPARE(listed(*run.state->connection, run.account + QStringLiteral(" B")).size(), size_t(1));
        state.setLanguage(0);

        // The author retracts it from the menu's button; the list is empty then.
        ScriptedPrompter& mine = run.prompter;
        pu::shell::MainMenu own(*run.state, calculators);
        own.show();
        QVERIFY(QTest::qWaitForWindowExposed(&own));
        // No row count is -1, so a handler that did not run is told apart from an empty list.
        int left = -1;
        mine.onNextDialog([&](QDialog& d) {
            auto* name = d.findChild<QLineEdit*>("searchName");
            QTest::keyClicks(name, run.account + QStringLiteral(" B"));
            QTest::mouseClick(d.findChild<QPushButton*>("search"), Qt::LeftButton);
            // Only the confirmation is planned for: a refusal after it would be left to the check
            // for unexpected messages.
            mine.onNextDialog(clickOk);
            QTest::mouseClick(d.findChild<QPushButton*>("retract"), Qt::LeftButton);
            // Read while the window is still open, so it also shows that Retract brought the list
            // up to date.
            left = d.findChild<QTableView*>("entries")->model()->rowCount();
            QTest::mouseClick(d.findChild<QPushButton*>("exit"), Qt::LeftButton);
        });
        QTest::mouseClick(own.findChild<QPushButton*>("library"), Qt::LeftButton);
        QCOMPARE(left, 0);
        QVERIFY2(mine.unexpected().isEmpty(), qPrintable(mine.unexpected().join('\n')));
    }
};

// As the test class stands in a source file, its slots can be run only with the .moc file included
// below.
PU_TEST_GUI_MAIN(TestTeamLibrary)
#include "tst_teamlibrary.moc"
