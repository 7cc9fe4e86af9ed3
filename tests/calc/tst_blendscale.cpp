/*
 * Feeds rows of quantities and a target, written as text, to BlendScale::to and compares the
 * outcome and the scaled quantities. scaled_data() fills the table and scaled() runs once for each
 * of its rows. The cases cover rounding, ties, the width limit and the inputs that are refused
 * with an outcome of their own.
 */
#include "calc/BlendScale.h"

#include <QTest>

using namespace pu::calc;
using namespace pu::core;
using Outcome = BlendScale::Outcome;

// Scaling a blend's quantities to a batch: one exact factor, each quantity rounded to 4
// decimals, the remainder on the largest, the total exactly the target.
class TestBlendScale : public QObject
{
    Q_OBJECT
private slots:
    void scaled_data();
    void scaled();
};

namespace {
// The parse result is dereferenced untested, so the texts in the table must be valid figures.
std::vector<Figure> figures(const QStringList& texts)
{
    std::vector<Figure> out;
    for (const QString& text : texts)
        out.push_back(*Figure::parse(text));
    return out;
}
} // namespace

void TestBlendScale::scaled_data()
{
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("expected");
    const auto done = int(Outcome::Done);
    QTest::newRow("exact factor") << QStringList{"10", "30"} << "100" << done << QStringList{"25", "75"};
    QTest::newRow("scaled down") << QStringList{"250", "750"} << "1" << done << QStringList{"0.25", "0.75"};
    // The sum is 7, so 1 becomes 1.4286 and 4 becomes 5.7143. These add up to 10.0001, and the
    // largest gives back 0.0001.
    QTest::newRow("rounding leaves -0.0001 for the largest")
        << QStringList{"1", "1", "1", "4"} << "10" << done << QStringList{"1.4286", "1.4286", "1.4286", "5.7142"};
    QTest::newRow("ties for the largest: the first takes the remainder")
        << QStringList{"1", "1", "1"} << "10" << done << QStringList{"3.3334", "3.3333", "3.3333"};
    // Both halves are 0.00005 and round to 0.0001. The sum is 0.0001 too high, and the first of
    // the tie drops to 0.
    QTest::newRow("halves away from 0, then the remainder")
        << QStringList{"1", "1"} << "0.0001" << done << QStringList{"0", "0.0001"};
    // The target itself is rounded first, to 10.0001.
    QTest::newRow("target at 4 decimals") << QStringList{"1", "1"} << "10.00005" << done << QStringList{"5", "5.0001"};
    QTest::newRow("components without quantity stay 0")
        << QStringList{"0", "2", "2"} << "3" << done << QStringList{"0", "1.5", "1.5"};
    QTest::newRow("the largest last") << QStringList{"1", "1", "4"} << "1" << done
                                      << QStringList{"0.1667", "0.1667", "0.6666"};
    QTest::newRow("up to the column's width")
        << QStringList{"1", "1"} << "99999.9999" << done << QStringList{"49999.9999", "50000"};
    QTest::newRow("past the column's width") << QStringList{"1"} << "100000" << int(Outcome::TooLarge) << QStringList{};
    // The total of 60000 would fit, but 2 becomes 120000, so the limit holds for the single
    // quantities too.
    QTest::newRow("a negative quantity scaled past the width")
        << QStringList{"-1", "2"} << "60000" << int(Outcome::TooLarge) << QStringList{};
    QTest::newRow("zero total") << QStringList{"0", "0"} << "10" << int(Outcome::NoQuantity) << QStringList{};
    QTest::newRow("no rows") << QStringList{} << "10" << int(Outcome::NoQuantity) << QStringList{};
    QTest::newRow("quantities adding up to 0")
        << QStringList{"-1", "1"} << "10" << int(Outcome::NoQuantity) << QStringList{};
    // 0.00004 is above 0 but rounds to 0 at 4 decimals.
    QTest::newRow("target 0") << QStringList{"1"} << "0.00004" << int(Outcome::NoTarget) << QStringList{};
    QTest::newRow("negative target") << QStringList{"1"} << "-5" << int(Outcome::NoTarget) << QStringList{};
}

void TestBlendScale::scaled()
{
    QFETCH(QStringList, quantities);
    QFETCH(QString, target);
    QFETCH(int, outcome);
    QFETCH(QStringList, expected);
    const BlendScale::Scaled scaled = BlendScale::to(figures(quantities), *Figure::parse(target));
    QCOMPARE(int(scaled.outcome), outcome);
    // A refused scaling must hand back no quantities at all, hence the empty expected lists.
    QVERIFY(scaled.quantities == figures(expected));
    if (scaled.outcome == Outcome::Done)
        QCOMPARE(BlendScale::total(scaled.quantities), Figure::parse(target)->rounded(4));
}

// No application object is created, as the arithmetic needs neither events nor windows.
QTEST_APPLESS_MAIN(TestBlendScale)
#include "tst_blendscale.moc"
