/*
 * Checks the calculation behind the single-product screens without a window, on a fake server that
 * lists the calls it receives. A figure entered for the selected row is scaled to the 100 % row
 * and from there to the others, checked against the ranges and masks, and then sent through the
 * converter; the table takes the results only if the whole series succeeds. Bench ties these
 * objects together, and the tests read both the table and the call list, so they see what was
 * refused before sending as well as what was calculated. Selection and earlier calculations stay
 * in the objects, so the order of steps within a test matters.
 */
#include "FakeCalcServer.h"

#include "calc/SolidContentCalculation.h"
#include "core/EntryText.h"
#include "server/Converter.h"

#include <QTest>

using namespace pu::calc;
using namespace pu::core;
using namespace pu::server;

namespace {

// Dereferences the parse result unchecked, so the text has to be a valid figure; it is meant for
// literals.
Figure f(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

// Modes number a product's figures from 1. For resin they are OH value, OH % and OH(EW); for the
// curing agent NCO % and NCO(EW).
ProductKind kindFor(bool resin) { return resin ? ProductKind::resin() : ProductKind::curingAgent(); }

// A calculator with its converter over a fake server that counts the lost calls.
struct Bench
{
    // Members are built in the order of their declaration: the table before the calculation that
    // works on it, the server and the counter before the converter that uses them. The callback
    // captures this, so a Bench must stay where it was built and not be copied or moved.
    explicit Bench(bool resin) : table(kindFor(resin)), calc(table), converter(server, [this] { ++lost; }) { }

    void addAll(std::initializer_list<const char*> scs)
    {
        // QCOMPARE leaves a function by a plain return, so the helper has to return void. A
        // failure here marks the test as failed but ends just the helper, and the test goes on
        // with fewer rows.
        for (const char* sc : scs)
            QCOMPARE(calc.addSolidContent(f(sc), converter), SolidContentCalculation::Outcome::Done);
    }
    // One mode's figure down the table in row order, with four decimals and without the thousands
    // separators of the grid.
    QStringList column(int mode) const
    {
        QStringList out;
        for (const SolidContentRow& r : table.rows())
            out << table.kind().value(r, mode).toText(4);
        return out;
    }

    FakeCalcServer server;
    SolidContentCursor table;
    SolidContentCalculation calc;
    int lost = 0;
    Converter converter;
};

} // namespace

class TestSolidContentCalculation : public QObject
{
    Q_OBJECT
private slots:
    void scalesFromTheRoundedBase_data();
    void scalesFromTheRoundedBase();
    void acceptedRange_data();
    void acceptedRange();
    void refusesFiguresThatDoNotFit_data();
    void refusesFiguresThatDoNotFit();
    void fitsTheBoxMask_data();
    void fitsTheBoxMask();
    void lostServerStopsTheSeries();
    void addingRecalculatesFromTheHundredRow();
    void addingSortsLoadedRows();
    void zeroPercentRowStaysInf();
    void infBoxZeroesAndRestores();
    void dataErrorFollowsTheLastCalculation();
    void removeKeepsTheSelection();
    void gridTexts();
};

void TestSolidContentCalculation::fitsTheBoxMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("fits");

    // OH value, OH % and NCO % in "99,999.9999"; OH(EW) in "99,999,999.9999"; NCO(EW) in
    // "9,999,999.9999", the grid columns that show them.
    for (const char* mask : {"99,999.9999", "99,999,999.9999", "9,999,999.9999"}) {
        const QString m = QString::fromLatin1(mask);
        // For "99,999.9999" this is 5, which makes nines 99999, ten 100000 and negative -9999.
        // With .99995 the largest number rounds to 100000.0000 and no longer fits, while .99994
        // rounds back to 99999.9999. A minus sign uses up one digit position, so -9999.9999 fits
        // and -10000 does not.
        const int digits = EntryText::integerDigits(m);
        const QString nines(digits, u'9');
        const QString ten = u'1' + QString(digits, u'0');
        const QString negative = u'-' + QString(digits - 1, u'9');
        QTest::addRow("%s largest", mask) << m << nines + ".9999" << true;
        QTest::addRow("%s rounds up past the mask", mask) << m << nines + ".99995" << false;
        QTest::addRow("%s rounds down into the mask", mask) << m << nines + ".99994" << true;
        QTest::addRow("%s one integer digit more", mask) << m << ten << false;
        QTest::addRow("%s sign takes a digit", mask) << m << negative + ".9999" << true;
        QTest::addRow("%s no digit left for the sign", mask)
            << m << u'-' + QString(digits - 1, u'0').prepend(u'1') << false;
    }
}

void TestSolidContentCalculation::fitsTheBoxMask()
{
    QFETCH(QString, mask);
    QFETCH(QString, value);
    QFETCH(bool, fits);

    // The same answer as the mask's own text, for every figure shown in that mask.
    const Figure v = *Figure::parse(value);
    QCOMPARE(v.fitsMask(mask), fits);
    for (bool resin : {true, false}) {
        const ProductKind kind = kindFor(resin);
        for (int mode = 1; mode <= kind.modeCount(); ++mode) {
            // Modes count from 1 and columns from 0. Columns with another mask are passed over, so
            // a mask that one product lacks is checked on the other alone.
            const QString columnMask = kind.solidContentColumns()[size_t(mode - 1)].cell.mask;
            if (columnMask != mask)
                continue;
            // A fresh row for each mode: its other figures stay zero, so the figure under test
            // alone decides whether the row fits.
            SolidContentRow row;
            kind.setValue(row, mode, v);
            QCOMPARE(kind.fits(row), fits);
        }
    }
}

// OH value, OH % and NCO % grow with the solid content, while the equivalent weights shrink: 300
// at 50 % is 150 at 100 % and 150 / 0.3 = 500 at 30 %. With 10 at 30 % the base rounds to 33.3333,
// and 30 % of it, 9.99999, rounds back to the 10.0000 that was typed.
void TestSolidContentCalculation::scalesFromTheRoundedBase_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("expected"); // the mode's figure at 100 %, 50 %, 30 %, 25 %

    QTest::newRow("OH value 100 at 50 %")
        << true << "50" << 1 << "100" << QStringList{"200.0000", "100.0000", "60.0000", "50.0000"};
    QTest::newRow("OH(EW) 300 at 50 %") << true << "50" << 3 << "300"
                                        << QStringList{"150.0000", "300.0000", "500.0000", "600.0000"};
    QTest::newRow("OH value 10 at 30 % stands as typed")
        << true << "30" << 1 << "10" << QStringList{"33.3333", "16.6667", "10.0000", "8.3333"};
    QTest::newRow("OH % 5 at 25 %") << true << "25" << 2 << "5"
                                    << QStringList{"20.0000", "10.0000", "6.0000", "5.0000"};
    QTest::newRow("NCO % 20 at 50 %") << false << "50" << 1 << "20"
                                      << QStringList{"40.0000", "20.0000", "12.0000", "10.0000"};
    QTest::newRow("NCO(EW) 420 at 50 %") << false << "50" << 2 << "420"
                                         << QStringList{"210.0000", "420.0000", "700.0000", "840.0000"};
}

void TestSolidContentCalculation::scalesFromTheRoundedBase()
{
    QFETCH(bool, resin);
    QFETCH(QString, selected);
    QFETCH(int, mode);
    QFETCH(QString, value);
    QFETCH(QStringList, expected);

    Bench b(resin);
    b.addAll({"50", "30", "25"});
    QVERIFY(b.server.calls().isEmpty()); // nothing calculated yet: nothing sent
    // Looked up by its percentage, since the table keeps its rows in descending order whatever the
    // order of adding.
    b.calc.select(b.table.indexOf(*Figure::parse(selected)));
    QCOMPARE(b.calc.process(mode, *Figure::parse(value), b.converter), SolidContentCalculation::Outcome::Done);
    QCOMPARE(b.column(mode), expected);
    // The fake lists a call per row: the three added ones and the 100 % row.
    QCOMPARE(b.server.calls().size(), 4);
    for (const SolidContentRow& r : b.table.rows()) {
        QCOMPARE(r.mode, mode);
        QVERIFY(!r.infsw);
        // The server's other figures agree with the program's relations.
        QCOMPARE(r, b.table.kind().predicted(mode, r));
    }
}

// The limits are tried in steps of 0.0001, the last decimal shown, and they agree with each other:
// OH value 3300 is OH % 3300 / 33 = 100 and OH(EW) 56100 / 3300 = 17, and NCO % 100 is NCO(EW)
// 4200 / 100 = 42. An equivalent weight therefore has a lower limit where the other figures have
// an upper one. Zero is accepted, a negative value is not.
void TestSolidContentCalculation::acceptedRange_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("OH value 0") << true << 1 << "0" << true;
    QTest::newRow("OH value 3300") << true << 1 << "3300" << true;
    QTest::newRow("OH value 3300.0001") << true << 1 << "3300.0001" << false;
    QTest::newRow("OH value -1") << true << 1 << "-1" << false;
    QTest::newRow("OH % 100") << true << 2 << "100" << true;
    QTest::newRow("OH % 100.0001") << true << 2 << "100.0001" << false;
    QTest::newRow("OH(EW) 17") << true << 3 << "17" << true;
    QTest::newRow("OH(EW) 16.9999") << true << 3 << "16.9999" << false;
    QTest::newRow("NCO % 100") << false << 1 << "100" << true;
    QTest::newRow("NCO % 100.0001") << false << 1 << "100.0001" << false;
    QTest::newRow("NCO(EW) 42") << false << 2 << "42" << true;
    QTest::newRow("NCO(EW) 41.9999") << false << 2 << "41.9999" << false;
}

void TestSolidContentCalculation::acceptedRange()
{
    QFETCH(bool, resin);
    QFETCH(int, mode);
    QFETCH(QString, value);
    QFETCH(bool, accepted);

    // The table has just its 100 % row, so the entered figure is not scaled and the range alone
    // decides.
    Bench b(resin);
    const auto before = b.table.rows();
    const auto outcome = b.calc.process(mode, *Figure::parse(value), b.converter);
    QCOMPARE(outcome, accepted ? SolidContentCalculation::Outcome::Done : SolidContentCalculation::Outcome::OutOfRange);
    // The range is checked before anything changes: a refused figure leaves the rows as they were
    // and sends nothing.
    if (!accepted) {
        QCOMPARE(b.table.rows(), before);
        QVERIFY(b.server.calls().isEmpty());
    }
}

// The entered figures are all within the accepted range; a derived one overflows. 3300 at 0.01 %
// is 33,000,000 at 100 %, and OH(EW) 60000 at 100 % is 600,000,000 at 0.01 %. NCO % 0.0004 already
// has an NCO(EW) of 4200 / 0.0004 = 10,500,000 in the 100 % row, past 9,999,999.9999.
void TestSolidContentCalculation::refusesFiguresThatDoNotFit_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("value");

    QTest::newRow("OH value scaled past 99,999.9999") << true << "0.01" << 1 << "3300";
    QTest::newRow("OH(EW) scaled past the box") << true << "100" << 3 << "60000";
    QTest::newRow("OH(EW) of a tiny OH value") << true << "100" << 1 << "0.5";
    QTest::newRow("NCO(EW) of a tiny NCO %") << false << "100" << 1 << "0.0004";
}

void TestSolidContentCalculation::refusesFiguresThatDoNotFit()
{
    QFETCH(bool, resin);
    QFETCH(QString, selected);
    QFETCH(int, mode);
    QFETCH(QString, value);

    Bench b(resin);
    // The 0.01 % row is what pushes the three resin cases over; with 100 % and 50 % alone their
    // figures would fit.
    b.addAll({"50", "0.01"});
    const auto before = b.table.rows();
    b.calc.select(b.table.indexOf(*Figure::parse(selected)));
    QCOMPARE(b.calc.process(mode, *Figure::parse(value), b.converter), SolidContentCalculation::Outcome::TooLarge);
    QCOMPARE(b.table.rows(), before);
    // The equivalent weight of a tiny value is a figure the server would return, yet no call was
    // made: the fit is worked out in the program before sending.
    QVERIFY(b.server.calls().isEmpty());
}

void TestSolidContentCalculation::lostServerStopsTheSeries()
{
    Bench b(false);
    b.addAll({"50", "25"});
    const auto before = b.table.rows();
    // The first row's call succeeds and the second fails. The third row is not tried, and the
    // result already received is dropped, so the table never holds half a series.
    b.server.failFromCall(2);
    QCOMPARE(b.calc.process(1, f("20"), b.converter), SolidContentCalculation::Outcome::Lost);
    QCOMPARE(b.lost, 1);
    QCOMPARE(b.server.calls().size(), 2);
    QCOMPARE(b.table.rows(), before);
    // Nothing more reaches the server.
    QCOMPARE(b.calc.addSolidContent(f("10"), b.converter), SolidContentCalculation::Outcome::Done);
    // The converter stays lost: a later calculation ends as Lost without a call and without a
    // second report. Adding 10 % still worked because nothing had been calculated, so there was
    // nothing to send.
    QCOMPARE(b.calc.process(1, f("20"), b.converter), SolidContentCalculation::Outcome::Lost);
    QCOMPARE(b.server.calls().size(), 2);
    QCOMPARE(b.lost, 1);
}

void TestSolidContentCalculation::addingRecalculatesFromTheHundredRow()
{
    Bench b(true);
    QCOMPARE(b.calc.process(3, f("300"), b.converter), SolidContentCalculation::Outcome::Done);
    b.addAll({"25", "50"});
    QCOMPARE(b.table.scEntries(), (QStringList{"100.00%", "50.00%", "25.00%"}));
    // The selection goes to the row just added: 50 % came last and was sorted in at index 1.
    QCOMPARE(b.calc.selected(), 1);
    QCOMPARE(b.column(3), (QStringList{"300.0000", "600.0000", "1200.0000"}));
    // 56100 / 300 = 187 at 100 %, then half and a quarter of it.
    QCOMPARE(b.column(1), (QStringList{"187.0000", "93.5000", "46.7500"}));
    QCOMPARE(b.table.row(1).mode, 0); // added after the last calculation
    // The recalculation runs in the mode of the 100 % row, here 3, although the added rows carry
    // mode 0.
    QVERIFY(b.server.calls().last().startsWith("PU_OH 3,"));
}

void TestSolidContentCalculation::addingSortsLoadedRows()
{
    // A saved calculation whose rows are not in descending order (written by another program):
    // adding a solid content puts every row in order.
    Bench b(true);
    std::vector<SolidContentRow> rows(3);
    const char* scs[] = {"100", "25", "50"};
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].sc = f(scs[i]);
    b.calc.load(rows);
    b.addAll({"75"});
    QCOMPARE(b.table.scEntries(), (QStringList{"100.00%", "75.00%", "50.00%", "25.00%"}));
    QCOMPARE(b.calc.selected(), 1);
}

void TestSolidContentCalculation::zeroPercentRowStaysInf()
{
    Bench b(true);
    b.addAll({"0", "50"});
    QCOMPARE(b.table.scEntries(), (QStringList{"100.00%", "50.00%", "0.00%"}));
    QVERIFY(b.table.row(2).infsw);
    b.calc.select(1);
    QCOMPARE(b.calc.process(1, f("100"), b.converter), SolidContentCalculation::Outcome::Done);
    // The 0 % row is left out of an entered calculation but still takes its mode, so two calls
    // serve three rows. Adding a row after a calculation, tried below, takes another path that
    // does send the 0 % row.
    QCOMPARE(b.server.calls().size(), 2); // the 0 % row is not sent
    QCOMPARE(b.table.row(2).ohvalue, Figure());
    QVERIFY(b.table.row(2).infsw);
    QCOMPARE(b.table.row(2).mode, 1);
    // Added after a calculation, a 0 % row is sent with zeros and reads INF.
    Bench c(true);
    QCOMPARE(c.calc.process(1, f("100"), c.converter), SolidContentCalculation::Outcome::Done);
    c.addAll({"0"});
    QVERIFY(c.table.row(1).infsw);
    QCOMPARE(c.server.calls().last(), "PU_OH 1,0.0000,0.0000,0.0000");
}

void TestSolidContentCalculation::infBoxZeroesAndRestores()
{
    Bench b(false);
    b.addAll({"50"});
    QCOMPARE(b.calc.process(1, f("20"), b.converter), SolidContentCalculation::Outcome::Done);
    // The figures become zero and INF is set, but the mode of the last calculation is kept.
    b.calc.setNoGroups(true);
    for (const SolidContentRow& r : b.table.rows()) {
        QVERIFY(r.infsw);
        QCOMPARE(r.nco, Figure());
        QCOMPARE(r.ncoew, Figure());
        QCOMPARE(r.mode, 1);
    }
    b.addAll({"25"});
    // A row added while the box is on is INF as well.
    QVERIFY(b.table.row(2).infsw);
    // Switching the box off marks the rows as initial again, whether they were there before or
    // added meanwhile.
    b.calc.setNoGroups(false);
    for (const SolidContentRow& r : b.table.rows()) {
        QVERIFY(r.initsw);
        QVERIFY(!r.infsw);
    }
}

void TestSolidContentCalculation::dataErrorFollowsTheLastCalculation()
{
    Bench b(true);
    b.addAll({"50"});
    b.calc.select(1);
    // The range applies to the figure as entered, so 3300 at 50 % is accepted and calculated
    // although its 100 % row is impossible. That is reported by the flag and not by the outcome.
    QCOMPARE(b.calc.process(1, f("3300"), b.converter), SolidContentCalculation::Outcome::Done);
    QVERIFY(b.calc.dataError()); // 6600 at 100 % is an OH % of 200
    QCOMPARE(b.calc.process(1, f("100"), b.converter), SolidContentCalculation::Outcome::Done);
    QVERIFY(!b.calc.dataError());
}

void TestSolidContentCalculation::removeKeepsTheSelection()
{
    Bench b(true);
    b.addAll({"50", "25", "10"});
    b.calc.select(2); // 25 %
    // The selection follows its row and not its index: with 50 % gone, 25 % moves from index 2 to
    // 1 and stays selected.
    b.calc.removeRow(1);
    QCOMPARE(b.calc.selectedRow().sc, f("25"));
    b.calc.removeRow(2); // the last row, selected
    QCOMPARE(b.calc.selectedRow().sc, f("25"));
    // Now the selected row itself goes, and the selection falls back to the 100 % row, the one
    // left.
    b.calc.removeRow(1);
    QCOMPARE(b.calc.selectedRow().sc, f("100"));
    b.calc.removeRow(0); // the 100 % row stays
    QCOMPARE(b.table.size(), 1);
}

void TestSolidContentCalculation::gridTexts()
{
    Bench oh(true);
    Bench nco(false);
    auto cells = [](const SolidContentCursor& t, int row) {
        QStringList out;
        for (int c = 0; c < t.columnCount(); ++c)
            out << t.data(t.index(row, c)).toString();
        return out;
    };
    // Before a calculation the figures are blank, but a percentage column still shows its sign.
    // The padding belongs to the column: the solid content is 7 characters wide for resin and 8
    // for the curing agent.
    QCOMPARE(cells(oh.table, 0), (QStringList{"100.00%", "", "%", "", ""}));
    QCOMPARE(cells(nco.table, 0), (QStringList{" 100.00%", "%", "", ""}));
    oh.addAll({"0"});
    // A 0 % row needs no calculation to show zeros and INF.
    QCOMPARE(cells(oh.table, 1), (QStringList{"  0.00%", "     0.0000", "     0.0000%", "INF", "Delete"}));
    // 4200 / 12.5 = 336.
    QCOMPARE(nco.calc.process(1, f("12.5"), nco.converter), SolidContentCalculation::Outcome::Done);
    QCOMPARE(cells(nco.table, 0), (QStringList{" 100.00%", "    12.5000%", "      336.0000", ""}));
}

QTEST_GUILESS_MAIN(TestSolidContentCalculation)
#include "tst_solidcontentcalculation.moc"
