#include "ButtonKeys.h"
#include "LoggedInRun.h"
#include "MixtureDriver.h"
#include "ScriptedPrompter.h"
#include "TestBackends.h"
#include "TestMain.h"

#include "calc/ui/MixtureScreen.h"
#include "calc/ui/MixtureScreens.h"
#include "screens/CalculatorRegistry.h"
#include "screens/RunState.h"
#include "shell/MainMenu.h"
#include "store/MixtureTable.h"
#include "store/SolidContentTable.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>

using namespace pu::calc;
using namespace pu::calc::ui;
using namespace pu::core;
using namespace pu::screens;
using namespace pu::shell;
using namespace pu::store;

// Whole flows of the mixture screens oh and nco on the real calculation servers: the
// embedded one in the working folder and the throwaway PostgreSQL server of the test run.
class TestMixtureScreen : public QObject
{
    Q_OBJECT
private slots:
    void blendFromProductsAndBlends_data();
    void blendFromProductsAndBlends();
    void quantityAndInf();
    void serverLostInTheMiddle();
    void keysAndCopy();
    void entryChangesTheGridInPlace();
};

namespace {

Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

// A logged-in run over one backend, with "Resin A" saved at 100 and 50 % in t01 and t02.
struct Run : LoggedInRun
{
    explicit Run(TestBackend::Kind kind) : LoggedInRun(kind)
    {
        if (!backend)
            return;
        const auto at = [](const char* sc, const char* a, const char* b, const char* c) {
            SolidContentRow row;
            row.mode = 1;
            row.sc = fig(sc);
            row.ohvalue = fig(a);
            row.oh = fig(b);
            row.ohew = fig(c);
            row.nco = fig(b);
            row.ncoew = fig(c);
            return row;
        };
        for (Product product : {Product::Resin, Product::CuringAgent}) {
            auto table = SolidContentTable::open(backend->workFolder(), product, DbfTable::Access::Shared);
            table.value()->replace("Resin A", {at("100", "200", "20", "210"), at("50", "100", "10", "420")});
        }
    }

    std::unique_ptr<QDialog> open(bool resin)
    {
        auto screen = resin ? MixtureScreens::resin(*state, nullptr) : MixtureScreens::curingAgent(*state, nullptr);
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get()))
            return nullptr;
        QApplication::setActiveWindow(screen.get());
        return screen;
    }
};

// The regions a widget was asked to paint.
class PaintLog : public QObject
{
public:
    explicit PaintLog(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

const MixtureCalculation& calculationOf(QDialog& screen)
{
    return qobject_cast<MixtureScreen*>(&screen)->panel().calculation();
}

} // namespace

void TestMixtureScreen::blendFromProductsAndBlends_data()
{
    QTest::addColumn<int>("backend");
    QTest::addColumn<bool>("resin");
    for (auto [kind, name] :
         {std::pair{TestBackend::Kind::Embedded, "embedded"}, std::pair{TestBackend::Kind::Postgres, "PostgreSQL"}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, oh").arg(name))) << int(kind) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, nco").arg(name))) << int(kind) << false;
    }
}

void TestMixtureScreen::blendFromProductsAndBlends()
{
    QFETCH(int, backend);
    QFETCH(bool, resin);
    Run run{TestBackend::Kind(backend)};
    QVERIFY2(run.backend, qPrintable(run.error));
    std::unique_ptr<QDialog> screen = run.open(resin);
    QVERIFY(screen);
    MixtureDriver s(*screen, run.prompter);
    const char* figure = resin ? "ohvalue" : "nco_per";
    const char* ew = resin ? "Tohew" : "Tncoew";
    const char* total = resin ? "Tohvalue" : "Tnco";
    QCOMPARE(screen->objectName(), resin ? "oh" : "nco");
    QVERIFY(!s.box("quantity")->isVisible());

    // Two components typed in: 10 of 100 and 30 of 200 (resin: OH value; curing agent: NCO % / 10).
    s.add("Comp X", "10");
    QVERIFY(s.box("quantity")->isVisible());
    QCOMPARE(s.total("Tquantity"), "10.0000");
    QCOMPARE(s.total(total), ""); // not calculated yet
    s.enter(figure, resin ? "100" : "10");
    s.add("Comp Y", "30");
    s.enter(figure, resin ? "200" : "20");
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QCOMPARE(s.total("Tquantity"), "40.0000");
    QCOMPARE(s.total(total), resin ? "175.0000" : "17.5000%");
    QCOMPARE(s.total(ew), resin ? "320.5714" : "240.0000");
    if (resin)
        QCOMPARE(s.total("Toh"), "5.3030%");

    // Search: Resin A at 50 % comes in with quantity 0 and leaves the totals; at 100 % it
    // replaces that row after the question.
    s.search(1); // "Resin A 100.00%", "Resin A 50.00%"
    QCOMPARE(s.rows(), 3);
    QCOMPARE(s.cells(2).mid(0, 3), (QStringList{"Resin A", "0.0000", resin ? "100.0000" : "10.0000%"}));
    QCOMPARE(s.total(total), resin ? "175.0000" : "17.5000%");
    QVERIFY(s.box("quantity")->hasFocus());
    QStringList question;
    s.search(0, &question);
    QCOMPARE(question,
             (QStringList{"messagebox_2line_ok", resin ? "note" : "Note",
                          "Do you want to replace Solid Content(100.0%)", "Resin A?"}));
    QCOMPARE(s.rows(), 3);
    QCOMPARE(s.cells(2).at(2), resin ? "200.0000" : "20.0000%");

    // Saved, cleared, loaded back as it was.
    const std::vector<ComponentRow> rows = calculationOf(*screen).rows();
    s.save("Blend 1");
    auto t0x = MixtureTable::open(run.backend->workFolder(), resin ? Product::Resin : Product::CuringAgent,
                                  DbfTable::Access::Shared);
    QVERIFY(t0x.value()->load("Blend 1").value() == rows);
    const SavedMixtureTotals saved = t0x.value()->totals("Blend 1").value().value();
    QCOMPARE(resin ? saved.ohvalue : saved.nco, resin ? fig("175") : fig("17.5"));
    s.click("clear");
    QCOMPARE(s.rows(), 0);
    QCOMPARE(s.total("Tquantity"), "");
    QVERIFY(!s.box("quantity")->isVisible());
    s.load(0);
    QVERIFY(calculationOf(*screen).rows() == rows);
    QCOMPARE(s.find<QLineEdit>("proname")->text(), "Blend 1");
    QCOMPARE(s.find<QComboBox>("desc")->count(), 3);
    QCOMPARE(s.total(total), resin ? "175.0000" : "17.5000%");

    // The saved blend taken into a new blend: its figure from the totals row, the rest from
    // the server; a second time it is refused.
    s.click("clear");
    s.search(2); // the mixtures after the single products
    QCOMPARE(s.rows(), 1);
    QCOMPARE(s.cells(0).mid(0, 4),
             resin ? (QStringList{"Blend 1", "0.0000", "175.0000", "5.3030%"})
                   : (QStringList{"Blend 1", "0.0000", "17.5000%", "240.0000"}));
    QStringList refusal;
    s.search(2, &refusal);
    QCOMPARE(refusal,
             (QStringList{"messagebox_1line_exit", "note", "This product name already exists,Unable to deposit"}));
    QCOMPARE(s.rows(), 1);

    // Delete down to an empty screen.
    run.prompter.answerNext(Prompter::Answer::Yes);
    QVERIFY(s.clickDelete(0));
    QCOMPARE(s.rows(), 0);
    QVERIFY(!s.box("quantity")->isVisible());
    QCOMPARE(s.total("Tquantity"), "");

    s.click("exit");
    QVERIFY(!screen->isVisible());
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QVERIFY(run.prompter.allUsed());
}

void TestMixtureScreen::quantityAndInf()
{
    Run run{TestBackend::Kind::Embedded};
    QVERIFY2(run.backend, qPrintable(run.error));
    std::unique_ptr<QDialog> screen = run.open(true);
    MixtureDriver s(*screen, run.prompter);
    s.add("Comp X", "10");
    s.enter("ohvalue", "100");

    // A quantity of 0 is written, and the message comes back at each try to leave the box.
    run.prompter.answerNext(Prompter::Answer::Ok);
    s.enter("quantity", "0");
    QCOMPARE(s.total("Tquantity"), "0.0000");
    QCOMPARE(s.total("Tohvalue"), "");
    run.prompter.answerNext(Prompter::Answer::Ok);
    QTest::keyClick(s.box("quantity"), Qt::Key_Return);
    QCOMPARE(run.prompter.texts().count("Input mistake ! Must be greater than 0"), 2);
    QTest::keyClicks(s.box("quantity"), "25");
    s.clickGrid();
    QCOMPARE(s.total("Tquantity"), "25.0000");
    QCOMPARE(s.total("Tohvalue"), "100.0000");

    // INF ticked at the equivalent weight: the row has no OH, its own figures are the totals.
    QTest::mouseClick(s.box("ohew"), Qt::LeftButton);
    auto* inf = s.find<QCheckBox>("INF");
    QVERIFY(inf->isVisible());
    QTest::mouseClick(inf, Qt::LeftButton);
    QCOMPARE(s.cells(0).at(4), "INF");
    QCOMPARE(s.total("Tohvalue"), "0.0000");
    QCOMPARE(s.total("Tohew"), "INF");
    QCOMPARE(s.find<QLineEdit>("Tohew")->alignment(), Qt::AlignCenter);
    // Cleared: the row needs new figures.
    QTest::mouseClick(inf, Qt::LeftButton);
    QCOMPARE(s.total("Tohvalue"), "");
    QVERIFY(s.box("ohew")->hasFocus());
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

void TestMixtureScreen::serverLostInTheMiddle()
{
    Run run(TestBackend::Kind::Postgres);
    QVERIFY2(run.backend, qPrintable(run.error));
    CalculatorRegistry calculators;
    MixtureScreens::addTo(calculators);
    MainMenu menu(*run.state, calculators);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    run.prompter.onNextDialog([&](QDialog& screen) {
        QApplication::setActiveWindow(&screen);
        QCOMPARE(screen.objectName(), "nco");
        MixtureDriver s(screen, run.prompter);
        s.add("Comp X", "10");
        s.enter("nco_per", "10");
        run.counter->beforeConversion = [&](int) { run.backend->terminateSessions(run.account); };
        run.prompter.answerNext(Prompter::Answer::Ok);
        s.enter("nco_per", "20");
        QTRY_VERIFY(!screen.isVisible());
    });
    QTest::mouseClick(menu.findChild<QWidget*>(QStringLiteral("C104")), Qt::LeftButton);

    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QCOMPARE(run.counter->conversions(), 2); // nothing after the failed one
    QCOMPARE(run.prompter.texts().count("Your internet connection has been disrupted,please Log-in again."), 1);
    QVERIFY(run.state->quitsw);
    QTRY_VERIFY(!menu.isVisible());
}

void TestMixtureScreen::keysAndCopy()
{
    Run run{TestBackend::Kind::Embedded};
    QVERIFY2(run.backend, qPrintable(run.error));
    std::unique_ptr<QDialog> screen = run.open(true);
    MixtureDriver s(*screen, run.prompter);
    QStringList faults = buttonKeyFaults(*screen);
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };

    // ADD (Ctrl+N), add_desc's Enter (Ctrl+Return); the picker (Ctrl+F) and the manager
    // (Ctrl+L) left with Ctrl+Q.
    run.prompter.onNextDialog([&](QDialog& d) {
        faults << buttonKeyFaults(d);
        QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("desc")), "Comp X");
        auto* q = d.findChild<QLineEdit*>(QStringLiteral("Quantity"));
        q->selectAll();
        QTest::keyClicks(q, "1500");
        pressKeys(d, ctrl(Qt::Key_Return));
    });
    pressKeys(*screen, ctrl(Qt::Key_N));
    QCOMPARE(s.rows(), 1);
    for (const char* name : {"f1", "formula3"}) {
        run.prompter.onNextDialog([&, name](QDialog& d) {
            QCOMPARE(d.objectName(), name);
            faults << buttonKeyFaults(d);
            pressKeys(d, ctrl(Qt::Key_Q));
        });
        pressKeys(*screen, ctrl(name == QLatin1String("f1") ? Qt::Key_F : Qt::Key_L));
        QCOMPARE(run.prompter.shown().back().kind, name);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

    // A typed value and Ctrl+S: the value is committed first, then the name is asked for.
    QApplication::setActiveWindow(screen.get()); // as the window system does after a dialog
    QTest::mouseClick(s.box("ohvalue"), Qt::LeftButton);
    QTest::keyClicks(s.box("ohvalue"), "100");
    run.prompter.onNextDialog([](QDialog& d) {
        QCOMPARE(d.objectName(), "messagebox_1line_exit"); // the name is asked for
        pressKeys(d, QKeySequence(QStringLiteral("Ctrl+Q")));
    });
    pressKeys(*screen, ctrl(Qt::Key_S));
    QCOMPARE(s.cells(0).at(2), "100.0000");
    QApplication::setActiveWindow(screen.get());
    s.add("Comp Y", "500");
    QTest::mouseClick(s.box("ohew"), Qt::LeftButton);
    QTest::mouseClick(s.find<QCheckBox>("INF"), Qt::LeftButton);
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));

    // The whole grid with its totals as the last row; Delete left out; "INF" as text.
    auto* grid = s.find<CalculatorGrid>("Grid1");
    grid->findChild<QAction*>("copy")->trigger();
    const QString header = "Description\tQuantity\tOH Value (mg/g)\tOH %\tOH(EW)\n";
    const QString x = "Comp X\t1500.0000\t100.0000\t3.0303\t561.0000\n";
    QCOMPARE(QGuiApplication::clipboard()->text(),
             header + x
                 + "Comp Y\t500.0000\t0.0000\t0.0000\tINF\n"
                   "Total Mixing:\t2000.0000\t75.0000\t2.2727\t748.0000\n");
    // One row selected: that row alone, without the totals of all.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    QTest::keySequence(grid, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), header + x);
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

// A committed entry changes and repaints its own row only: the grid keeps its selection and
// its scroll position, and the description list is refilled only when a name comes or goes.
void TestMixtureScreen::entryChangesTheGridInPlace()
{
    Run run{TestBackend::Kind::Embedded};
    QVERIFY2(run.backend, qPrintable(run.error));
    std::unique_ptr<QDialog> screen = run.open(true);
    MixtureDriver s(*screen, run.prompter);
    constexpr int components = 30;
    for (int i = 1; i <= components; ++i)
        s.add(QStringLiteral("Comp %1").arg(i), "10");
    auto* grid = s.find<CalculatorGrid>("Grid1");
    auto* desc = s.find<QComboBox>("desc");
    // Each name added is listed, and becomes the current item.
    QCOMPARE(s.rows(), components);
    QCOMPARE(desc->count(), components);
    QCOMPARE(desc->currentText(), QStringLiteral("Comp %1").arg(components));
    QVERIFY(grid->verticalScrollBar()->maximum() > 0);

    // Rows 2 and 3 selected, the grid scrolled to its end, where the current row is.
    const auto clickRow = [&](int row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys,
                          grid->visualRect(grid->model()->index(row, 0)).center());
    };
    grid->scrollToTop();
    clickRow(2, {});
    clickRow(3, Qt::ShiftModifier);
    const int scrolled = grid->verticalScrollBar()->maximum();
    grid->verticalScrollBar()->setValue(scrolled);
    // The entry box takes the focus back from the grid (the grid repaints then, as it loses it).
    QTest::mouseClick(s.box("ohvalue"), Qt::LeftButton);
    QCoreApplication::processEvents();
    PaintLog paints(grid->viewport());

    QStringList changed;
    connect(grid->model(), &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
        changed << QStringLiteral("%1-%2").arg(from.row()).arg(to.row());
    });
    QSignalSpy resets(grid->model(), &QAbstractItemModel::modelReset);
    QSignalSpy listResets(desc->model(), &QAbstractItemModel::modelReset);
    QSignalSpy listRemoved(desc->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy listInserted(desc->model(), &QAbstractItemModel::rowsInserted);

    const int last = components - 1;
    s.enterWithReturn("ohvalue", "150");
    s.enterWithReturn("quantity", "25");
    QCOMPARE(s.cells(last).mid(1, 3), (QStringList{"25.0000", "150.0000", "4.5455%"}));
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.filter(QStringLiteral("%1-%1").arg(last)), changed);
    QCOMPARE(resets.count(), 0);
    // The grid repaints that row (its cells and their grid lines) and nothing else.
    QCoreApplication::processEvents();
    const QRect lastRow = grid->visualRect(grid->model()->index(last, 0))
                              .united(grid->visualRect(grid->model()->index(last, grid->model()->columnCount() - 1)))
                              .adjusted(0, 0, 1, 1);
    QVERIFY(!paints.painted.isEmpty());
    QCOMPARE(paints.painted.subtracted(lastRow), QRegion());
    QCOMPARE(grid->verticalScrollBar()->value(), scrolled);
    QList<int> selected;
    for (const QModelIndex& row : grid->selectionModel()->selectedRows())
        selected << row.row();
    std::sort(selected.begin(), selected.end());
    QCOMPARE(selected, (QList<int>{2, 3}));
    QCOMPARE(listResets.count() + listRemoved.count() + listInserted.count(), 0);
    QCOMPARE(desc->currentIndex(), last);

    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

PU_TEST_GUI_MAIN(TestMixtureScreen)
#include "tst_mixturescreen.moc"
