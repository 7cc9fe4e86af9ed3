/*
 * Puts one row into a CalculatorGrid, triggers its "copy" action and compares the clipboard text.
 * The table gives a cell's text and what must arrive for it, while the headers, a negative
 * quantity and a "Delete" column stay the same in each run.
 */
#include "calc/ui/CalculatorGrid.h"
#include "core/GridColumns.h"

#include "TestMain.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QStandardItemModel>

using namespace pu::calc::ui;
using pu::core::GridColumns;

// What a spreadsheet gets from the grid's Copy: a description it would run as a formula is
// quoted as text, a figure (negative ones too) stays a number.
class TestGridCopy : public QObject
{
    Q_OBJECT

private slots:
    void cellsPasteAsTheyRead_data();
    void cellsPasteAsTheyRead();
};

void TestGridCopy::cellsPasteAsTheyRead_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("copied");
    QTest::newRow("plain text") << "Comp X"
                                << "Comp X";
    QTest::newRow("formula") << "=HYPERLINK(\"http://x\",\"a\")"
                             << "'=HYPERLINK(\"http://x\",\"a\")";
    QTest::newRow("plus") << "+1+cmd|' /C calc'!A0"
                          << "'+1+cmd|' /C calc'!A0";
    // Starts like the negative figures below but is no number as a whole, so it is quoted.
    QTest::newRow("minus") << "-2+3"
                           << "'-2+3";
    QTest::newRow("at") << "@SUM(A1:A2)"
                        << "'@SUM(A1:A2)";
    // A sign without digits is not a figure either.
    QTest::newRow("lone minus") << "-"
                                << "'-";
    QTest::newRow("negative figure") << "-5.0000"
                                     << "-5.0000";
    QTest::newRow("negative whole number") << "-5"
                                           << "-5";
    QTest::newRow("signed figure") << "+0.2500"
                                   << "+0.2500";
    // Tab, carriage return and line feed become one space each, which leaves two spaces between b
    // and c. Left in, they would split the cell over columns and rows.
    QTest::newRow("tab and line breaks stay one cell") << "=a\tb\r\nc"
                                                       << "'=a b  c";
    QTest::newRow("equals later on") << "a=b"
                                     << "a=b";
}

void TestGridCopy::cellsPasteAsTheyRead()
{
    QFETCH(QString, cell);
    QFETCH(QString, copied);
    QStandardItemModel rows(1, 3);
    rows.setHorizontalHeaderLabels({"Description", "Quantity", ""});
    // The two data cells are filled under PlainTextRole, while "Delete" has display text alone and
    // must not reach the clipboard.
    rows.setData(rows.index(0, 0), cell, GridColumns::PlainTextRole);
    rows.setData(rows.index(0, 1), "-1.5000", GridColumns::PlainTextRole);
    rows.setData(rows.index(0, 2), "Delete", Qt::DisplayRole);
    // Declared after the model, so the grid is destroyed before the rows it shows.
    CalculatorGrid grid("Grid1", nullptr);
    grid.setRows(&rows, 2);
    grid.findChild<QAction*>("copy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), "Description\tQuantity\n" + copied + "\t-1.5000\n");
}

PU_TEST_GUI_MAIN(TestGridCopy)
#include "tst_gridcopy.moc"
