/*
 * Checks the volume ratio arithmetic from the hand-over to the printed report, mostly on one
 * worked example. Opening turns weights and gravities into volumes and an original ratio, entering
 * another ratio suggests thinner for one side, and a report recomputes the blend with that thinner
 * and spells out the working as text. The server's procedures are passed in as functions, so a
 * test can read their arguments and make them fail. Expected figures build on values already
 * rounded along the way, so an exact calculation can differ in the last digits.
 */
#include "RatioFixtures.h"

#include "ratio/HandOver.h"
#include "ratio/VolumeRatio.h"

#include "core/deletezero.h"
#include "server/embedded/EmbeddedProcedures.h"

#include <QTest>

using namespace pu::core;
using namespace pu::ratio;
using pu::reports::Verdict;
using pu::reports::VolumeWorking;
using namespace RatioFixtures;

namespace {

// Figures are compared as text without trailing zeros, so 74.8700 is expected as 74.87.
QString dz(const Figure& value) { return deletezero(value); }

// The worked example's gravities: paint 1.2, curing agent 1, thinners 0.9 and 0.87.
Gravities gravities() { return {f("1.2"), f("1"), f("0.9"), f("0.87")}; }

// The calculation server's procedures as the embedded server answers them, with a log of
// the calls and a failure on demand.
struct Server
{
    // The returned function keeps a pointer to this Server, so the object has to outlive it.
    // Arguments are logged before the failure switch is looked at, which lets failedCalls() count
    // the refused calls too.
    PperCall pper()
    {
        return [this](const Figure& q, const Figure& p, const Figure& ratio, const Figure& h) {
            calls << QStringLiteral("pper %1 %2 %3 %4").arg(dz(q), dz(p), dz(ratio), dz(h));
            // An empty optional means that the call failed, which is different from volumes that
            // are 0.
            if (fail)
                return std::optional<Volumes>();
            const auto a = pu::server::EmbeddedProcedures::pper(q, p, ratio, h);
            return std::optional<Volumes>(Volumes{a.aa, a.bb, a.cc});
        };
    }
    // Answers only whether the call went through. The thinner in an entry is therefore worked out
    // by VolumeRatio and not received from the server.
    MixccCall mixcc()
    {
        return [this](const Figure& newRatio, const Figure& original) {
            calls << QStringLiteral("mixcc %1 %2").arg(dz(newRatio), dz(original));
            return !fail;
        };
    }
    QStringList calls;
    bool fail = false;
};

} // namespace

class TestVolumeRatio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startOfThePath();
    void opening();
    void newRatio_data();
    void newRatio();
    void newRatioReport_data();
    void newRatioReport();
    void originalReport();
    void chineseHeadings();
    void explanationRatio();
    void missingGravity_data();
    void missingGravity();
    void notComputable();
    void noOriginalRatio();
    void failedCalls();
};

// No quantity or gravity is passed on yet, so the call carries zeros beside the weight factor,
// (4200/56100)*100/10 = 0.7487. The formula text prints the divisions by 0 as they stand, while
// the volumes come back as 0.
void TestVolumeRatio::startOfThePath()
{
    Server server;
    const auto w = VolumeRatio::start(handOver(workedExample()), server.pper());
    QVERIFY(w);
    QCOMPARE(server.calls, QStringList{"pper 0 0 0.7487 0"});
    QCOMPARE(dz(w->weightFactor), QStringLiteral("0.7487"));
    QVERIFY(w->volumes.paint.isZero() && w->volumes.curingAgent.isZero() && w->volumes.ratio.isZero());
    QCOMPARE(w->lines.volumeFormula, QStringLiteral("=(0 / 0):[(0*0.7487)/0]"));
}

// The paint takes 100/1.2 = 83.3333 and the curing agent 100*0.7487/1 = 74.87, which gives
// 83.3333/74.87 = 1.113. The curing agent's volume follows from the amount the weight factor asks
// for, not from the 50 in the hand-over.
void TestVolumeRatio::opening()
{
    const VolumeRatio::Opening o = VolumeRatio::open(handOver(workedExample()), gravities());
    QCOMPARE(o.paintQuantity, f("100"));
    QCOMPARE(o.curingAgentQuantity, f("50"));
    QCOMPARE(dz(o.weightFactor), QStringLiteral("0.7487"));
    QCOMPARE(dz(o.volumes.paint), QStringLiteral("83.3333"));
    QCOMPARE(dz(o.volumes.curingAgent), QStringLiteral("74.87"));
    QCOMPARE(dz(o.volumes.ratio), QStringLiteral("1.113"));
    QCOMPARE(o.originalRatio, std::optional<Figure>(f("1.113")));
}

void TestVolumeRatio::newRatio_data()
{
    QTest::addColumn<QString>("newRatio");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("suggested");
    QTest::addColumn<bool>("paintSide");
    QTest::addColumn<QString>("suggest");

    // Above the original ratio the paint side has to grow: 83.3333*(1.5/1.113 - 1) = 28.9757 in
    // volume, times the gravity 0.9 is 26.0782. The rounded 1.113 matters here, as 1.5*74.87 -
    // 83.3333 would lead to 26.0745 instead.
    QTest::newRow("1.5: thinner for the paint") << "1.5" << QStringList{"mixcc 1.5 1.113"} << true << true << "26.0782";
    // Below the original ratio the curing agent is thinned, starting from its own 50: 50*(1.113/1
    // - 1) = 5.65 in volume, times the gravity 0.87 is 4.9155.
    QTest::newRow("1: thinner for the curing agent")
        << "1" << QStringList{"mixcc 1 1.113"} << true << false << "4.9155";
    // Only a ratio strictly above the original picks the paint, so an equal one falls to the
    // curing agent with a quantity of 0. That still counts as a suggestion and enables the report.
    QTest::newRow("equal to the original") << "1.113" << QStringList{"mixcc 1.113 1.113"} << true << false << "0";
    QTest::newRow("back to 0: nothing sent, suggest kept") << "0" << QStringList{} << false << false << "";
}

void TestVolumeRatio::newRatio()
{
    QFETCH(QString, newRatio);
    QFETCH(QStringList, calls);
    QFETCH(bool, suggested);
    QFETCH(bool, paintSide);
    QFETCH(QString, suggest);
    Server server;
    const VolumeRatio::Opening o = VolumeRatio::open(handOver(workedExample()), gravities());
    const auto entry = VolumeRatio::enterNewRatio(o, gravities(), f(qPrintable(newRatio)), server.mixcc());
    // An empty result would mean a failed call. A new ratio of 0 is no failure: it gives an entry
    // that has no thinner and leaves the report disabled.
    QVERIFY(entry);
    QCOMPARE(server.calls, calls);
    QCOMPARE(entry->reportEnabled, suggested);
    QCOMPARE(entry->thinner.has_value(), suggested);
    if (suggested) {
        QCOMPARE(entry->thinner->side, paintSide ? Product::Resin : Product::CuringAgent);
        QCOMPARE(dz(entry->thinner->quantity), suggest);
    }
}

void TestVolumeRatio::newRatioReport_data()
{
    QTest::addColumn<QString>("newRatio");
    QTest::addColumn<QString>("suggest");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("x");
    // The working's ER formula, weight ratio both ways, volume formula, volumes and volume ratio.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("accurate");

    // The thinner dilutes the paint, so the OH value drops to 100*100/126.0782 = 79.3159 and x to
    // (4200/56100)*79.3159/10 = 0.5938. The volumes become 83.3333 + 28.9758 = 112.3091 and
    // 126.0782*0.5938 = 74.8652, a ratio of 1.5002. This passes for a requested 1.5, so the
    // verdict has to allow for rounding.
    QTest::newRow("1.5, paint thinned")
        << "1.5"
        << "26.0782"
        << QStringList{"1 Polyol A 100 : 126.0782 79.3159 2.4035 707.2983 | 0 0",
                       "1 Suggested thinner 26.0782 : 126.0782 79.3159 2.4035 707.2983 | 0 0",
                       "2 HDI trimer 50 : 50 0 0 0 | 10 420"}
        << "0.5938"
        << QStringList{"1*[(4200/56100)*79.3159]=10 * X",
                       "=1 : 0.5938",
                       "=1.6841 :  1",
                       "=[(100 / 1.2)+(26.0782/0.9)]:{[(100+26.0782)*0.5938]/1}",
                       "=112.3091 : 74.8652",
                       "=1.5002 : 1"}
        << true;
    // Here the NCO content drops to 10*50/54.9155 = 9.1049, which raises x to 0.8223. The volume
    // formula starts from the curing agent and reaches the paint through the inverted weight
    // ratio: 54.9155*1.2161/1.2 = 55.6523 against 50 + 5.65 = 55.65.
    QTest::newRow("1, curing agent thinned")
        << "1"
        << "4.9155"
        << QStringList{"1 Polyol A 100 : 100 100 3.0303 561 | 0 0", "2 HDI trimer 50 : 54.9155 0 0 0 | 9.1049 461.2901",
                       "2 Suggested thinner 4.9155 : 54.9155 0 0 0 | 9.1049 461.2901"}
        << "0.8223"
        << QStringList{"1*[(4200/56100)*100]=9.1049 * X",
                       "=1 : 0.8223",
                       "=1.2161 :  1",
                       "={[(50+4.9155)*1.2161]/1.2}:[(50/1)+(4.9155/0.87)]",
                       "=55.6523 : 55.65",
                       "=1 : 1"}
        << true;
    // enterNewRatio() assigns an equal ratio to the curing agent, but the report writes it with
    // the paint's form of the volume formula and prints no thinner row.
    QTest::newRow("equal to the original: no thinner, paint formulas")
        << "1.113"
        << "0" << QStringList{"1 Polyol A 100 : 100 100 3.0303 561 | 0 0", "2 HDI trimer 50 : 50 0 0 0 | 10 420"}
        << "0.7487"
        << QStringList{"1*[(4200/56100)*100]=10 * X",
                       "=1 : 0.7487",
                       "=1.3356 :  1",
                       "=[(100 / 1.2)+(0/0.9)]:{[(100+0)*0.7487]/1}",
                       "=83.3333 : 74.87",
                       "=1.113 : 1"}
        << true;
    // The thinner row appears although its quantity is 0, because the new ratio is above the
    // original. Nothing is diluted, so the volume ratio stays at 1.113 and fails the check against
    // 1.5.
    QTest::newRow("thinner left out: inaccurate")
        << "1.5"
        << "0"
        << QStringList{"1 Polyol A 100 : 100 100 3.0303 561 | 0 0", "1 Suggested thinner 0 : 100 100 3.0303 561 | 0 0",
                       "2 HDI trimer 50 : 50 0 0 0 | 10 420"}
        << "0.7487"
        << QStringList{"1*[(4200/56100)*100]=10 * X",
                       "=1 : 0.7487",
                       "=1.3356 :  1",
                       "=[(100 / 1.2)+(0/0.9)]:{[(100+0)*0.7487]/1}",
                       "=83.3333 : 74.87",
                       "=1.113 : 1"}
        << false;
}

// The report takes the thinner quantity as an argument instead of working it out again. That is
// what lets a data row pass 0 for a ratio that would need 26.0782.
void TestVolumeRatio::newRatioReport()
{
    QFETCH(QString, newRatio);
    QFETCH(QString, suggest);
    QFETCH(QStringList, rows);
    QFETCH(QString, x);
    QFETCH(QStringList, lines);
    QFETCH(bool, accurate);
    const HandOver h = handOver(workedExample());
    const VolumeRatio::Opening o = VolumeRatio::open(h, gravities());
    const RatioReportFeed feed
        = VolumeRatio::newRatioReport(h, o, gravities(), f(qPrintable(newRatio)), f(qPrintable(suggest)));

    QCOMPARE(totals(feed.newPrint), rows);
    QCOMPARE(dz(feed.weightFactor), x);
    // Each printed row repeats the weight factor of the whole feed.
    for (const PrintRow& r : feed.newPrint) {
        QCOMPARE(r.x, feed.weightFactor);
        QVERIFY(r.p1.isEmpty() && r.p2.isEmpty());
    }
    const VolumeWorking& working = feed.values.volumeWorking;
    QCOMPARE(working.weightHeading, QStringLiteral("Clear coat : Hardener"));
    QCOMPARE(working.names, QStringLiteral("Clear coat : Hardener"));
    QCOMPARE(working.volumeHeading, QStringLiteral("Clear coat : Hardener"));
    // Compared as one list, so the lines column has to follow this order.
    QCOMPARE((QStringList{working.erFormula, working.weightRatio, working.invertedWeightRatio, working.volumeFormula,
                          working.volumes, working.volumeRatio}),
             lines);
    // The volumes exist both as figures and as printed text; rebuilding the text from the figures
    // shows that the two agree.
    QCOMPARE(QStringLiteral("=%1 : %2").arg(dz(feed.volumes.paint), dz(feed.volumes.curingAgent)), working.volumes);
    QVERIFY(feed.values.verdict);
    QCOMPARE(feed.values.verdict->passed, accurate);
    QCOMPARE(feed.values.verdict->text,
             accurate ? QStringLiteral("Accuracy verified.") : QStringLiteral("Inaccurate,please re-check"));
}

void TestVolumeRatio::originalReport()
{
    Server server;
    const HandOver h = handOver(workedExample());
    const VolumeRatio::Opening o = VolumeRatio::open(h, gravities());
    const auto feed = VolumeRatio::originalReport(h, o, gravities(), server.pper());
    QVERIFY(feed);
    // The call gets the paint quantity, the paint gravity, the weight factor and the curing agent
    // gravity, in that order. The thinner gravities play no part in the original blend.
    QCOMPARE(server.calls, QStringList{"pper 100 1.2 0.7487 1"});
    // No new ratio was requested, so there is nothing to verify and the verdict stays unset.
    QVERIFY(!feed->values.verdict);
    QCOMPARE(totals(feed->newPrint),
             (QStringList{"1 Polyol A 100 : 100 100 3.0303 561 | 0 0", "2 HDI trimer 50 : 50 0 0 0 | 10 420"}));
    QCOMPARE(dz(feed->weightFactor), QStringLiteral("0.7487"));
    QCOMPARE(dz(feed->volumes.paint), QStringLiteral("83.3333"));
    QCOMPARE(dz(feed->volumes.curingAgent), QStringLiteral("74.87"));
    QCOMPARE(dz(feed->volumes.ratio), QStringLiteral("1.113"));
    // Filled by position, so these texts have to keep the order of the members of VolumeWorking.
    const VolumeWorking working{"Clear coat : Hardener",
                                "1*[(4200/56100)*100]=10 * X",
                                "Clear coat : Hardener",
                                "=1 : 0.7487",
                                "=1.3356 :  1",
                                "Clear coat : Hardener",
                                "=(100 / 1.2):[(100*0.7487)/1]",
                                "=83.3333 : 74.87",
                                "=1.113 : 1"};
    QCOMPARE(feed->values.volumeWorking, working);
    QCOMPARE(feed->values.paintWeightShown, TotalCell::Kind::Number);
    QCOMPARE(feed->values.curingAgentWeightShown, TotalCell::Kind::Number);
}

// In Chinese the weight and volume headings each get their own suffix after the two names, whereas
// the names line stays bare. In English all three texts are the same.
void TestVolumeRatio::chineseHeadings()
{
    const Chinese chinese;
    QVERIFY(chinese.loaded());
    Server server;
    const HandOver h = handOver(workedExample());
    const VolumeRatio::Opening o = VolumeRatio::open(h, gravities());
    const auto original = VolumeRatio::originalReport(h, o, gravities(), server.pper());
    QVERIFY(original);
    QCOMPARE(original->values.volumeWorking.weightHeading, QStringLiteral("Clear coat : Hardener之重量比"));
    QCOMPARE(original->values.volumeWorking.names, QStringLiteral("Clear coat : Hardener"));
    QCOMPARE(original->values.volumeWorking.volumeHeading, QStringLiteral("Clear coat : Hardener之体积比"));
    const RatioReportFeed accurate = VolumeRatio::newRatioReport(h, o, gravities(), f("1.5"), f("26.0782"));
    QCOMPARE(accurate.values.verdict, (Verdict{true, QStringLiteral("验算合格")}));
    // Index 1 is the thinner, which is printed between the paint and the curing agent it does not
    // belong to.
    QCOMPARE(accurate.newPrint[1].desc, QStringLiteral("建议增加稀释剂"));
    QCOMPARE(VolumeRatio::newRatioReport(h, o, gravities(), f("1.5"), f("0")).values.verdict,
             (Verdict{false, QStringLiteral("验算不合格")}));
}

// The result is the inverted weight ratio, 1/0.7487 = 1.3356. A factor of 0 has no inverse and
// gives the text INF.
void TestVolumeRatio::explanationRatio()
{
    const HandOver h = handOver(workedExample());
    QCOMPARE(VolumeRatio::explanationRatio(h, f("0.7487")), QStringLiteral("1.3356"));
    QCOMPARE(VolumeRatio::explanationRatio(h, Figure()), QStringLiteral("INF"));

    WorkspaceInput missing = workedExample();
    // The input carries rows and totals side by side, so both are changed to keep them consistent.
    // With the curing agent's totals blank the result is a row of asterisks, even though the
    // factor passed in is a usable 0.7487.
    missing.curingAgentRows.front().initsw = true;
    missing.tnco = missing.tncoew = TotalCell::blank();
    QCOMPARE(VolumeRatio::explanationRatio(handOver(missing), f("0.7487")), QStringLiteral("**********"));
}

// The boxes are looked at in the order P, H, S, Ha, and the first one not above 0 is reported.
// With only 1.2 given, H is named although the two after it are 0 as well.
void TestVolumeRatio::missingGravity_data()
{
    QTest::addColumn<Gravities>("given");
    QTest::addColumn<int>("missing"); // -1: none

    QTest::newRow("all given") << gravities() << -1;
    QTest::newRow("all 0: P first") << Gravities{} << int(Gravities::Box::P);
    QTest::newRow("H") << Gravities{f("1.2"), Figure(), Figure(), Figure()} << int(Gravities::Box::H);
    QTest::newRow("S") << Gravities{f("1.2"), f("1"), Figure(), f("0.87")} << int(Gravities::Box::S);
    QTest::newRow("Ha") << Gravities{f("1.2"), f("1"), f("0.9"), Figure()} << int(Gravities::Box::Ha);
    QTest::newRow("below 0") << Gravities{f("1.2"), f("-1"), f("0.9"), f("0.87")} << int(Gravities::Box::H);
}

void TestVolumeRatio::missingGravity()
{
    QFETCH(Gravities, given);
    QFETCH(int, missing);
    const std::optional<Gravities::Box> box = given.firstMissing();
    QCOMPARE(box ? int(*box) : -1, missing);
}

// Without a usable weight factor each step still succeeds, with volumes of 0 and no suggestion,
// instead of reporting a failure.
void TestVolumeRatio::notComputable()
{
    // A resin whose total OH value is 0: its OH(EW) shows "INF".
    WorkspaceInput w = workedExample();
    w.paintRows = {resin("Solvent", "100", "0")};
    // Changed together with the rows: an OH value of 0 would make the equivalent weight 56100/0,
    // so that total is marked as INF and holds no number.
    w.tohvalue = w.toh = TotalCell::number(Figure());
    w.tohew = TotalCell::inf();
    const HandOver h = handOver(w);

    Server server;
    const auto start = VolumeRatio::start(h, server.pper());
    QVERIFY(start);
    QVERIFY(start->weightFactor.isZero());
    const VolumeRatio::Opening o = VolumeRatio::open(h, gravities());
    // Unset, not 0: there is no ratio at all here, whereas noOriginalRatio() has one that rounds
    // to 0.
    QVERIFY(!o.originalRatio);
    const auto entry = VolumeRatio::enterNewRatio(o, gravities(), f("1.5"), server.mixcc());
    QVERIFY(entry && !entry->thinner && !entry->reportEnabled);
    const auto feed = VolumeRatio::originalReport(h, o, gravities(), server.pper());
    QVERIFY(feed);
    // One check covers start(), enterNewRatio() and originalReport(): none of them contacted the
    // server, yet each returned a value.
    QVERIFY(server.calls.isEmpty());
    QVERIFY(feed->volumes.paint.isZero() && feed->volumes.curingAgent.isZero() && feed->volumes.ratio.isZero());
    QCOMPARE(feed->values.paintWeightShown, TotalCell::Kind::Inf);
    QCOMPARE(feed->values.volumeWorking.invertedWeightRatio, QStringLiteral("=INF :  1"));
    // The formula keeps the real quantity and gravities and shows the weight factor as 0.
    QCOMPARE(feed->values.volumeWorking.volumeFormula, QStringLiteral("=(100 / 1.2):[(100*0)/1]"));
    QCOMPARE(feed->values.volumeWorking.volumeRatio, QStringLiteral("=0 : 1"));
}

void TestVolumeRatio::noOriginalRatio()
{
    // x rounds to 0 although the totals are numbers: the original volume ratio is 0 and no
    // thinner can reach a new one (none is suggested, rather than a quantity below 0).
    WorkspaceInput w = workedExample();
    // x is (4200/56100)*0.0001/10, about 0.0000007, which is 0 at four decimals. The equivalent
    // weight is 56100/0.0001 = 561000000, still a number, so this blend does not count as
    // incomputable.
    w.paintRows = {resin("Polyol A", "100", "0.0001")};
    w.tohvalue = TotalCell::number(f("0.0001"));
    w.toh = TotalCell::number(Figure());
    w.tohew = TotalCell::number(f("561000000"));
    const HandOver h = handOver(w);
    const VolumeRatio::Opening o = VolumeRatio::open(h, gravities());
    QCOMPARE(o.originalRatio, std::optional<Figure>(Figure()));
    QVERIFY(o.volumes.curingAgent.isZero());
    Server server;
    const auto entry = VolumeRatio::enterNewRatio(o, gravities(), f("1.5"), server.mixcc());
    QVERIFY(entry);
    // 1.5 is above 0, so the paint is the side chosen, but scaling by 1.5/0 is impossible and the
    // quantity is set to 0.
    QCOMPARE(entry->thinner, std::optional<Thinner>(Thinner{Product::Resin, Figure()}));
    const RatioReportFeed feed = VolumeRatio::newRatioReport(h, o, gravities(), f("1.5"), Figure());
    // One row for the paint and one for the curing agent. Unlike the inaccurate case of
    // newRatioReport(), an original ratio of 0 adds no thinner row.
    QCOMPARE(feed.newPrint.size(), size_t(2));
    QCOMPARE(feed.values.volumeWorking.volumeFormula, QStringLiteral("=[(100 / 1.2)+(0/0.9)]:{[(100+0)*0]/1}"));
    QVERIFY(feed.volumes.ratio.isZero());
    QVERIFY(!feed.values.verdict->passed);
}

// A failed call has to surface as an empty result, so that it cannot be mistaken for a blend whose
// volumes are 0.
void TestVolumeRatio::failedCalls()
{
    Server server;
    server.fail = true;
    const HandOver h = handOver(workedExample());
    QVERIFY(!VolumeRatio::start(h, server.pper()));
    const VolumeRatio::Opening o = VolumeRatio::open(h, gravities());
    QVERIFY(!VolumeRatio::originalReport(h, o, gravities(), server.pper()));
    QVERIFY(!VolumeRatio::enterNewRatio(o, gravities(), f("1.5"), server.mixcc()));
    // start(), originalReport() and enterNewRatio() make one call each and do not retry after the
    // failure. open() is handed no call and works even while the server fails.
    QCOMPARE(server.calls.size(), 3);
}

// Needs only a core application, since no test here creates a widget.
QTEST_GUILESS_MAIN(TestVolumeRatio)
#include "tst_volumeratio.moc"
