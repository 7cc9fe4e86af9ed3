/*
 * Checks the figures of MixingSheet and ErRange to the decimals they show, against numbers written
 * into the tables and against WeightRatio and VolumeRatio for the same input. The sheet tests turn
 * a WorkspaceInput into a HandOver, open the weight or volume ratio on it and pass that opening on
 * with a batch and a new ratio, where 0 asks for the original ratio. The ER tests go from the
 * HandOver straight to ErRange. A table and its test must agree on the names and types of the
 * columns.
 */
#include "RatioFixtures.h"

#include "ratio/ErRange.h"
#include "ratio/MixingSheet.h"
#include "ratio/VolumeRatio.h"
#include "ratio/WeightRatio.h"

#include "core/deletezero.h"

#include <QTest>

using namespace pu::core;
using namespace pu::ratio;
using namespace RatioFixtures;

// Lets the test tables hold these types as columns. QFETCH must name exactly the type given to
// addColumn, std::optional included.
Q_DECLARE_METATYPE(WorkspaceInput)
Q_DECLARE_METATYPE(MixingSheet::Refusal)
Q_DECLARE_METATYPE(std::optional<ErRange::Refusal>)

namespace {

// Each line as "desc quantity running share", then the side's total as "= total".
QStringList lines(const MixingSheet::Side& side)
{
    QStringList out;
    // The four texts go into one arg() call, so a percent sign in a description can't be taken for
    // a place marker. A line without a share, as the thinner's, shows "-".
    for (const MixingSheet::Line& l : side.lines)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(l.desc, l.quantity.toText(4), l.running.toText(4), l.share ? l.share->toText(4) : "-");
    out << QStringLiteral("= %1").arg(side.total.toText(4));
    return out;
}

// The worked example with a paint of two resins, 60 of OH value 100 and 40 of OH value 150.
WorkspaceInput twoResins()
{
    WorkspaceInput w = workedExample();
    w.paintRows = {resin("Polyol A", "60", "100"), resin("Polyol B", "40", "150")};
    // The totals are set by hand and must fit the rows: (60 x 100 + 40 x 150) / 100 = 120. The
    // paint still weighs 60 + 40 = 100, so its quantity total needs no change.
    w.tohvalue = TotalCell::number(f("120"));
    w.toh = TotalCell::number(f("3.6364"));
    w.tohew = TotalCell::number(f("467.5"));
    return w;
}

// The worked example whose curing agent blend weighs what goes with 100 of its paint, so that
// the screens' thinner for the curing agent is the sheet's for a batch of 100.
WorkspaceInput atTheRatio(const char* curingAgent)
{
    WorkspaceInput w = workedExample();
    // The row and the total change together, or the workspace would contradict itself. The NCO
    // totals can stay, since a blend of one component has that component's figures at any
    // quantity.
    w.curingAgentRows.front().quantity = f(curingAgent);
    w.curingAgentQuantity = TotalCell::number(f(curingAgent));
    return w;
}

// The order is paint, curing agent, the paint's thinner, the curing agent's thinner. The last two
// are easy to swap unnoticed, as only cases with thinner on that side depend on them.
Gravities gravities(const char* p, const char* h, const char* s, const char* ha) { return {f(p), f(h), f(s), f(ha)}; }

} // namespace

// The mixing sheet's figures and the ER window's, against the worked examples and against
// what the result screens show for the same figures.
class TestMixingSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void byWeight_data();
    void byWeight();
    void byVolume_data();
    void byVolume();
    void thinnerAsTheScreens_data();
    void thinnerAsTheScreens();
    void refused_data();
    void refused();
    void chineseTexts();
    void erWindow_data();
    void erWindow();
    void erPoints_data();
    void erPoints();
    void erWindowAsEachPoint_data();
    void erWindowAsEachPoint();
};

void TestMixingSheet::byWeight_data()
{
    QTest::addColumn<WorkspaceInput>("workspace");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QStringList>("paint");
    QTest::addColumn<QStringList>("curingAgent");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("total");

    // The factor at ER 1 is 0.7487, so 100 of paint take 74.87 of curing agent.
    QTest::newRow("worked example, 100 kg, the original ratio")
        << workedExample() << "100"
        << "0" << QStringList{"Polyol A 100.0000 100.0000 100.0000", "= 100.0000"}
        << QStringList{"HDI trimer 74.8700 74.8700 100.0000", "= 74.8700"} << "100 : 74.87 by weight"
        << "174.8700";
    // 2 lies above the original 1.3356, so the paint side has to grow: 100 x 2 / 1.3356 - 100 =
    // 49.7454. The curing agent keeps its weight, and the label gives 100 / 2 = 50.00.
    QTest::newRow("new ratio 2: the thinner into the paint")
        << workedExample() << "100"
        << "2"
        << QStringList{"Polyol A 100.0000 100.0000 100.0000", "Suggested thinner (into the paint) 49.7454 149.7454 -",
                       "= 149.7454"}
        << QStringList{"HDI trimer 74.8700 74.8700 100.0000", "= 74.8700"} << "100 : 50.00 by weight"
        << "224.6154";
    // 1 lies below 1.3356, so the curing agent side grows: 187.175 x 1.3356 - 187.175 = 62.8159.
    // That side ends at 249.9909 and not at 250 because the factor and the ratio are both rounded
    // to four decimals.
    QTest::newRow("new ratio 1, 250 kg: the thinner into the curing agent")
        << workedExample() << "250"
        << "1" << QStringList{"Polyol A 250.0000 250.0000 100.0000", "= 250.0000"}
        << QStringList{"HDI trimer 187.1750 187.1750 100.0000",
                       "Suggested thinner (into the curing agent) 62.8159 249.9909 -", "= 249.9909"}
        << "100 : 100.00 by weight"
        << "499.9909";
    // The batch is split as the rows are, 60 and 40 of 100, so 250 gives 150 and 100. This blend's
    // factor is 0.8984, and 250 x 0.8984 = 224.6.
    QTest::newRow("two resins keep their shares")
        << twoResins() << "250"
        << "0" << QStringList{"Polyol A 150.0000 150.0000 60.0000", "Polyol B 100.0000 250.0000 40.0000", "= 250.0000"}
        << QStringList{"HDI trimer 224.6000 224.6000 100.0000", "= 224.6000"} << "100 : 89.84 by weight"
        << "474.6000";
    // The new ratio is compared with the rounded original, so typing the 1.3356 that is shown
    // leaves no thinner line on either side.
    QTest::newRow("new ratio equal to the original: no thinner to weigh")
        << workedExample() << "100"
        << "1.3356" << QStringList{"Polyol A 100.0000 100.0000 100.0000", "= 100.0000"}
        << QStringList{"HDI trimer 74.8700 74.8700 100.0000", "= 74.8700"} << "100 : 74.87 by weight"
        << "174.8700";
}

void TestMixingSheet::byWeight()
{
    QFETCH(WorkspaceInput, workspace);
    QFETCH(QString, batch);
    QFETCH(QString, wanted);
    const HandOver h = handOver(workspace);
    const MixingSheet::Result result
        = MixingSheet::forWeightRatio(h, WeightRatio::open(h), f(qPrintable(batch)), f(qPrintable(wanted)));
    // A worked-out result has a sheet and no refusal. QVERIFY leaves the function when it fails,
    // so the lines below can dereference the sheet.
    QVERIFY(result.sheet);
    QVERIFY(!result.refusal);
    QTEST(lines(result.sheet->paint), "paint");
    QTEST(lines(result.sheet->curingAgent), "curingAgent");
    QTEST(MixingSheet::label(*result.sheet), "label");
    QTEST(result.sheet->total.toText(4), "total");
}

void TestMixingSheet::byVolume_data()
{
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QStringList>("paint");
    QTest::addColumn<QStringList>("curingAgent");
    QTest::addColumn<QString>("label");

    // Gravities P 1.2, H 1, S 0.9, Ha 0.87: the original volume ratio is 1.113.
    QTest::newRow("100 litres: 120 kg of paint")
        << "100"
        << "0" << QStringList{"Polyol A 120.0000 120.0000 100.0000", "= 120.0000"}
        << QStringList{"HDI trimer 89.8473 89.8473 100.0000", "= 89.8473"} << "100 : 89.85 by volume";
    // In litres the thinner is 100 x 1.5 / 1.113 - 100 = 34.7709, and at 0.9 it weighs 31.2938.
    // The sheet lists weights even though the ratio is by volume.
    QTest::newRow("new ratio 1.5: the thinner into the paint")
        << "100"
        << "1.5"
        << QStringList{"Polyol A 120.0000 120.0000 100.0000", "Suggested thinner (into the paint) 31.2938 151.2938 -",
                       "= 151.2938"}
        << QStringList{"HDI trimer 89.8473 89.8473 100.0000", "= 89.8473"} << "100 : 66.67 by volume";
    // The curing agent takes 100 / 1.113 = 89.8473 litres. Reaching 1 needs 89.8473 x 0.113 =
    // 10.1527 litres more, which weigh 8.8329 at 0.87.
    QTest::newRow("new ratio 1: the thinner into the curing agent")
        << "100"
        << "1" << QStringList{"Polyol A 120.0000 120.0000 100.0000", "= 120.0000"}
        << QStringList{"HDI trimer 89.8473 89.8473 100.0000",
                       "Suggested thinner (into the curing agent) 8.8329 98.6802 -", "= 98.6802"}
        << "100 : 100.00 by volume";
}

void TestMixingSheet::byVolume()
{
    QFETCH(QString, batch);
    QFETCH(QString, wanted);
    const HandOver h = handOver(workedExample());
    const Gravities g = gravities("1.2", "1", "0.9", "0.87");
    const VolumeRatio::Opening opening = VolumeRatio::open(h, g);
    // (100 / 1.2) / (74.87 / 1) = 1.113. The table's figures all rest on this ratio, so it is
    // checked before them.
    QCOMPARE(deletezero(*opening.originalRatio), "1.113");
    const MixingSheet::Result result
        = MixingSheet::forVolumeRatio(h, opening, g, f(qPrintable(batch)), f(qPrintable(wanted)));
    QVERIFY(result.sheet);
    // The batch is in litres here: 100 x 1.2 = 120.
    QCOMPARE(result.sheet->paintMass.toText(4), "120.0000");
    QTEST(lines(result.sheet->paint), "paint");
    QTEST(lines(result.sheet->curingAgent), "curingAgent");
    QTEST(MixingSheet::label(*result.sheet), "label");
}

void TestMixingSheet::thinnerAsTheScreens_data()
{
    QTest::addColumn<bool>("volume");
    QTest::addColumn<WorkspaceInput>("workspace");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("thinner"); // what the screen's thinner box shows

    QTest::newRow("weight, into the paint") << false << workedExample() << "2"
                                            << "49.7454";
    // 74.87 x 1.3356 - 74.87 = 25.1264. The workspace has to hold 74.87 of curing agent, because
    // the screen works from the blend's own weight and the sheet from what the batch calls for.
    QTest::newRow("weight, into the curing agent") << false << atTheRatio("74.87") << "1"
                                                   << "25.1264";
    // With P 1 a litre of paint weighs a kilogram; 100 / 1.3356 of curing agent go with 100.
    QTest::newRow("volume, into the paint") << true << workedExample() << "1.5"
                                            << "11.0782";
    // By volume the matching weight is 100 / 1.3356 = 74.8727, not 74.87. The thinner is 74.8727 x
    // 0.3356 = 25.1273 litres, or 21.8607 at 0.87.
    QTest::newRow("volume, into the curing agent") << true << atTheRatio("74.8727") << "1"
                                                   << "21.8607";
}

// A batch of the workspace's own paint total gives the thinner that the result screen shows
// for the new ratio, the curing agent the screen's ratio calls for, and the screen's ratio.
void TestMixingSheet::thinnerAsTheScreens()
{
    QFETCH(bool, volume);
    QFETCH(WorkspaceInput, workspace);
    QFETCH(QString, wanted);
    QFETCH(QString, thinner);
    const HandOver h = handOver(workspace);
    // The same number serves as a weight in one branch and as litres in the other, which agree
    // only because the paint's gravity below is 1.
    const Figure batch = h.paintQuantity.value;
    const Figure newRatio = f(qPrintable(wanted));
    MixingSheet::Result sheet;
    std::optional<Thinner> shown;
    Figure curingAgent;
    if (volume) {
        const Gravities g = gravities("1", "1", "0.9", "0.87");
        const VolumeRatio::Opening opening = VolumeRatio::open(h, g);
        // The callback answers true to whatever pair of figures it is given, so the new ratio goes
        // through without a dialog.
        shown = VolumeRatio::enterNewRatio(opening, g, newRatio, [](const Figure&, const Figure&) {
                    return true;
                })->thinner;
        sheet = MixingSheet::forVolumeRatio(h, opening, g, batch, newRatio);
        // The batch's litres over the volume ratio are the curing agent's litres, and at a gravity
        // of 1 also its weight.
        curingAgent = *(batch * 1).dividedBy(*opening.originalRatio);
    } else {
        const WeightRatio::Opening opening = WeightRatio::open(h);
        shown = WeightRatio::enterNewRatio(opening, h, newRatio).thinner;
        sheet = MixingSheet::forWeightRatio(h, opening, batch, newRatio);
        curingAgent = batch * WeightRatio::originalReport(h).weightFactor;
    }
    QVERIFY(sheet.sheet && shown);
    QCOMPARE(shown->quantity.toText(4), thinner);
    // Compares the whole Thinner and not just the quantity checked above.
    QCOMPARE(sheet.sheet->thinner, shown);
    // The expected figure is still unrounded, while the sheet's line holds four decimals: 100 /
    // 1.3356 becomes 74.8727.
    QCOMPARE(sheet.sheet->curingAgent.lines.front().quantity, curingAgent.rounded(4));
}

void TestMixingSheet::refused_data()
{
    QTest::addColumn<WorkspaceInput>("workspace");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<MixingSheet::Refusal>("refusal");

    WorkspaceInput inf = workedExample();
    inf.tncoew = TotalCell::inf();
    WorkspaceInput noCuringAgent = workedExample();
    // The rows and the three totals are emptied together, as for a workspace with nothing on its
    // curing agent page.
    noCuringAgent.curingAgentRows.clear();
    noCuringAgent.curingAgentQuantity = TotalCell::blank();
    noCuringAgent.tnco = TotalCell::blank();
    noCuringAgent.tncoew = TotalCell::blank();

    QTest::newRow("not computable") << inf << "100" << MixingSheet::Refusal::NotComputable;
    QTest::newRow("no curing agent: no ratio") << noCuringAgent << "100" << MixingSheet::Refusal::NotComputable;
    QTest::newRow("batch 0") << workedExample() << "0" << MixingSheet::Refusal::BatchNotPositive;
    QTest::newRow("negative batch") << workedExample() << "-5" << MixingSheet::Refusal::BatchNotPositive;
    // The batch alone is already too wide here.
    QTest::newRow("batch wider than a quantity") << workedExample() << "100000" << MixingSheet::Refusal::TooLarge;
    // 60000 of paint and 60000 x 0.7487 = 44922 of curing agent each stay below 100000, but their
    // sum of 104922 does not.
    QTest::newRow("a total wider than a quantity") << workedExample() << "60000" << MixingSheet::Refusal::TooLarge;
}

void TestMixingSheet::refused()
{
    QFETCH(WorkspaceInput, workspace);
    QFETCH(QString, batch);
    const HandOver h = handOver(workspace);
    // The new ratio is 0, the original one, so the refusal comes from the workspace or the batch.
    const MixingSheet::Result weight = MixingSheet::forWeightRatio(h, WeightRatio::open(h), f(qPrintable(batch)), 0);
    QVERIFY(!weight.sheet);
    QTEST(*weight.refusal, "refusal");
}

void TestMixingSheet::chineseTexts()
{
    // Must come before the sheet, whose thinner line carries its description as finished text, and
    // must live until the last comparison.
    const Chinese chinese;
    QVERIFY(chinese.loaded());
    const HandOver h = handOver(workedExample());
    const auto sheet = MixingSheet::forWeightRatio(h, WeightRatio::open(h), 100, 2).sheet;
    QCOMPARE(MixingSheet::label(*sheet), "重量比 100 : 50.00");
    // The thinner line comes after the components, and a new ratio of 2 puts it on the paint's
    // side.
    QCOMPARE(sheet->paint.lines.back().desc, "建议增加稀释剂 (加入涂料)");
    QCOMPARE(MixingSheet::thinnerPlace(Product::CuringAgent), "加入固化剂");
}

void TestMixingSheet::erWindow_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("step");
    QTest::addColumn<std::optional<ErRange::Refusal>>("refusal");
    QTest::addColumn<QStringList>("ers"); // first and last

    using R = ErRange::Refusal;
    // A table cell keeps the type it is given, so std::nullopt or a bare Refusal would not match
    // this column.
    const std::optional<R> none;
    // (1.2 - 0.9) / 0.05 = 6 steps, and the start makes it 7 points.
    QTest::newRow("the opening window: 7 points") << "0.9"
                                                  << "1.2"
                                                  << "0.05" << none << QStringList{"0.9", "1.2"};
    // The fifth point is 0.9 + 4 x 0.07 = 1.18; the next, 1.25, would pass the end, and the end is
    // not added as a point of its own.
    QTest::newRow("a step that does not reach the end stops below it") << "0.9"
                                                                       << "1.2"
                                                                       << "0.07" << none << QStringList{"0.9", "1.18"};
    QTest::newRow("one point") << "1"
                               << "1"
                               << "0.05" << none << QStringList{"1", "1"};
    // This case and the next hold the limit on both sides: (4 - 0.01) / 0.01 + 1 = 400 points are
    // taken, one more is refused.
    QTest::newRow("400 points") << "0.01"
                                << "4"
                                << "0.01" << none << QStringList{"0.01", "4"};
    QTest::newRow("401 points") << "0.01"
                                << "4.01"
                                << "0.01" << std::optional(R::TooManyPoints) << QStringList{};
    // Close to a thousand million points, so the window has to be refused by its count and not by
    // filling the list.
    QTest::newRow("a step far too small") << "0.0001"
                                          << "99999"
                                          << "0.0001" << std::optional(R::TooManyPoints) << QStringList{};
    QTest::newRow("ER 0") << "0"
                          << "1"
                          << "0.05" << std::optional(R::StartNotPositive) << QStringList{};
    QTest::newRow("end before start") << "1.2"
                                      << "0.9"
                                      << "0.05" << std::optional(R::EndBeforeStart) << QStringList{};
    QTest::newRow("step 0") << "0.9"
                            << "1.2"
                            << "0" << std::optional(R::StepNotPositive) << QStringList{};
}

void TestMixingSheet::erWindow()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, step);
    QFETCH(QStringList, ers);
    const ErRange::Window w{f(qPrintable(start)), f(qPrintable(end)), f(qPrintable(step))};
    const ErRange::Result result = ErRange::over(handOver(workedExample()), w, std::nullopt);
    QTEST(result.refusal, "refusal");
    QStringList ends;
    // A refused window leaves the list empty, where front() and back() must not be called; the
    // empty text list then matches the table.
    if (!result.points.empty())
        ends << deletezero(result.points.front().er) << deletezero(result.points.back().er);
    QCOMPARE(ends, ers);
    // Holds for refused windows too, so ErRange::count has to give 0 for them.
    QCOMPARE(result.points.size(), size_t(ErRange::count(w)));
}

void TestMixingSheet::erPoints_data()
{
    QTest::addColumn<QString>("er");
    QTest::addColumn<QStringList>("point"); // x, weight ratio, per 100, volume ratio

    QTest::newRow("ER 1, the worked example") << "1" << QStringList{"0.7487", "1.3356", "74.87", "1.113"};
    // A lower ER takes less curing agent, so the factor falls with it and both ratios rise: 0.9 x
    // 0.7487 gives 0.6738, 1 / 0.6738 gives 1.4841, and (100 / 1.2) / 67.38 gives 1.2368.
    QTest::newRow("ER 0.9") << "0.9" << QStringList{"0.6738", "1.4841", "67.38", "1.2368"};
    QTest::newRow("ER 1.2") << "1.2" << QStringList{"0.8984", "1.1131", "89.84", "0.9276"};
}

// Each point as the result screens show it at that ER.
void TestMixingSheet::erPoints()
{
    QFETCH(QString, er);
    QFETCH(QStringList, point);
    const Gravities g = gravities("1.2", "1", "0.9", "0.87");
    const ErRange::Point p = ErRange::at(handOver(workedExample()), f(qPrintable(er)), g);
    QCOMPARE(
        (QStringList{deletezero(p.x), deletezero(p.weightRatio), deletezero(p.perHundred), deletezero(p.volumeRatio)}),
        point);
}

void TestMixingSheet::erWindowAsEachPoint_data()
{
    QTest::addColumn<WorkspaceInput>("workspace");
    QTest::addColumn<bool>("withGravities");
    WorkspaceInput inf = workedExample();
    inf.tncoew = TotalCell::inf();
    QTest::newRow("two resins, with the gravities") << twoResins() << true;
    QTest::newRow("worked example, without") << workedExample() << false;
    // A workspace without a result still has to give all its points, each equal to what
    // ErRange::at returns for it.
    QTest::newRow("not computable") << inf << true;
}

// The window works newPrint out once; every point is still what the whole calculation gives at its ER.
void TestMixingSheet::erWindowAsEachPoint()
{
    QFETCH(WorkspaceInput, workspace);
    QFETCH(bool, withGravities);
    const HandOver h = handOver(workspace);
    const std::optional<Gravities> g
        = withGravities ? std::optional(gravities("1.2", "1", "0.9", "0.87")) : std::nullopt;
    const ErRange::Result result = ErRange::over(h, {f("0.05"), f("3"), f("0.05")}, g);
    // From 0.05 to 3 in steps of 0.05 there are 2.95 / 0.05 + 1 = 60 points. The size is checked
    // first because the loop would pass on an empty list.
    QCOMPARE(result.points.size(), size_t(60));
    for (const ErRange::Point& p : result.points)
        QVERIFY2(p == ErRange::at(h, p.er, g), qPrintable(deletezero(p.er)));
}

// The calculations need no widgets, so a core application is enough. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMixingSheet)
#include "tst_mixingsheet.moc"
