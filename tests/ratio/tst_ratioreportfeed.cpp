/*
 * Checks that what the weight and volume ratio calculations produce goes straight into
 * ReportWriter and comes out as the expected text. Both tests start from the worked example, let a
 * calculation build a RatioReportFeed and pass it through text(), which lays it out and reads the
 * document back as plain text. No server takes part: the volume test hands in its own pper.
 */
#include "RatioFixtures.h"
#include "TestMain.h"

#include "ratio/VolumeRatio.h"
#include "ratio/WeightRatio.h"

#include "reports/ReportWriter.h"

#include <QTest>

using namespace pu::core;
using namespace pu::ratio;
using namespace pu::reports;
using namespace RatioFixtures;

namespace {

ReportInput input(const RatioReportFeed& feed)
{
    ReportInput in;
    in.printRows = feed.newPrint;
    in.values = feed.values;
    in.date = QDate(2024, 5, 3);
    return in;
}

QString text(ReportLayout layout, const RatioReportFeed& feed)
{
    return ReportWriter::build(layout, input(feed))->toPlainText();
}

} // namespace

// The ratio calculations feed the ratio reports as they stand.
class TestRatioReportFeed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void weightReports();
    void volumeReports();
};

void TestRatioReportFeed::weightReports()
{
    const HandOver h = handOver(workedExample());
    const QString original = text(ReportLayout::MixEn, WeightRatio::originalReport(h));
    QVERIFY(original.contains(QStringLiteral("Original ratio")));
    QVERIFY(original.contains(QStringLiteral("1.0000 * [(4200/56100)*100.0000]=10.0000 * X")));
    QVERIFY(original.contains(QStringLiteral("0.7487")));
    QVERIFY(original.contains(QStringLiteral("1.3356")));
    QVERIFY(!original.contains(QStringLiteral("Verdict")));

    // The thinner is passed in ready-made: 100 x 2 / 1.3356 - 100 = 49.7454, which brings the
    // paint's total to 149.7454.
    const QString newRatio
        = text(ReportLayout::MixEn,
               WeightRatio::newRatioReport(h, 2, Figure::fromRatio(13356, 10000), Figure::fromRatio(497454, 10000)));
    for (const char* shown : {"Weight Ratio - New ratio", "Suggested thinner", "49.7454", "149.7454", "66.7800",
                              "840.0719", "Equivalent balance"})
        QVERIFY2(newRatio.contains(QString::fromUtf8(shown)), shown);
}

void TestRatioReportFeed::volumeReports()
{
    const HandOver h = handOver(workedExample());
    const Gravities g{f("1.2"), f("1"), f("0.9"), f("0.87")};
    const VolumeRatio::Opening o = VolumeRatio::open(h, g);
    // Answers in place of the server and ignores its arguments, so the volumes must agree with the
    // gravities above: 100 / 1.2 = 83.3333, 100 x 0.7487 / 1 = 74.87, and 83.3333 / 74.87 = 1.113.
    const PperCall pper = [](const Figure&, const Figure&, const Figure&, const Figure&) {
        return std::optional<Volumes>(Volumes{f("83.3333"), f("74.87"), f("1.113")});
    };
    const QString original = text(ReportLayout::MixEnVm, *VolumeRatio::originalReport(h, o, g, pper));
    for (const char* shown :
         {"Original Volume Ratio", "=(100 / 1.2):[(100*0.7487)/1]", "=83.3333 : 74.87", "=1.113 : 1"})
        QVERIFY2(original.contains(QString::fromUtf8(shown)), shown);

    // 50 x 1.113 - 50 = 5.65 more volume at gravity 0.87 gives 4.9155 of thinner, so the curing
    // agent comes to 54.9155.
    const QString newRatio = text(ReportLayout::MixEnVm, VolumeRatio::newRatioReport(h, o, g, f("1"), f("4.9155")));
    for (const char* shown : {"New Volume Ratio", "Suggested thinner", "4.9155", "54.9155", "=55.6523 : 55.65",
                              "=1 : 1", "Accuracy verified."})
        QVERIFY2(newRatio.contains(QString::fromUtf8(shown)), shown);
}

PU_TEST_GUI_MAIN(TestRatioReportFeed)
#include "tst_ratioreportfeed.moc"
