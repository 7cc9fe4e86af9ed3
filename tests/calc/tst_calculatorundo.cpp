#include "ButtonKeys.h"
#include "FakeCalcServer.h"
#include "LoggedInRun.h"
#include "MixtureDriver.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "calc/ui/MixtureScreen.h"
#include "calc/ui/MixtureScreens.h"
#include "calc/ui/SolidContentScreen.h"
#include "calc/ui/SolidContentScreens.h"
#include "core/Masks.h"
#include "screens/RunState.h"
#include "store/MixtureTable.h"
#include "store/SolidContentTable.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

using namespace pu::calc;
using namespace pu::calc::ui;
using namespace pu::core;
using namespace pu::screens;
using namespace pu::store;

// Undo and redo on the single-product and mixture screens, driven by their keys: every kind
// of committed change done, undone and redone gives back the rows, the totals, the current
// item, the list, the product name and the entry boxes exactly, and redo asks the server
// nothing.
class TestCalculatorUndo : public QObject
{
    Q_OBJECT
private slots:
    void mixtureChanges_data();
    void mixtureChanges();
    void typingInABoxUndoneFirst();
    void singleProductChanges();
    void namedInChinese();
};

namespace {

Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

// What a screen shows and what its Save writes, as text to compare.
QStringList seen(QWidget& screen)
{
    QStringList out;
    const auto* grid = screen.findChild<QTableView*>(QStringLiteral("Grid1"));
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            cells << grid->model()->index(row, column).data().toString();
        out << cells.join(u'|');
    }
    // The entry boxes show the current row as the screen shows a row it chose (boxesShowRow).
    for (const auto* box : screen.findChildren<QLineEdit*>()) {
        if (box->isVisible())
            out << box->objectName() + u'=' + (qobject_cast<const EntryBox*>(box) ? QString() : box->text());
    }
    for (const auto* list : screen.findChildren<QComboBox*>()) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        out << list->objectName() + u'=' + items.join(u',') + u'@' + QString::number(list->currentIndex());
    }
    if (const auto* inf = screen.findChild<QCheckBox*>(QStringLiteral("INF")))
        out << QStringLiteral("INF=%1").arg(inf->isChecked());
    if (auto* mixture = qobject_cast<MixtureScreen*>(&screen)) {
        const MixtureCalculation& calculation = mixture->panel().calculation();
        const SavedMixtureTotals saved = calculation.savedTotals();
        out << QStringLiteral("saved totals %1 %2 %3 %4")
                   .arg(saved.ohvalue.toText(), saved.nco.toText(), saved.ncoew.toText())
                   .arg(saved.infsw);
        for (const ComponentRow& row : calculation.rows())
            out << QStringLiteral("row %1 mode %2 init %3 inf %4")
                       .arg(row.desc)
                       .arg(row.mode)
                       .arg(row.initsw)
                       .arg(row.infsw);
    }
    return out;
}

// The first entry box shows the figure of the row the boxes edit.
void boxesShowRow(QWidget& screen)
{
    if (auto* mixture = qobject_cast<MixtureScreen*>(&screen)) {
        if (const ComponentRow* row = mixture->panel().calculation().currentRow())
            QCOMPARE(screen.findChild<EntryBox*>(QStringLiteral("quantity"))->text(),
                     row->quantity.toMask(masks::figure));
    } else if (auto* single = qobject_cast<SolidContentScreen*>(&screen)) {
        const SolidContentRow& row = single->calculation().selectedRow();
        if (!row.sc.isZero())
            QCOMPARE(screen.findChild<EntryBox*>(QStringLiteral("ohvalue"))->text(),
                     row.initsw ? QString() : row.ohvalue.toMask(masks::figure));
    }
}

QAction* action(QWidget& screen, const char* name) { return screen.findChild<QAction*>(QLatin1String(name)); }

// Undoes the change just made with Ctrl+Z and redoes it with `redoKeys`, checking what the
// screen shows each time, the names in the grid's menu, and that no call goes to the server.
void roundTrip(QWidget& screen, const CountingServer& counter, const QStringList& before, const QString& name,
               const QKeySequence& redoKeys = QKeySequence(QStringLiteral("Ctrl+Y")))
{
    const QStringList after = seen(screen);
    QVERIFY2(after != before, qPrintable(name));
    const int calls = counter.conversions();
    QCOMPARE(action(screen, "undo")->text(), QStringLiteral("Undo ") + name);
    pressKeys(screen, QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(seen(screen), before);
    boxesShowRow(screen);
    QCOMPARE(action(screen, "redo")->text(), QStringLiteral("Redo ") + name);
    pressKeys(screen, redoKeys);
    QCOMPARE(seen(screen), after);
    boxesShowRow(screen);
    QCOMPARE(counter.conversions(), calls);
}

struct Folder
{
    QTemporaryDir dir;
};

// A run on the stand-in server with "Resin A" saved at 100 % in t01 and t02.
struct Run : Folder, LoggedInRun
{
    explicit Run(int language = 0) : LoggedInRun(std::make_unique<FakeCalcServer>(), QDir(dir.path()))
    {
        state->setLanguage(language);
        SolidContentRow row;
        row.mode = 1;
        row.sc = fig("100");
        row.ohvalue = row.nco = fig("20");
        row.oh = fig("0.6061");
        row.ohew = fig("2805");
        row.ncoew = fig("210");
        for (Product product : {Product::Resin, Product::CuringAgent})
            (void)SolidContentTable::open(QDir(dir.path()), product, DbfTable::Access::Shared)
                .value()
                ->replace("Resin A", {row});
    }

    std::unique_ptr<QDialog> open(std::unique_ptr<QDialog> screen)
    {
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get()))
            return nullptr;
        QApplication::setActiveWindow(screen.get());
        return screen;
    }
};

} // namespace

void TestCalculatorUndo::mixtureChanges_data()
{
    QTest::addColumn<bool>("resin");
    QTest::newRow("oh") << true;
    QTest::newRow("nco") << false;
}

void TestCalculatorUndo::mixtureChanges()
{
    QFETCH(bool, resin);
    Run run;
    auto screen = run.open(resin ? MixtureScreens::resin(*run.state, nullptr)
                                 : MixtureScreens::curingAgent(*run.state, nullptr));
    QVERIFY(screen);
    MixtureDriver s(*screen, run.prompter);
    const CountingServer& counter = *run.counter;
    const char* figure = resin ? "ohvalue" : "nco_per";
    const QString caption = resin ? QStringLiteral("OH Value (mg/g)") : QStringLiteral("NCO%");
    QCOMPARE(action(*screen, "undo")->text(), "Undo");
    QVERIFY(!action(*screen, "undo")->isEnabled());
    // At the top of the grid's context menu.
    const QList<QAction*> menu = s.find<QWidget>("Grid1")->actions();
    QCOMPARE(menu.mid(0, 2), (QList<QAction*>{action(*screen, "undo"), action(*screen, "redo")}));

    QStringList before = seen(*screen);
    s.add("Comp X", "10");
    roundTrip(*screen, counter, before, "ADD Comp X");
    before = seen(*screen);
    s.enter(figure, resin ? "100" : "10");
    roundTrip(*screen, counter, before, caption + " of Comp X", QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    s.add("Comp Y", "30");
    s.enter(figure, resin ? "200" : "20");
    before = seen(*screen);
    s.enter("quantity", "20");
    roundTrip(*screen, counter, before, "quantity of Comp Y");

    // INF ticked and cleared; the figure entered again after it: its first key and its
    // commit are one step, undone to the row that needs new figures.
    const char* ew = resin ? "ohew" : "ncoew";
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(s.box(ew), Qt::LeftButton);
        before = seen(*screen);
        QTest::mouseClick(s.find<QCheckBox>("INF"), Qt::LeftButton);
        roundTrip(*screen, counter, before, "INF of Comp Y");
    }
    before = seen(*screen);
    s.enter(figure, resin ? "300" : "30");
    roundTrip(*screen, counter, before, caption + " of Comp Y");

    before = seen(*screen);
    s.search(0); // Resin A at 100 %
    QCOMPARE(s.rows(), 3);
    roundTrip(*screen, counter, before, "Search Resin A");

    before = seen(*screen);
    run.prompter.answerNext(Prompter::Answer::Yes);
    QVERIFY(s.clickDelete(0));
    roundTrip(*screen, counter, before, "Delete Comp X");

    // Scale to a batch of 100: 20 and 0 become 100 and 0.
    before = seen(*screen);
    run.prompter.onNextDialog([](QDialog& d) {
        auto* target = d.findChild<QLineEdit*>(QStringLiteral("scaleTarget"));
        target->selectAll();
        QTest::keyClicks(target, "100");
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    s.click("scale");
    QCOMPARE(s.total("Tquantity"), "100.0000");
    roundTrip(*screen, counter, before, "Scale to 100.0000");

    // Save is no step; what it writes after an undo is what stood before the change.
    const auto& calculation = qobject_cast<MixtureScreen*>(screen.get())->panel().calculation();
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Z")));
    const std::vector<ComponentRow> unscaled = calculation.rows();
    const SavedMixtureTotals unscaledTotals = calculation.savedTotals();
    s.save("Blend 1");
    QCOMPARE(action(*screen, "undo")->text(), "Undo Delete Comp X");
    QCOMPARE(action(*screen, "redo")->text(), "Redo Scale to 100.0000");
    auto table = MixtureTable::open(QDir(run.dir.path()), resin ? Product::Resin : Product::CuringAgent,
                                    DbfTable::Access::Shared);
    QVERIFY(table.value()->load("Blend 1").value() == unscaled);
    QVERIFY(table.value()->totals("Blend 1").value().value() == unscaledTotals);
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Y")));
    QCOMPARE(s.total("Tquantity"), "100.0000");

    before = seen(*screen);
    s.click("clear");
    QCOMPARE(s.rows(), 0);
    roundTrip(*screen, counter, before, "Clear");
    s.click("clear");
    before = seen(*screen);
    s.load(0);
    QCOMPARE(s.find<QLineEdit>("proname")->text(), "Blend 1");
    roundTrip(*screen, counter, before, "Load Blend 1");
    QVERIFY(calculation.rows() == unscaled);

    // A saved blend searched: the server gave its figures once, the redo asks for nothing.
    s.click("clear");
    before = seen(*screen);
    const int calls = counter.conversions();
    s.search(1); // the blends after the single products
    QCOMPARE(counter.conversions(), calls + 1);
    roundTrip(*screen, counter, before, "Search Blend 1");
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

void TestCalculatorUndo::typingInABoxUndoneFirst()
{
    Run run;
    auto screen = run.open(MixtureScreens::resin(*run.state, nullptr));
    QVERIFY(screen);
    MixtureDriver s(*screen, run.prompter);
    s.add("Comp X", "10");
    s.enter("ohvalue", "100");
    const QStringList committed = seen(*screen);

    // Typed, not committed: Ctrl+Z takes the typing back first, the calculator's change after.
    s.type("quantity", "25");
    EntryBox* quantity = s.box("quantity");
    for (int i = 0; i < 10 && quantity->isUndoAvailable(); ++i)
        pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(quantity->text().trimmed(), "10.0000");
    QCOMPARE(action(*screen, "undo")->text(), "Undo OH Value (mg/g) of Comp X");
    QCOMPARE(s.cells(0).at(2), "100.0000");
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(s.cells(0).at(2), "");
    QVERIFY(quantity->hasFocus());
    QCOMPARE(quantity->text(), Figure(10).toMask(masks::figure));

    // Redo, then the next commit: a new step, and nothing left to redo.
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Y")));
    QCOMPARE(seen(*screen), committed);
    s.enter("quantity", "40");
    QCOMPARE(action(*screen, "undo")->text(), "Undo quantity of Comp X");
    QVERIFY(!action(*screen, "redo")->isEnabled());
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

void TestCalculatorUndo::singleProductChanges()
{
    Run run;
    auto screen = run.open(SolidContentScreens::resin(*run.state, nullptr));
    QVERIFY(screen);
    ScreenDriver s(*screen, run.prompter);
    const CountingServer& counter = *run.counter;
    QStringList before = seen(*screen);
    s.enter("ohvalue", "100");
    roundTrip(*screen, counter, before, "OH Value (mg/g) at 100.00%");
    before = seen(*screen);
    s.add("50");
    roundTrip(*screen, counter, before, "ALT% 50.00%");
    s.choose("50.00%");
    before = seen(*screen);
    s.enter("ohew", "1000");
    roundTrip(*screen, counter, before, "OH(EW) at 50.00%");
    before = seen(*screen);
    run.prompter.answerNext(Prompter::Answer::Yes);
    QVERIFY(s.clickDelete(1));
    roundTrip(*screen, counter, before, "Delete 50.00%");
    QTest::mouseClick(s.box("ohew"), Qt::LeftButton);
    before = seen(*screen);
    QTest::mouseClick(s.find<QCheckBox>("INF"), Qt::LeftButton);
    roundTrip(*screen, counter, before, "INF at 100.00%");

    // Saved after an undo (no step): what it writes is what stood before; cleared and loaded back.
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Z")));
    const auto& calculation = qobject_cast<SolidContentScreen*>(screen.get())->calculation();
    const std::vector<SolidContentRow> saved = calculation.table().rows();
    QTest::keyClicks(s.find<QLineEdit>("proname"), "Product 1");
    MixtureDriver(*screen, run.prompter).answerDialog(); // "Save Successfully !"
    s.click("Command2");
    QCOMPARE(action(*screen, "undo")->text(), "Undo Delete 50.00%");
    before = seen(*screen);
    s.click("Command5");
    roundTrip(*screen, counter, before, "Clear");
    before = seen(*screen);
    run.prompter.onNextDialog(
        [](QDialog& d) { ListDriver::clickButton(d, ListDriver::SavedListModel::Button::Load, 0); });
    s.click("Command4");
    roundTrip(*screen, counter, before, "Load Product 1");
    QVERIFY(calculation.table().rows() == saved); // read back from the table
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

void TestCalculatorUndo::namedInChinese()
{
    Run run(1);
    auto screen = run.open(MixtureScreens::resin(*run.state, nullptr));
    QVERIFY(screen);
    MixtureDriver s(*screen, run.prompter);
    s.add("Comp X", "10");
    s.enter("quantity", "20");
    QCOMPARE(action(*screen, "undo")->text(), QString::fromUtf8("撤销 Comp X 的数量"));
    pressKeys(*screen, QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(action(*screen, "redo")->text(), QString::fromUtf8("重做 Comp X 的数量"));
    QCOMPARE(s.find<QPushButton>("scale")->text(), QString::fromUtf8("按比例"));
}

PU_TEST_GUI_MAIN(TestCalculatorUndo)
#include "tst_calculatorundo.moc"
