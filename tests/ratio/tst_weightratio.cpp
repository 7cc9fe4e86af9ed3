/*
 * Follows a workspace's figures through the weight ratio: the handover turns them into print rows,
 * NewPrint adds the totals and the factor x, and WeightRatio derives the original ratio, a
 * suggested thinner and the report for a new ratio. The expected values chain in the same order,
 * each step starting from the rounded result of the one before, so a change in rounding early on
 * shifts the later figures. Each test builds its own input from the worked example and shares no
 * state with the others. Most results are compared as text, which checks the printed form along
 * with the number.
 */
#include "RatioFixtures.h"

#include "ratio/HandOver.h"
#include "ratio/NewPrint.h"
#include "ratio/SuggestedThinner.h"
#include "ratio/WeightRatio.h"

#include "core/deletezero.h"

#include <QTest>

using namespace pu::core;
using namespace pu::ratio;
using pu::reports::Verdict;
using namespace RatioFixtures;

// Lets Qt's meta-type system store a whole workspace as a column of the originalPrint table and
// fetch it again.
Q_DECLARE_METATYPE(WorkspaceInput)

namespace {

QString dz(const Figure& value) { return deletezero(value); }
// Fills the place of a missing figure in the expected p1 text. The gap is 16 wide for the OH value
// and 14 for the NCO %, and a wrong width fails the comparison.
QString blanks(int n) { return QString(n, u' '); }

} // namespace

class TestWeightRatio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handOverFromTheWorkspace();
    void handOverCodes_data();
    void handOverCodes();
    void originalPrint_data();
    void originalPrint();
    void newRatio_data();
    void newRatio();
    void balanceTest_data();
    void balanceTest();
    void notComputable();
    void factorRoundedToZero();
    void keptThinner();
    void chineseTexts();
};

void TestWeightRatio::handOverFromTheWorkspace()
{
    // The padded name must come out trimmed, and the name made of blanks must fall back to the
    // default text.
    WorkspaceInput w = workedExample();
    w.paintName = QStringLiteral("  Clear coat  ");
    w.curingAgentName = QStringLiteral("   ");
    w.paintRows.push_back(resin("Solvent", "0", "0"));
    w.paintRows.back().initsw = true;
    w.paintRows.back().appmode = 1;
    w.curingAgentRows.front().initsw = true;
    const HandOver h = handOver(w);

    QCOMPARE(h.proname1, QStringLiteral("Clear coat"));
    QCOMPARE(h.proname2, QStringLiteral("PU curing agent"));
    // Paint rows come first in their own order, then the curing agent's, so the indexes 0, 1 and 2
    // below are the polyol, the solvent and the hardener.
    QCOMPARE(h.print.size(), size_t(3));
    const PrintRow& paint = h.print[0];
    QCOMPARE(paint.savename, QStringLiteral("Job 17"));
    QCOMPARE(paint.mode, 1);
    QCOMPARE(paint.proname, QStringLiteral("Clear coat"));
    QCOMPARE(paint.ohew, f("561"));
    QCOMPARE(paint.tohvalue, f("100"));
    QCOMPARE(paint.toh, f("3.0303"));
    // The totals agree with each other: 56100 / 100 = 561 for the paint and, further down, 4200 /
    // 10 = 420 for the curing agent.
    QCOMPARE(paint.tohew, f("561"));
    QCOMPARE(h.print[1].initsw1, true);
    QCOMPARE(h.print[1].appmode, 1);
    QCOMPARE(h.print[1].infsw, true);
    const PrintRow& agent = h.print[2];
    QCOMPARE(agent.mode, 2);
    QCOMPARE(agent.proname, QStringLiteral("PU curing agent"));
    QCOMPARE(agent.nco, f("10"));
    QCOMPARE(agent.ncoew, f("420"));
    // A row carries figures for its own side only; those of the other side stay zero.
    QCOMPARE(agent.ohvalue, Figure());
    QCOMPARE(agent.tohvalue, Figure());
    // The initsw of a curing agent row arrives in initsw2, while that of a paint row arrives in
    // initsw1, as print[1] shows.
    QCOMPARE(agent.initsw1, false);
    QCOMPARE(agent.initsw2, true);
    QCOMPARE(agent.tquantity, Figure()); // worked out later, in newPrint
    QVERIFY(agent.p1.isEmpty() && agent.x.isZero());

    // er must be above zero. fromWorkspace is called directly here because its empty result is the
    // thing under test.
    w.er = 0;
    QVERIFY(!HandOver::fromWorkspace(w));
    w.er = f("-1");
    QVERIFY(!HandOver::fromWorkspace(w));
}

void TestWeightRatio::handOverCodes_data()
{
    QTest::addColumn<TotalCell>("tohew");
    QTest::addColumn<TotalCell>("tohvalue");
    QTest::addColumn<TotalCell::Kind>("reported"); // how the reports show the total OH(EW)
    QTest::addColumn<int>("printTohew");
    QTest::addColumn<bool>("computable");

    using Kind = TotalCell::Kind;
    QTest::newRow("a number") << TotalCell::number(f("561")) << TotalCell::number(f("100")) << Kind::Number << 561
                              << true;
    QTest::newRow("INF: total OH value 0")
        << TotalCell::inf() << TotalCell::number(Figure()) << Kind::Inf << 0 << false;
    QTest::newRow("empty: a row not entered") << TotalCell::blank() << TotalCell::blank() << Kind::Blank << 0 << false;
    // The two answers part here: the report shows a blank because the OH value is missing, yet the
    // print row keeps 561 and the handover stays computable, since the equivalent weight is a
    // number.
    QTest::newRow("a number beside a missing OH value: blank")
        << TotalCell::number(f("561")) << TotalCell::blank() << Kind::Blank << 561 << true;
}

void TestWeightRatio::handOverCodes()
{
    QFETCH(TotalCell, tohew);
    QFETCH(TotalCell, tohvalue);
    QFETCH(TotalCell::Kind, reported);
    QFETCH(int, printTohew);
    QFETCH(bool, computable);
    WorkspaceInput w = workedExample();
    w.tohew = tohew;
    w.tohvalue = tohvalue;
    const HandOver h = handOver(w);
    QCOMPARE(h.paintWeightShown(), reported);
    // The curing agent's cells are untouched, so a gap on the paint side must not change how the
    // other side is shown.
    QCOMPARE(h.curingAgentWeightShown(), TotalCell::Kind::Number);
    // The print row holds a plain figure and cannot tell INF from blank: both become 0. The
    // difference survives only in paintWeightShown().
    QCOMPARE(h.print.front().tohew, Figure(printTohew));
    QCOMPARE(h.computable(), computable);
}

void TestWeightRatio::originalPrint_data()
{
    QTest::addColumn<WorkspaceInput>("workspace");
    // Each text reads: mode, description and quantity, then after the colon the side's total
    // quantity, OH value, OH % and OH(EW), then after the bar its NCO % and NCO(EW).
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("p2");
    QTest::addColumn<QString>("x");

    // x = 1 x 4200 x 100 / (56100 x 10) = 0.74866..., rounded to 0.7487.
    QTest::newRow("worked example") << workedExample()
                                    << QStringList{"1 Polyol A 100 : 100 100 3.0303 561 | 0 0",
                                                   "2 HDI trimer 50 : 50 0 0 0 | 10 420"}
                                    << "1.0000 * [(4200/56100)*100.0000]=10.0000 * X"
                                    << "Clear coat : Hardener"
                                    << "0.7487";

    // Two rows with a quantity on each side, one without: the paint's OH value is the
    // workspace's total, the curing agent's NCO % the rows' weighted mean; the row without a
    // quantity carries the totals and counts in neither.
    WorkspaceInput blends = workedExample();
    // er scales x and opens the p1 text. The workspace's own toh, tohew and curing agent totals
    // keep the worked example's values, so the expected 320.5714 = 56100 / 175 and 262.5 = 4200 /
    // 16 must be worked out afresh.
    blends.er = f("1.2");
    blends.paintRows = {resin("Polyol A", "10", "100"), resin("Solvent", "0", "0"), resin("Polyol B", "30", "200")};
    blends.tohvalue = TotalCell::number(f("175"));
    // The weighted mean is (20 x 10 + 30 x 20) / 50 = 16. Spare has quantity 0, so its 15 has no
    // weight.
    blends.curingAgentRows
        = {hardener("HDI trimer", "20", "10"), hardener("IPDI adduct", "30", "20"), hardener("Spare", "0", "15")};
    QTest::newRow("blends") << blends << QStringList{"1 Polyol A 10 : 40 175 5.303 320.5714 | 0 0",
                                                     "1 Solvent 0 : 40 175 5.303 320.5714 | 0 0",
                                                     "1 Polyol B 30 : 40 175 5.303 320.5714 | 0 0",
                                                     "2 HDI trimer 20 : 50 0 0 0 | 16 262.5",
                                                     "2 IPDI adduct 30 : 50 0 0 0 | 16 262.5",
                                                     "2 Spare 0 : 50 0 0 0 | 16 262.5"}
                            << "1.2000 * [(4200/56100)*175.0000]=16.0000 * X"
                            << "Clear coat : Hardener"
                            << "0.9826"; // 1.2 x 4200 x 175 / (56100 x 16) = 0.98262...

    // Exactly one row with a quantity: the side's totals are that row's own figures, on the
    // rows without a quantity too; x still takes the workspace's total OH value.
    WorkspaceInput single = workedExample();
    single.paintRows = {resin("Polyol A", "0", "150"), resin("Polyol B", "40", "37")};
    // The total differs from the row's 37 in the last decimal on purpose: the rows must print 37,
    // whereas p1 and x must use 37.0001.
    single.tohvalue = TotalCell::number(f("37.0001"));
    // The curing agent was entered as NCO(EW) 190: its NCO % 22.1053 gives back 189.9997.
    single.curingAgentRows = {hardener("HDI trimer", "0", "10"), hardener("IPDI adduct", "50", "22.1053")};
    // Overrides the row's NCO(EW), so that an expected 190 can come only from the row's own figure
    // and not from 4200 / 22.1053.
    single.curingAgentRows.back().ncoew = 190;
    QTest::newRow("one row with a quantity")
        << single
        << QStringList{"1 Polyol A 0 : 40 37 1.1212 1516.2162 | 0 0", "1 Polyol B 40 : 40 37 1.1212 1516.2162 | 0 0",
                       "2 HDI trimer 0 : 50 0 0 0 | 22.1053 190", "2 IPDI adduct 50 : 50 0 0 0 | 22.1053 190"}
        << "1.0000 * [(4200/56100)*37.0001]=22.1053 * X"
        << "Clear coat : Hardener"
        << "0.1253"; // 4200 x 37.0001 / (56100 x 22.1053) = 0.125312...

    WorkspaceInput noAgent = workedExample();
    noAgent.curingAgentRows.clear();
    // With no curing agent the NCO % has no figure: p1 shows a gap, the name after the colon is
    // empty and x is 0 instead of a division by zero.
    noAgent.curingAgentQuantity = noAgent.tnco = noAgent.tncoew = TotalCell::blank();
    QTest::newRow("no curing agent rows") << noAgent << QStringList{"1 Polyol A 100 : 100 100 3.0303 561 | 0 0"}
                                          << "1.0000 * [(4200/56100)*100.0000]=" + blanks(14) + " * X"
                                          << "Clear coat : "
                                          << "0";

    WorkspaceInput noPaint = workedExample();
    noPaint.paintRows.clear();
    noPaint.paintQuantity = noPaint.tohvalue = noPaint.toh = noPaint.tohew = TotalCell::blank();
    QTest::newRow("no paint rows") << noPaint << QStringList{"2 HDI trimer 50 : 50 0 0 0 | 10 420"}
                                   << "1.0000 * [(4200/56100)*" + blanks(16) + "]=10.0000 * X"
                                   << " : Hardener"
                                   << "0";

    WorkspaceInput noQuantity = workedExample();
    // The rows still exist, so both names are printed, unlike in the two cases above. The total
    // quantity of 0 is the sum of the rows; the workspace's quantity cells are left as they were.
    noQuantity.paintRows.front().quantity = 0;
    noQuantity.curingAgentRows.front().quantity = 0;
    noQuantity.tohvalue = noQuantity.toh = noQuantity.tohew = TotalCell::blank();
    noQuantity.tnco = noQuantity.tncoew = TotalCell::blank();
    QTest::newRow("rows with quantity 0 only")
        << noQuantity << QStringList{"1 Polyol A 0 : 0 0 0 0 | 0 0", "2 HDI trimer 0 : 0 0 0 0 | 0 0"}
        << "1.0000 * [(4200/56100)*" + blanks(16) + "]=" + blanks(14) + " * X"
        << "Clear coat : Hardener"
        << "0";
}

void TestWeightRatio::originalPrint()
{
    QFETCH(WorkspaceInput, workspace);
    QFETCH(QStringList, rows);
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    QFETCH(QString, x);
    const HandOver h = handOver(workspace);
    const OriginalPrint p = NewPrint::forOriginalRatio(h.print, h.er);

    QCOMPARE(totals(p.rows), rows);
    // p1, p2 and x describe the whole print, so every row must repeat the same values.
    for (const PrintRow& r : p.rows) {
        QCOMPARE(r.p1, p1);
        QCOMPARE(r.p2, p2);
        QCOMPARE(dz(r.x), x);
    }
    QCOMPARE(dz(p.weightFactor), x);
    // The name follows the rows and not the workspace: a side without rows has none, even though
    // the workspace still holds one.
    QCOMPARE(p.paintName, workspace.paintRows.empty() ? QString() : QStringLiteral("Clear coat"));
    QCOMPARE(p.curingAgentName, workspace.curingAgentRows.empty() ? QString() : QStringLiteral("Hardener"));
    // first() gives a null pointer when no row has the mode, as in "no curing agent rows"; the NCO
    // % is then expected to be zero.
    const PrintRow* agent = NewPrint::first(p.rows, 2);
    QCOMPARE(p.curingAgentNco, agent ? agent->tnco : Figure());
    // Everything else is print's.
    for (size_t i = 0; i < p.rows.size(); ++i) {
        // Puts back the nine fields that forOriginalRatio may fill and compares the whole row, so
        // a change to some other field shows up without being listed here. A newly filled field
        // has to be added to this list.
        PrintRow copy = p.rows[i];
        copy.tquantity = h.print[i].tquantity;
        copy.tohvalue = h.print[i].tohvalue;
        copy.toh = h.print[i].toh;
        copy.tohew = h.print[i].tohew;
        copy.tnco = h.print[i].tnco;
        copy.tncoew = h.print[i].tncoew;
        copy.p1 = h.print[i].p1;
        copy.p2 = h.print[i].p2;
        copy.x = h.print[i].x;
        QCOMPARE(copy, h.print[i]);
    }
}

void TestWeightRatio::newRatio_data()
{
    QTest::addColumn<QString>("newer");
    QTest::addColumn<bool>("paintSide");
    QTest::addColumn<QString>("thinner");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("x");
    QTest::addColumn<bool>("balanced");

    // The paint must grow to 100 x 2 / 1.3356 = 149.7454, so 49.7454 is added. That thins the OH
    // value to 100 x 100 / 149.7454 = 66.78, and x becomes 4200 x 66.78 / (56100 x 10) = 0.49996,
    // printed as 0.5.
    QTest::newRow("new 2: thinner for the paint")
        << "2" << true << "49.7454"
        << QStringList{"1 Polyol A 100 : 149.7454 66.78 2.0236 840.0719 | 0 0",
                       "1 Suggested thinner 49.7454 : 149.7454 66.78 2.0236 840.0719 | 0 0",
                       "2 HDI trimer 50 : 50 0 0 0 | 10 420"}
        << "1.0000 * [(4200/56100)*66.7800]=10.0000 * X"
        << "0.5" << true;
    // A smaller ratio needs more curing agent: 50 x 1.3356 / 1 = 66.78, which is 16.78 more. Its
    // NCO % falls to 50 x 10 / 66.78 = 7.4873, and x comes to 0.9999 rather than 1 through
    // rounding.
    QTest::newRow("new 1: thinner for the curing agent")
        << "1" << false << "16.78"
        << QStringList{"1 Polyol A 100 : 100 100 3.0303 561 | 0 0", "2 HDI trimer 50 : 66.78 0 0 0 | 7.4873 560.9499",
                       "2 Suggested thinner 16.78 : 66.78 0 0 0 | 7.4873 560.9499"}
        << "1.0000 * [(4200/56100)*100.0000]=7.4873 * X"
        << "0.9999" << true;
    // The boundary case belongs to the curing agent's side with quantity 0, and a thinner of 0
    // adds no row to the print.
    QTest::newRow("new ratio equal to the original: no thinner row")
        << "1.3356" << false << "0"
        << QStringList{"1 Polyol A 100 : 100 100 3.0303 561 | 0 0", "2 HDI trimer 50 : 50 0 0 0 | 10 420"}
        << "1.0000 * [(4200/56100)*100.0000]=10.0000 * X"
        << "0.7487" << true;
    QTest::newRow("far from the original: still balanced")
        << "20" << true << "1397.4543"
        << QStringList{"1 Polyol A 100 : 1497.4543 6.678 0.2024 8400.7188 | 0 0",
                       "1 Suggested thinner 1397.4543 : 1497.4543 6.678 0.2024 8400.7188 | 0 0",
                       "2 HDI trimer 50 : 50 0 0 0 | 10 420"}
        << "1.0000 * [(4200/56100)*6.6780]=10.0000 * X"
        << "0.05" << true;
}

void TestWeightRatio::newRatio()
{
    QFETCH(QString, newer);
    QFETCH(bool, paintSide);
    QFETCH(QString, thinner);
    QFETCH(QStringList, rows);
    QFETCH(QString, p1);
    QFETCH(QString, x);
    QFETCH(bool, balanced);
    const HandOver h = handOver(workedExample());
    const WeightRatio::Opening o = WeightRatio::open(h);
    QCOMPARE(dz(o.print.weightFactor), QStringLiteral("0.7487"));
    // 1.3356 is 1 / 0.7487, taken from the rounded factor; the unrounded 0.748663 would give
    // 1.3357. The fallback of -1 turns a missing ratio into an ordinary mismatch.
    QCOMPARE(o.originalRatio.value_or(f("-1")), f("1.3356"));

    const Figure wanted = f(qPrintable(newer));
    const NewRatioEntry entry = WeightRatio::enterNewRatio(o, h, wanted);
    QVERIFY(entry.thinner);
    const Thinner t = *entry.thinner;
    QCOMPARE(t.side, paintSide ? Product::Resin : Product::CuringAgent);
    QCOMPARE(dz(t.quantity), thinner);
    QVERIFY(entry.reportEnabled);
    // The entry step and the direct call must agree, on the side as well as on the quantity.
    QCOMPARE(WeightRatio::thinnerFor(*o.originalRatio, wanted, h), t);

    // Only the quantity is handed over. The report has to find the side from the wanted and the
    // original ratio, and the expected rows show where it put the thinner.
    const RatioReportFeed feed = WeightRatio::newRatioReport(h, wanted, *o.originalRatio, t.quantity);
    QCOMPARE(totals(feed.newPrint), rows);
    QCOMPARE(dz(feed.weightFactor), x);
    QVERIFY(feed.values.verdict);
    QCOMPARE(feed.values.verdict->passed, balanced);
    QCOMPARE(feed.values.verdict->text,
             balanced ? QStringLiteral("Equivalent balance") : QStringLiteral("Equivalent not balance"));
    QCOMPARE(feed.values.paintWeightShown, TotalCell::Kind::Number);
    QCOMPARE(feed.values.curingAgentWeightShown, TotalCell::Kind::Number);
    for (const PrintRow& r : feed.newPrint) {
        QCOMPARE(r.p1, p1);
        QCOMPARE(r.p2, QStringLiteral("Clear coat : Hardener"));
        QCOMPARE(r.x, feed.weightFactor);
        // appmode 1 marks the added thinner row. It has no product name and no figures of its own,
        // while its savename and the side's totals match the other rows.
        if (r.appmode == 1) {
            QCOMPARE(r.savename, QStringLiteral("Job 17"));
            QVERIFY(r.proname.isEmpty());
            QVERIFY(r.infsw);
            QVERIFY(r.ohvalue.isZero() && r.oh.isZero() && r.ohew.isZero() && r.nco.isZero() && r.ncoew.isZero());
        }
    }
}

void TestWeightRatio::balanceTest_data()
{
    QTest::addColumn<QString>("newer");
    QTest::addColumn<QString>("x");
    QTest::addColumn<bool>("balanced");

    // The test is how far 1 / x lies from the new ratio, relative to that ratio. The rows close in
    // on 1 % from both sides: 2.0202 is off by 0.0202 / 2 = 1.01 % and fails, 1.98019 is off by
    // 0.99 % and passes.
    QTest::newRow("exact") << "2"
                           << "0.5" << true;
    QTest::newRow("1 % below") << "2"
                               << "0.49505" << true; // 1 / x = 2.02 exactly: D = 0.01
    QTest::newRow("just past 1 %") << "2"
                                   << "0.4950" << false; // 1 / x = 2.0202
    QTest::newRow("within 1 % above") << "2"
                                      << "0.5050" << true; // 1 / x = 1.98019...
    QTest::newRow("past 1 % above") << "2"
                                    << "0.5051" << false; // 1 / x = 1.97980...
    // A zero x has no reciprocal, so it must count as not balanced instead of failing in the
    // division.
    QTest::newRow("x rounded to 0") << "2"
                                    << "0" << false;
}

void TestWeightRatio::balanceTest()
{
    QFETCH(QString, newer);
    QFETCH(QString, x);
    QFETCH(bool, balanced);
    QCOMPARE(WeightRatio::balanced(f(qPrintable(newer)), f(qPrintable(x))), balanced);
}

void TestWeightRatio::notComputable()
{
    // The curing agent's total NCO % is 0: its NCO(EW) shows "INF".
    WorkspaceInput w = workedExample();
    // The row has a quantity but an NCO % of 0, so 4200 / 0 has no result and x cannot be formed.
    w.curingAgentRows = {hardener("Solvent", "50", "0")};
    w.tnco = TotalCell::number(Figure());
    w.tncoew = TotalCell::inf();
    const HandOver h = handOver(w);
    QVERIFY(!h.computable());
    const WeightRatio::Opening o = WeightRatio::open(h);
    QVERIFY(!o.originalRatio);

    const RatioReportFeed feed = WeightRatio::originalReport(h);
    // The report is still produced with both rows. It has no verdict at all, which differs from a
    // failed verdict.
    QCOMPARE(feed.newPrint.size(), size_t(2));
    QVERIFY(!feed.values.verdict);
    QCOMPARE(feed.values.paintWeightShown, TotalCell::Kind::Number);
    QCOMPARE(feed.values.curingAgentWeightShown, TotalCell::Kind::Inf);
    QVERIFY(feed.weightFactor.isZero());

    // A curing agent row not entered yet: its totals are empty, the report shows them blank.
    w.curingAgentRows.front().initsw = true;
    w.tnco = w.tncoew = TotalCell::blank();
    QCOMPARE(WeightRatio::originalReport(handOver(w)).values.curingAgentWeightShown, TotalCell::Kind::Blank);
}

void TestWeightRatio::factorRoundedToZero()
{
    // Totals that are numbers, yet x rounds to 0: ev is 0, no thinner is suggested and the
    // new ratio's report has no ratio to balance.
    WorkspaceInput w = workedExample();
    // x = 4200 x 0.0001 / (56100 x 100), about 0.00000007, which is 0 at four decimals. The
    // workspace totals match these rows: 56100 / 0.0001 = 561000000 and 4200 / 100 = 42.
    w.paintRows = {resin("Polyol A", "100", "0.0001")};
    w.tohvalue = TotalCell::number(f("0.0001"));
    w.toh = TotalCell::number(Figure());
    w.tohew = TotalCell::number(f("561000000"));
    w.curingAgentRows = {hardener("HDI trimer", "50", "100")};
    w.tnco = TotalCell::number(f("100"));
    w.tncoew = TotalCell::number(f("42"));
    const HandOver h = handOver(w);
    const WeightRatio::Opening o = WeightRatio::open(h);
    // The ratio is present and zero, unlike in notComputable, where it is absent. Callers must
    // therefore handle both before dividing by it.
    QCOMPARE(o.originalRatio, std::optional<Figure>(Figure()));
    const Thinner t = WeightRatio::thinnerFor(*o.originalRatio, f("1"), h);
    // The wanted 1 is above the original 0, which selects the paint side, but the quantity stays
    // 0.
    QCOMPARE(t, (Thinner{Product::Resin, Figure()}));
    const RatioReportFeed feed = WeightRatio::newRatioReport(h, f("1"), *o.originalRatio, t.quantity);
    QCOMPARE(feed.newPrint.size(), size_t(2)); // no thinner row without an original ratio
    QVERIFY(feed.weightFactor.isZero());
    QCOMPARE(feed.values.verdict, (Verdict{false, QStringLiteral("Equivalent not balance")}));
}

void TestWeightRatio::keptThinner()
{
    std::vector<ComponentRow> rows = workedExample().paintRows;
    // Both rows get a mode other than 0, so that the loop below can show keptIn setting it back to
    // 0 and leaving the other fields alone.
    rows.front().mode = 1;
    rows.push_back(resin("Polyol B", "20", "200"));
    rows.back().mode = 1;

    const auto once = SuggestedThinner::keptIn(rows, f("49.7454"));
    QVERIFY(once);
    QCOMPARE(once->size(), size_t(3));
    for (size_t i = 0; i < rows.size(); ++i) {
        ComponentRow expected = rows[i];
        expected.mode = 0;
        QCOMPARE((*once)[i], expected);
    }
    // Built field by field from a default row, so the comparison also proves that the fields not
    // set here keep their defaults.
    ComponentRow thinner;
    thinner.desc = QStringLiteral("Suggested thinner");
    thinner.quantity = f("49.7454");
    thinner.infsw = true;
    thinner.appmode = 1;
    QCOMPARE(once->back(), thinner);

    // A second visit keeps another row; the first stays.
    const auto twice = SuggestedThinner::keptIn(*once, f("0"));
    QVERIFY(twice);
    QCOMPARE(twice->size(), size_t(4));
    QCOMPARE((*twice)[2], thinner);
    QCOMPARE(twice->back().quantity, Figure());
    QCOMPARE(twice->back().appmode, 1);

    // Too wide for the quantity field: refused, nothing kept.
    QVERIFY(SuggestedThinner::keptIn(rows, f("99999.9999")));
    QVERIFY(!SuggestedThinner::keptIn(rows, f("100000")));
}

void TestWeightRatio::chineseTexts()
{
    // Must exist before the handover, because the default product names are already put in there.
    // The texts of the report follow later, within the same scope.
    const Chinese chinese;
    QVERIFY(chinese.loaded());
    WorkspaceInput w = workedExample();
    w.paintName.clear();
    w.curingAgentName.clear();
    const HandOver h = handOver(w);
    QCOMPARE(h.proname1, QStringLiteral("PU涂料"));
    QCOMPARE(h.proname2, QStringLiteral("PU固化剂"));
    const RatioReportFeed balanced = WeightRatio::newRatioReport(h, f("2"), f("1.3356"), f("49.7454"));
    QCOMPARE(balanced.values.verdict, (Verdict{true, QStringLiteral("当量验算合格")}));
    // With one paint row the thinner comes second, ahead of the curing agent.
    QCOMPARE(balanced.newPrint[1].desc, QStringLiteral("建议增加稀释剂"));
    QCOMPARE(balanced.newPrint[0].p2, QStringLiteral("PU涂料 : PU固化剂"));
    // With 10 instead of 49.7454 the OH value is 100 x 100 / 110 = 90.9091 and x is 0.6806. Its
    // reciprocal, 1.4693, is far from 2, so the verdict fails.
    QCOMPARE(WeightRatio::newRatioReport(h, f("2"), f("1.3356"), f("10")).values.verdict,
             (Verdict{false, QStringLiteral("当量验算不合格")}));
    // An empty list is valid input: the thinner is then the only row.
    QCOMPARE(SuggestedThinner::keptIn({}, f("1"))->front().desc, QStringLiteral("建议增加稀释剂"));
}

QTEST_GUILESS_MAIN(TestWeightRatio)
#include "tst_weightratio.moc"
