/*
 * Drives the ratio workspace dialog with simulated clicks and keys, then checks what the user
 * sees, what Calculate passes on and what lands in the DBF tables. Each test makes a Run first and
 * opens the screen from it, so the screen is destroyed before the state it refers to. The helpers
 * bring a tab to the front before typing, because keys belong to the page shown. Messages appear
 * inside the click or key that causes them, so their answers have to be queued beforehand.
 */
#include "ButtonKeys.h"
#include "LoggedInRun.h"
#include "MixtureDriver.h"
#include "ScriptedPrompter.h"
#include "TestBackends.h"
#include "TestMain.h"

#include "calc/ui/MixturePanel.h"
#include "ratio/ui/RatioWorkspace.h"
#include "ratio/ui/RatioWorkspaces.h"
#include "screens/RunState.h"
#include "store/MixtureTable.h"
#include "store/WorkspaceTable.h"

#include <QAction>
#include <QFileInfo>
#include <QProcess>
#include <QTabWidget>

using namespace pu::calc::ui;
using namespace pu::core;
using namespace pu::ratio;
using namespace pu::ratio::ui;
using namespace pu::screens;
using namespace pu::store;

// The ratio workspace on the real calculation servers, with the ratio results replaced by a
// script that records what Calculate hands over and answers with the outcome a test wants.
class TestRatioWorkspace : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared. Each test has its own Run, so none leans on
    // what an earlier one left. A slot ending in _data is no test: it supplies the rows for its
    // namesake.
    void calculateEnabledAndEr();
    void workedExampleHandedOverAndThinnerKept_data();
    void workedExampleHandedOverAndThinnerKept();
    void saveAndLoad();
    void tableHeldByAnotherCopy();
    void serverLostOnAPage();
    void keysOfThePageShown();
    void eachPageUndoesItsOwn();
    void keptThinnerUndoneAndScaled();
};

namespace {

// The parsed value is dereferenced unchecked, so pass only a literal that Figure::parse accepts,
// such as "16.78".
Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

// A logged-in run that also plays the ratio results. `answer` is read when Calculate runs, so a
// test may set it after open().
struct Run : LoggedInRun
{
    using LoggedInRun::LoggedInRun;

    // The workspace, shown; its Calculate runs `results`.
    std::unique_ptr<QDialog> open()
    {
        // The callback holds a pointer to this Run, so the Run must outlive the screen. It records
        // the HandOver and returns at once, without opening a results dialog.
        auto screen = RatioWorkspaces::make(
            *state,
            [this](const HandOver& handOver, pu::server::Converter&, QWidget*) {
                handedOver.push_back(handOver);
                return answer;
            },
            nullptr);
        if (!screen)
            return nullptr;
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get()))
            return nullptr;
        // Qt gives keyboard focus and shortcuts to the active window, so the focus checks and the
        // key presses in the tests depend on this.
        QApplication::setActiveWindow(screen.get());
        return screen;
    }

    // Grows by one for each Calculate that gets past its checks, so an empty vector shows that the
    // click was refused first.
    std::vector<HandOver> handedOver;
    Outcome answer;
};

// Pages count from 1 and tabs from 0, so page 3 is index 2. The call also brings that tab to the
// front: even a mere lookup changes which page takes the next keys.
QWidget& page(QDialog& screen, int number)
{
    auto* tabs = screen.findChild<QTabWidget*>(QStringLiteral("p"));
    tabs->setCurrentIndex(number - 1);
    return *tabs->widget(number - 1);
}

RatioWorkspace& workspace(QDialog& screen) { return *qobject_cast<RatioWorkspace*>(&screen); }

// Searches the whole dialog by object name. Both blend pages carry the same buttons, so use this
// for the workspace's own and a MixtureDriver for those of a page.
void click(QDialog& screen, const char* button)
{
    QTest::mouseClick(screen.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

// selectAll lets the typed text replace the old value instead of adding to it. Page 3 stays in
// front, so a test that goes on with a blend must choose its page again.
void typeEr(QDialog& screen, const QString& text)
{
    page(screen, 3);
    auto* er = screen.findChild<QLineEdit*>(QStringLiteral("ER"));
    QTest::mouseClick(er, Qt::LeftButton);
    er->selectAll();
    QTest::keyClicks(er, text);
    QTest::keyClick(er, Qt::Key_Return);
}

// The worked example: 100 of a resin of OH value 100 and 50 of a curing agent of NCO % 10.
void buildWorkedExample(QDialog& screen, ScriptedPrompter& prompter)
{
    // Each page gets two undo steps, the added row and then its figure, which eachPageUndoesItsOwn
    // counts on.
    MixtureDriver paint(page(screen, 1), prompter);
    paint.add("Resin", "100");
    paint.enter("ohvalue", "100");
    MixtureDriver hardener(page(screen, 2), prompter);
    hardener.add("Hardener", "50");
    hardener.enter("nco_per", "10");
    typeEr(screen, "1");
}

} // namespace

void TestRatioWorkspace::calculateEnabledAndEr()
{
    Run run(TestBackend::Kind::Embedded);
    QVERIFY2(run.backend, qPrintable(run.error));
    auto screen = run.open();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), "Ratio of PU paint to PU curing agent");
    auto* calculate = screen->findChild<QPushButton*>(QStringLiteral("Report"));
    QVERIFY(!calculate->isEnabled());

    // One row on either page enables Calculate; deleting it disables it again.
    MixtureDriver hardener(page(*screen, 2), run.prompter);
    hardener.add("Hardener", "50");
    QVERIFY(calculate->isEnabled());
    // page() moves to page 1 here. isHidden reads the box's own flag, so an unselected tab alone
    // would not make this true.
    QVERIFY(page(*screen, 1).findChild<EntryBox*>(QStringLiteral("quantity"))->isHidden());

    // Calculate with ER 0: the message, nothing handed over.
    run.prompter.answerNext(Prompter::Answer::Ok);
    click(*screen, "Report");
    QCOMPARE(run.prompter.shown().back().text, "Input mistake !  ER  Must be greater than 0");
    QCOMPARE(run.prompter.shown().back().title, "Note");
    QVERIFY(run.handedOver.empty());

    // Leaving the ER box with 0 or less, or with no number, says so and keeps the focus.
    for (const char* typed : {"0", "-2", "1,5"}) {
        run.prompter.answerNext(Prompter::Answer::Ok);
        typeEr(*screen, typed);
        QVERIFY2(!run.prompter.shown().empty(), typed);
        // Polled, because the focus may return to the box only after further events have run.
        QTRY_VERIFY(screen->findChild<QLineEdit*>(QStringLiteral("ER"))->hasFocus());
    }
    // 0 and -2 give this text. 1,5 is no number and is told in other words, and Calculate's
    // message above names ER, so neither is counted.
    QCOMPARE(run.prompter.texts().count("Input mistake ! Must be greater than 0"), 2);
    // A valid ER must stand in the box before the next step goes to page 2, or leaving it would
    // raise the message again.
    typeEr(*screen, "1.5");

    run.prompter.answerNext(Prompter::Answer::Yes);
    QVERIFY(MixtureDriver(page(*screen, 2), run.prompter).clickDelete(0));
    QVERIFY(!calculate->isEnabled());
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

void TestRatioWorkspace::workedExampleHandedOverAndThinnerKept_data()
{
    QTest::addColumn<int>("backend");
    QTest::newRow("embedded") << int(TestBackend::Kind::Embedded);
    QTest::newRow("PostgreSQL") << int(TestBackend::Kind::Postgres);
}

void TestRatioWorkspace::workedExampleHandedOverAndThinnerKept()
{
    QFETCH(int, backend);
    Run run{TestBackend::Kind(backend)};
    QVERIFY2(run.backend, qPrintable(run.error));
    auto screen = run.open();
    QVERIFY(screen);
    buildWorkedExample(*screen, run.prompter);

    // The ratio results keep a thinner of 16.78 for the curing agent.
    run.answer = Outcome{Screen::Workspace, Thinner{Product::CuringAgent, fig("16.78")}};
    click(*screen, "Report");
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QCOMPARE(run.handedOver.size(), size_t(1));
    // A reference into the vector: a further Calculate could reallocate it, so copy the entry if
    // the test is to click Report again.
    const HandOver& h = run.handedOver.front();
    QCOMPARE(h.er, fig("1"));
    // One print row from each page. Here they carry modes 1 and 2, while the same two rows are
    // saved in t05 with mode 1 each (see saveAndLoad).
    QCOMPARE(h.print.size(), size_t(2));
    QCOMPARE(h.print[0].mode, 1);
    QCOMPARE(h.print[1].mode, 2);
    QCOMPARE(h.proname1, "PU paint");
    // With a single row in each blend the total is that row's figure: OH value 100, and 4200 / 10
    // = 420 for the NCO equivalent weight.
    QCOMPARE(h.tohvalue, TotalCell::number(fig("100")));
    QCOMPARE(h.tncoew, TotalCell::number(fig("420")));
    QCOMPARE(h.paintWeightShown(), TotalCell::Kind::Number);
    QCOMPARE(h.curingAgentWeightShown(), TotalCell::Kind::Number);

    MixtureDriver hardener(page(*screen, 2), run.prompter);
    QCOMPARE(hardener.rows(), 2);
    QCOMPARE(hardener.cells(1).mid(0, 2), (QStringList{"Suggested thinner", "16.7800"}));
    QCOMPARE(hardener.cells(1).at(3), "INF");
    QCOMPARE(hardener.total("Tquantity"), "66.7800");
    QCOMPARE(hardener.find<QComboBox>("desc")->count(), 1); // not in the description list
    // Nor may ADD take its description.
    run.prompter.answerNext(Prompter::Answer::Ok);
    hardener.add("Suggested thinner", "1");
    QCOMPARE(run.prompter.shown().back().text, "The description already exists");
    QCOMPARE(hardener.rows(), 2);
}

void TestRatioWorkspace::saveAndLoad()
{
    Run run(TestBackend::Kind::Embedded);
    QVERIFY2(run.backend, qPrintable(run.error));
    auto screen = run.open();
    QVERIFY(screen);
    buildWorkedExample(*screen, run.prompter);
    auto* savename = screen->findChild<QLineEdit*>(QStringLiteral("savename"));
    // Answers are used in the order queued, so the replace question goes ahead of the success
    // message. `question` can be a local, because the click returns only after both dialogs are
    // answered.
    const auto save = [&](const QString& name, bool replaces = false) {
        savename->setText(name);
        QStringList question;
        if (replaces)
            MixtureDriver(*screen, run.prompter).answerDialog(&question); // OK to replace
        MixtureDriver(*screen, run.prompter).answerDialog();              // "Save Successfully !"
        click(*screen, "Command2");
        if (replaces)
            QCOMPARE(question.mid(2), (QStringList{name, "is already exists. Do you want to replace it ?"}));
    };
    save("Work 1");
    save("Work"); // the beginning of a saved name is another name: nothing asked
    // t05 as another program reads it: page 1's rows, then page 2's, ER on each.
    QProcess python;
    // Needs dbfread installed for this python3. Standard error is joined to the output compared
    // below, so a missing module shows as text in the failure.
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys, dbfread\n"
                  "for r in dbfread.DBF(sys.argv[1], encoding='gbk'):\n"
                  "    print('|'.join(str(r[k]).rstrip() for k in ('SAVENAME', 'PAGE', 'DESC', 'MODE', 'QUANTITY',"
                  " 'OHVALUE', 'OH', 'OHEW', 'NCO', 'NCOEW', 'INFSW', 'INITSW', 'APPMODE', 'ER')))",
                  run.backend->workFolder().filePath(QStringLiteral("t05.dbf"))});
    QVERIFY(python.waitForFinished());
    // Traced from the input: OH is 100 / 33 = 3.0303, the OH equivalent weight 56100 / 100 = 561.
    // Records stand in the order saved, so Work 1 comes first.
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()) + QString::fromUtf8(python.readAllStandardError()),
             "Work 1|1|Resin|1|100.0|100.0|3.0303|561.0|0.0|0.0|False|False|0|1.0\n"
             "Work 1|2|Hardener|1|50.0|0.0|0.0|0.0|10.0|420.0|False|False|0|1.0\n"
             "Work|1|Resin|1|100.0|100.0|3.0303|561.0|0.0|0.0|False|False|0|1.0\n"
             "Work|2|Hardener|1|50.0|0.0|0.0|0.0|10.0|420.0|False|False|0|1.0\n");
    // Copied by value before the page is cleared, so there is something to compare the loaded rows
    // with.
    const std::vector<ComponentRow> paint = workspace(*screen).page(Product::Resin).calculation().rows();

    // Emptied and loaded back: both blends, their names and ER.
    MixtureDriver(page(*screen, 1), run.prompter).click("clear");
    MixtureDriver(page(*screen, 2), run.prompter).click("clear");
    // An ER other than the saved 1, so that the 1.0000 checked below can only come from the load.
    typeEr(*screen, "2");
    run.prompter.onNextDialog([](QDialog& d) {
        // Sorted by name and not by time: Work leads although Work 1 was saved before it. Index 1
        // therefore loads Work 1.
        QCOMPARE(ListDriver::names(d), (QStringList{"Work", "Work 1"}));
        ListDriver::clickButton(d, ListDriver::SavedListModel::Button::Load, 1);
    });
    click(*screen, "Command4");
    QCOMPARE(savename->text(), "Work 1");
    QVERIFY(workspace(*screen).page(Product::Resin).calculation().rows() == paint);
    QCOMPARE(workspace(*screen).page(Product::CuringAgent).calculation().rows().size(), size_t(1));
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("ER"))->text().trimmed(), "1.0000");
    QVERIFY(screen->findChild<QPushButton*>(QStringLiteral("Report"))->isEnabled());

    // Exit compacts t05: the rows replaced by the second save are gone from the file.
    const QString t05 = run.backend->workFolder().filePath(QStringLiteral("t05.dbf"));
    // Deleting in a DBF file only marks a record, so after this save the file still holds the old
    // rows of Work 1 beside the new ones.
    save("Work 1", true);
    const qint64 before = QFileInfo(t05).size();
    click(*screen, "exit");
    QVERIFY(!screen->isVisible());
    QVERIFY(QFileInfo(t05).size() < before);
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

void TestRatioWorkspace::tableHeldByAnotherCopy()
{
    Run run(TestBackend::Kind::Embedded);
    QVERIFY2(run.backend, qPrintable(run.error));
    // Keep the exclusive handle on t04 in a variable: a temporary would release the table before
    // open() tries it.
    auto held = MixtureTable::open(run.backend->workFolder(), Product::CuringAgent, DbfTable::Access::Exclusive);
    QVERIFY(held);
    run.prompter.answerNext(Prompter::Answer::Ok);
    QVERIFY(!run.open());
    QVERIFY(run.prompter.shown().back().text.contains(QStringLiteral("t04.dbf")));
}

void TestRatioWorkspace::serverLostOnAPage()
{
    Run run(TestBackend::Kind::Postgres);
    QVERIFY2(run.backend, qPrintable(run.error));
    auto screen = run.open();
    QVERIFY(screen);
    MixtureDriver paint(page(*screen, 1), run.prompter);
    paint.add("Resin", "100");
    paint.enter("ohvalue", "100");
    const QString t03 = run.backend->workFolder().filePath(QStringLiteral("t03.dbf"));
    const qint64 before = QFileInfo(t03).size();
    // Installed only now, so that the OH value 100 is converted normally. From here the account's
    // sessions are ended just ahead of a conversion, and 200 runs into the loss.
    run.counter->beforeConversion = [&](int) { run.backend->terminateSessions(run.account); };
    run.prompter.answerNext(Prompter::Answer::Ok);
    paint.enter("ohvalue", "200");
    QTRY_VERIFY(!screen->isVisible());
    QVERIFY(run.state->quitsw);
    QCOMPARE(run.prompter.texts().count("Your internet connection has been disrupted,please Log-in again."), 1);
    QCOMPARE(QFileInfo(t03).size(), before); // not compacted
    QVERIFY(run.handedOver.empty());
}

void TestRatioWorkspace::keysOfThePageShown()
{
    Run run(TestBackend::Kind::Embedded);
    QVERIFY2(run.backend, qPrintable(run.error));
    auto screen = run.open();
    QVERIFY(screen);
    // Both blend pages carry the same buttons; only those of the page shown take their keys.
    // (The ER page comes last: leaving its box with 0 says so.)
    const auto checkPage = [&screen](int number) {
        page(*screen, number);
        const QStringList faults = buttonKeyFaults(*screen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    };
    checkPage(1);
    checkPage(2);
    // Page 2 is still shown from checkPage(2), so Ctrl+N has to open its add dialog. The handler
    // runs inside that dialog while pressKeys waits, and must be queued first.
    run.prompter.onNextDialog([](QDialog& d) {
        QCOMPARE(d.objectName(), "add_desc");
        QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("desc")), "Hardener");
        auto* q = d.findChild<QLineEdit*>(QStringLiteral("Quantity"));
        q->selectAll();
        QTest::keyClicks(q, "50");
        pressKeys(d, QKeySequence(QStringLiteral("Ctrl+Return")));
    });
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(workspace(*screen).page(Product::CuringAgent).calculation().rows().size(), size_t(1));
    QVERIFY(workspace(*screen).page(Product::Resin).calculation().rows().empty());
    // Calculate (F9) with ER 0: the message.
    run.prompter.answerNext(Prompter::Answer::Ok);
    pressKeys(*screen, QKeySequence(Qt::Key_F9));
    QCOMPARE(run.prompter.shown().back().text, "Input mistake !  ER  Must be greater than 0");
    checkPage(3);
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

void TestRatioWorkspace::eachPageUndoesItsOwn()
{
    Run run(TestBackend::Kind::Embedded);
    QVERIFY2(run.backend, qPrintable(run.error));
    auto screen = run.open();
    QVERIFY(screen);
    buildWorkedExample(*screen, run.prompter);
    // Reads the calculation without calling page(), so counting rows does not change which tab
    // gets the next Ctrl+Z.
    const auto rowsOf
        = [&screen](Product product) { return workspace(*screen).page(product).calculation().rows().size(); };
    // Ctrl+Z on the curing agent's page takes back its figure, then its row; the paint's
    // page keeps both until it is shown.
    page(*screen, 2);
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Z")));
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(rowsOf(Product::CuringAgent), size_t(0));
    QCOMPARE(rowsOf(Product::Resin), size_t(1));
    QVERIFY(screen->findChild<QPushButton*>(QStringLiteral("Report"))->isEnabled());
    page(*screen, 1);
    // The action names the step it would take back next: the OH value, entered after the row.
    QCOMPARE(page(*screen, 1).findChild<QAction*>(QStringLiteral("undo"))->text(), "Undo OH Value (mg/g) of Resin");
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Z")));
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(rowsOf(Product::Resin), size_t(0));
    QVERIFY(!screen->findChild<QPushButton*>(QStringLiteral("Report"))->isEnabled());
    page(*screen, 2);
    // One redo brings back the row but not yet its figure, and on page 2 only, though the paint's
    // steps were the last undone.
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QCOMPARE(rowsOf(Product::CuringAgent), size_t(1));
    QCOMPARE(rowsOf(Product::Resin), size_t(0));
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

void TestRatioWorkspace::keptThinnerUndoneAndScaled()
{
    Run run(TestBackend::Kind::Embedded);
    QVERIFY2(run.backend, qPrintable(run.error));
    auto screen = run.open();
    QVERIFY(screen);
    // A page without rows has nothing to scale.
    MixtureDriver paint(page(*screen, 1), run.prompter);
    run.prompter.answerNext(Prompter::Answer::Ok);
    paint.click("scale");
    QCOMPARE(run.prompter.shown().back().text, "The blend has no quantity to scale.");
    buildWorkedExample(*screen, run.prompter);
    run.answer = Outcome{Screen::Workspace, Thinner{Product::CuringAgent, fig("16.78")}};
    click(*screen, "Report");
    MixtureDriver hardener(page(*screen, 2), run.prompter);
    QCOMPARE(hardener.total("Tquantity"), "66.7800");

    // The kept thinner is one step; redo asks the server nothing.
    auto* undo = page(*screen, 2).findChild<QAction*>(QStringLiteral("undo"));
    QCOMPARE(undo->text(), "Undo the suggested thinner");
    // Noted before the undo, so the equal count afterwards covers undo and redo alike.
    const int calls = run.counter->conversions();
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(hardener.rows(), 1);
    QCOMPARE(hardener.total("Tquantity"), "50.0000");
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Y")));
    QCOMPARE(hardener.cells(1).mid(0, 2), (QStringList{"Suggested thinner", "16.7800"}));
    QCOMPARE(run.counter->conversions(), calls);

    // Scaled to 100 with the thinner: 74.8727 and 25.1273; the NCO figures stay. A target of
    // 0 is refused and the dialog stays.
    QStringList refusal;
    run.prompter.onNextDialog([&run, &refusal](QDialog& d) {
        auto* target = d.findChild<QLineEdit*>(QStringLiteral("scaleTarget"));
        QCOMPARE(target->text().trimmed(), "66.7800");
        // The refusal comes up while this dialog is still open, so its answer is queued from
        // inside the handler.
        run.prompter.answerNext(Prompter::Answer::Ok);
        target->selectAll();
        QTest::keyClicks(target, "0");
        QTest::keyClick(target, Qt::Key_Return);
        refusal << run.prompter.shown().back().text;
        target->selectAll();
        QTest::keyClicks(target, "100");
        QTest::keyClick(target, Qt::Key_Return);
    });
    hardener.click("scale");
    QCOMPARE(refusal, QStringList{"Input mistake ! The total quantity must be greater than 0."});
    // Both quantities are multiplied by 100 / 66.78 = 1.49745. NCO % does not depend on the
    // amount, so 10 stays.
    QCOMPARE(hardener.cells(0).mid(0, 3), (QStringList{"Hardener", "74.8727", "10.0000%"}));
    QCOMPARE(hardener.cells(1).mid(0, 2), (QStringList{"Suggested thinner", "25.1273"}));
    QCOMPARE(hardener.total("Tquantity"), "100.0000");
    QCOMPARE(undo->text(), "Undo Scale to 100.0000");
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Z")));
    // Scaling is a step of its own: taking it back leaves the thinner in the blend, at 66.78 and
    // not 50.
    QCOMPARE(hardener.total("Tquantity"), "66.7800");
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

// The .moc include below must stay: the Q_OBJECT class is defined in a source file, and without it
// the meta-object code would be missing.
PU_TEST_GUI_MAIN(TestRatioWorkspace)
#include "tst_ratioworkspace.moc"
