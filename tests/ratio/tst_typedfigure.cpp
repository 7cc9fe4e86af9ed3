#include "CalculatorScreen.h"
#include "TestMain.h"

#include "calc/ui/CalculatorGrid.h"
#include "core/GridColumns.h"
#include "store/DbfTable.h"
#include "store/MixtureTable.h"
#include "store/WorkspaceTable.h"

#include <QAction>
#include <QCheckBox>
#include <QTabBar>

using namespace pu::calc::ui;
using namespace pu::core;
using namespace pu::screens;
using namespace pu::store;
using Which = CalculatorScreen::Which;

Q_DECLARE_METATYPE(CalculatorScreen::Which)

// What the user sees typed is what is committed, shown, saved and handed on: every way out of
// an entry box on every calculator, the total boxes, and the ER box of the workspace.
class TestTypedFigure : public QObject
{
    Q_OBJECT
private slots:
    void clickIntoAnotherBox_data();
    void clickIntoAnotherBox();
    void refusedQuantityRepeats_data();
    void refusedQuantityRepeats();
    void totalsFollowTheFirstDigit_data();
    void totalsFollowTheFirstDigit();
    void blankDescriptionAddsNothing();
    void gridSelectionStays();
    void erHoldsTheFocus_data();
    void erHoldsTheFocus();
    void pageTakesAWideBlend_data();
    void pageTakesAWideBlend();
};

namespace {

const QList<Which> allScreens{Which::PuOh, Which::PuNco, Which::Oh, Which::Nco, Which::Page1, Which::Page2};
const QList<Which> mixtureScreens{Which::Oh, Which::Nco, Which::Page1, Which::Page2};

Figure fig(const QString& text) { return *Figure::parse(text); }

// A figure each box accepts.
QString valueFor(const QString& box)
{
    static const QHash<QString, QString> values{{"quantity", "25"}, {"ohvalue", "120"}, {"oh_per", "4.5"},
                                                {"ohew", "300"},    {"nco_per", "12"},  {"ncoew", "350"}};
    return values.value(box);
}

EntryBox* box(const CalculatorScreen& c, const QString& name) { return c.page->findChild<EntryBox*>(name); }

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// The messages shown (not the dialogs).
QStringList messages(const CalculatorScreen& c)
{
    QStringList out;
    for (const auto& shown : c.prompter.shown()) {
        if (shown.kind == "message")
            out << shown.text;
    }
    return out;
}

// The texts of the total boxes as the calculation's totals give them: what Save, a report
// and Calculate receive.
QStringList totalsHeld(const CalculatorScreen& c)
{
    const TotalBoxes& t = c.panel()->calculation().totals();
    QStringList out{GridColumns::totalCell(FigureField::Quantity).text(t.tquantity)};
    if (c.resin()) {
        out << GridColumns::totalCell(FigureField::OhValue).text(t.tohvalue)
            << GridColumns::totalCell(FigureField::Oh).text(t.toh)
            << GridColumns::totalCell(FigureField::OhEw).text(t.tohew);
    } else {
        out << GridColumns::totalCell(FigureField::Nco).text(t.tnco)
            << GridColumns::totalCell(FigureField::NcoEw, !c.workspace()).text(t.tncoew);
    }
    for (QString& text : out)
        text = text.trimmed();
    return out;
}
QStringList totalsShown(const CalculatorScreen& c)
{
    QStringList out;
    const QStringList names
        = c.resin() ? QStringList{"Tquantity", "Tohvalue", "Toh", "Tohew"} : QStringList{"Tquantity", "Tnco", "Tncoew"};
    for (const QString& name : names)
        out << c.page->findChild<QLineEdit*>(name)->text();
    return out;
}

} // namespace

void TestTypedFigure::clickIntoAnotherBox_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    for (Which which : allScreens) {
        CalculatorScreen c(which);
        for (const QString& from : c.boxes()) {
            for (const QString& to : c.boxes()) {
                if (from != to)
                    QTest::addRow("%s: %s to %s", qPrintable(CalculatorScreen::name(which)), qPrintable(from),
                                  qPrintable(to))
                        << which << from << to;
            }
        }
    }
}

// Typed into one box, then a click into another: the value is committed, the focus stays, and
// the next click goes there.
void TestTypedFigure::clickIntoAnotherBox()
{
    QFETCH(Which, which);
    QFETCH(QString, from);
    QFETCH(QString, to);
    CalculatorScreen c(which);
    QVERIFY(c.ready());
    if (c.mixture())
        c.driver().add("Resin A", "10");
    EntryBox* source = box(c, from);
    EntryBox* target = box(c, to);
    click(source);
    QCOMPARE(QApplication::focusWidget(), source);
    QTest::keyClicks(source, valueFor(from));
    click(target);
    QCOMPARE(c.committed(c.modeOf(from)), fig(valueFor(from)));
    QCOMPARE(QApplication::focusWidget(), source);
    click(target);
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(messages(c), QStringList());
}

void TestTypedFigure::refusedQuantityRepeats_data()
{
    QTest::addColumn<Which>("which");
    for (Which which : mixtureScreens)
        QTest::newRow(qPrintable(CalculatorScreen::name(which))) << which;
}

// A quantity of 0 is committed and told at every click that tries to leave the box, until a
// quantity above 0 is typed.
void TestTypedFigure::refusedQuantityRepeats()
{
    QFETCH(Which, which);
    CalculatorScreen c(which);
    QVERIFY(c.ready());
    c.driver().add("Resin A", "10");
    EntryBox* quantity = box(c, "quantity");
    EntryBox* figure = box(c, c.boxes().at(1));
    click(quantity);
    QTest::keyClicks(quantity, "0");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        c.prompter.answerNext(Prompter::Answer::Ok);
        click(figure);
        QCOMPARE(messages(c), QStringList(attempt, "Input mistake ! Must be greater than 0"));
        QCOMPARE(QApplication::focusWidget(), quantity);
        QCOMPARE(c.committed(0), Figure());
        QCOMPARE(c.page->findChild<QLineEdit*>("Tquantity")->text(), "0.0000");
    }
    QTest::keyClicks(quantity, "5");
    click(figure);
    QCOMPARE(c.committed(0), Figure(5));
    QCOMPARE(QApplication::focusWidget(), quantity);
    click(figure);
    QCOMPARE(QApplication::focusWidget(), figure);
    QCOMPARE(messages(c).size(), 2);
}

void TestTypedFigure::totalsFollowTheFirstDigit_data()
{
    QTest::addColumn<Which>("which");
    for (Which which : mixtureScreens)
        QTest::newRow(qPrintable(CalculatorScreen::name(which))) << which;
}

// The first digit of a component's figure ends its initial state: the totals that follow are
// shown at once, and what Save writes is what the boxes show.
void TestTypedFigure::totalsFollowTheFirstDigit()
{
    QFETCH(Which, which);
    CalculatorScreen c(which);
    QVERIFY(c.ready());
    MixtureDriver d = c.driver();
    const QString figure = c.boxes().at(1);
    d.add("A", "10");
    d.enter(qPrintable(figure), "10");
    d.add("B", "10");
    QCOMPARE(totalsShown(c).mid(1), QStringList(c.resin() ? 3 : 2, QString()));

    click(box(c, figure));
    QTest::keyClicks(box(c, figure), "2");
    QCOMPARE(totalsShown(c), totalsHeld(c));
    QCOMPARE(totalsShown(c).at(1), c.resin() ? "5.0000" : "5.0000%");
    click(box(c, "quantity")); // commits the 2
    QCOMPARE(totalsShown(c), totalsHeld(c));
    QCOMPARE(totalsShown(c).at(1), c.resin() ? "6.0000" : "6.0000%");

    d.save("Blend");
    QVERIFY2(c.prompter.unexpected().isEmpty(), qPrintable(c.prompter.unexpected().join('\n')));
    c.window.reset(); // the workspace holds its tables for its own use
    auto table = MixtureTable::open(c.state.workFolder(), c.resin() ? Product::Resin : Product::CuringAgent,
                                    DbfTable::Access::Shared);
    QVERIFY(table);
    auto saved = table.value()->totals("Blend");
    QVERIFY(saved && saved.value());
    QCOMPARE(c.resin() ? saved.value()->ohvalue : saved.value()->nco, Figure(6));
}

// ADD with a blank description is taken as add_desc's Exit: no row without a name.
void TestTypedFigure::blankDescriptionAddsNothing()
{
    CalculatorScreen c(Which::Oh);
    QVERIFY(c.ready());
    c.driver().add("", "5");
    c.driver().add("   ", "5");
    QCOMPARE(c.driver().rows(), 0);
    QVERIFY(!box(c, "quantity")->isVisible());
    QVERIFY2(c.prompter.unexpected().isEmpty(), qPrintable(c.prompter.unexpected().join('\n')));
}

// Rows selected for a copy stay selected while figures are committed; Ctrl+A then Ctrl+C
// copies the whole grid, as the grid's menu and tool tip say.
void TestTypedFigure::gridSelectionStays()
{
    CalculatorScreen c(Which::Oh);
    QVERIFY(c.ready());
    MixtureDriver d = c.driver();
    for (const char* name : {"A", "B", "C"})
        d.add(name, "10");
    auto* grid = c.page->findChild<CalculatorGrid*>("Grid1");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      grid->visualRect(grid->model()->index(1, 0)).center());
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 2);
    d.enter("ohvalue", "150"); // row C, committed by a click on the grid
    QCOMPARE(c.committed(1), Figure(150));
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 2);
    QCOMPARE(grid->copyText().count(u'\n'), 3); // the header and the two rows

    auto* selectAll = grid->findChild<QAction*>("selectAll");
    QVERIFY(selectAll && grid->actions().contains(selectAll));
    QCOMPARE(selectAll->shortcut(), QKeySequence(QKeySequence::SelectAll));
    QVERIFY(grid->toolTip().contains("Ctrl+A then Ctrl+C"));
    selectAll->trigger();
    QCOMPARE(grid->copyText().count(u'\n'), 5); // the header, three rows and the totals
}

void TestTypedFigure::erHoldsTheFocus_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    const QString zero = QStringLiteral("Input mistake ! Must be greater than 0");
    const QString notANumber = QStringLiteral("Input mistake ! \"%1\" is not a number.");
    for (const char* name : {"tab", "Calculate", "Save", "Save's keys", "Calculate's key"}) {
        const QString action = QString::fromLatin1(name);
        QTest::addRow("0, %s", qPrintable(action)) << "0" << action << zero;
        QTest::addRow("empty, %s", qPrintable(action)) << "" << action << zero;
        QTest::addRow("1e3, %s", qPrintable(action)) << "1e3" << action << notANumber.arg("1e3");
        QTest::addRow("abc, %s", qPrintable(action)) << "abc" << action << notANumber.arg("abc");
    }
}

// Leaving ER by any way with a value of 0 or less, or a text that is no number: one message,
// the focus stays in ER, the page stays, and nothing is saved or calculated.
void TestTypedFigure::erHoldsTheFocus()
{
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(QString, message);
    CalculatorScreen c(Which::Page1);
    QVERIFY(c.ready());
    MixtureDriver d = c.driver();
    d.add("Resin", "100");
    d.enter("ohvalue", "100");
    auto* tabs = c.window->findChild<QTabWidget*>("p");
    tabs->setCurrentIndex(2);
    auto* er = c.window->findChild<QLineEdit*>("ER");
    auto* savename = c.window->findChild<QLineEdit*>("savename");
    savename->setText("Work");
    click(er);
    er->selectAll();
    QTest::keyClick(er, Qt::Key_Delete);
    QTest::keyClicks(er, typed);
    c.prompter.answerNext(Prompter::Answer::Ok);
    if (action == "tab") {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    } else if (action == "Calculate") {
        click(c.window->findChild<QPushButton*>("Report"));
    } else if (action == "Save") {
        click(c.window->findChild<QPushButton*>("Command2"));
    } else if (action == "Save's keys") {
        QTest::keyClick(er, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        QTest::keyClick(er, Qt::Key_F9);
    }
    QCOMPARE(messages(c), QStringList{message});
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(QApplication::focusWidget(), er);
    QCOMPARE(er->text(), typed);
    c.window.reset();
    auto t05 = WorkspaceTable::open(c.state.workFolder(), DbfTable::Access::Shared);
    QVERIFY(t05);
    QCOMPARE(t05.value()->exists("Work").value(), false);
}

void TestTypedFigure::pageTakesAWideBlend_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<QString>("ew");
    QTest::newRow("resin: OH % 0.0001") << true << "17,000,000.0000";
    QTest::newRow("curing agent: NCO % 0.0001") << false << "42,000,000.0000";
}

// A blend of the mixture screens whose equivalent weight needs eight integer digits loads on a
// workspace page unchanged and shows whole; typed on the page it is taken too.
void TestTypedFigure::pageTakesAWideBlend()
{
    QFETCH(bool, resin);
    QFETCH(QString, ew);
    QTemporaryDir folder;
    const char* percent = resin ? "oh_per" : "nco_per";
    {
        CalculatorScreen screen(resin ? Which::Oh : Which::Nco, folder.path());
        QVERIFY(screen.ready());
        screen.driver().add("Thin", "10");
        screen.driver().enter(percent, "0.0001");
        screen.driver().save("Wide");
        QVERIFY2(screen.prompter.unexpected().isEmpty(), qPrintable(screen.prompter.unexpected().join('\n')));
    }
    CalculatorScreen c(resin ? Which::Page1 : Which::Page2, folder.path());
    QVERIFY(c.ready());
    MixtureDriver d = c.driver();
    d.load(0);
    QVERIFY2(c.prompter.unexpected().isEmpty(), qPrintable(c.prompter.unexpected().join('\n')));
    QCOMPARE(d.rows(), 1);
    const int ewColumn = resin ? 4 : 3;
    QCOMPARE(d.cells(0).at(ewColumn), ew);
    QCOMPARE(c.committed(c.kind().modeCount()), fig(QString(ew).remove(',')));

    d.add("Thin too", "10");
    d.enter(percent, "0.0001");
    QCOMPARE(d.cells(1).at(ewColumn), ew);
    QVERIFY2(c.prompter.unexpected().isEmpty(), qPrintable(c.prompter.unexpected().join('\n')));
}

PU_TEST_GUI_MAIN(TestTypedFigure)
#include "tst_typedfigure.moc"
