/*
 * Checks that the formula text in a volume report yields the volumes printed next to it. The test
 * opens the worked example, asks VolumeRatio for the original or the new ratio's report, splits
 * the working at its colon and evaluates each side with a small recursive descent parser. The
 * parser's methods share the text and a read position that only moves forward, so one object
 * serves one evaluation.
 */
#include "RatioFixtures.h"

#include "ratio/HandOver.h"
#include "ratio/VolumeRatio.h"

#include "core/deletezero.h"
#include "server/embedded/EmbeddedProcedures.h"

#include <QTest>

using namespace pu::core;
using namespace pu::ratio;
using namespace RatioFixtures;

namespace {

// Reads a working as a person with a calculator does: decimal figures, + - * /, and the
// brackets ( [ { as one kind; exact arithmetic.
class ByHand
{
public:
    explicit ByHand(QString text) : m_text(std::move(text)) { }
    std::optional<Figure> value()
    {
        // An expression that stops early, as "2 3" does after the 2, leaves text unread and counts
        // as no value.
        std::optional<Figure> result = sum();
        return m_at == m_text.size() ? result : std::nullopt;
    }

private:
    std::optional<Figure> sum()
    {
        // Folding into left as it goes makes equal operators group from the left: 8 - 3 - 2 gives
        // 3, not 7. Products are read whole first, so * and / bind tighter.
        std::optional<Figure> left = product();
        while (left && (peek() == u'+' || peek() == u'-')) {
            const QChar op = take();
            const std::optional<Figure> right = product();
            if (!right)
                return std::nullopt;
            left = op == u'+' ? *left + *right : *left - *right;
        }
        return left;
    }
    std::optional<Figure> product()
    {
        std::optional<Figure> left = factor();
        // left is tested on each pass, so a division that gives no value ends the loop and comes
        // back empty.
        while (left && (peek() == u'*' || peek() == u'/')) {
            const QChar op = take();
            const std::optional<Figure> right = factor();
            if (!right)
                return std::nullopt;
            left = op == u'*' ? std::optional<Figure>(*left * *right) : left->dividedBy(*right);
        }
        return left;
    }
    std::optional<Figure> factor()
    {
        if (QStringView(u"([{").contains(peek())) {
            take();
            std::optional<Figure> inner = sum();
            // At the end of the text take() gives a null character, which is no closing bracket,
            // so an unclosed group fails.
            if (!QStringView(u")]}").contains(take()))
                return std::nullopt;
            return inner;
        }
        // peek() above has already skipped the blanks, so start is on the figure itself.
        const qsizetype start = m_at;
        while (m_at < m_text.size() && (m_text[m_at].isDigit() || m_text[m_at] == u'.'))
            ++m_at;
        return Figure::parse(m_text.mid(start, m_at - start));
    }
    QChar peek()
    {
        while (m_at < m_text.size() && m_text[m_at] == u' ')
            ++m_at;
        return m_at < m_text.size() ? m_text[m_at] : QChar();
    }
    QChar take()
    {
        const QChar c = peek();
        ++m_at;
        return c;
    }

    QString m_text;
    qsizetype m_at = 0;
};

Gravities gravities() { return {f("1.2"), f("1"), f("0.9"), f("0.87")}; }

PperCall embeddedPper()
{
    return [](const Figure& q, const Figure& p, const Figure& ratio, const Figure& h) {
        // The figures as they travel to a server: 4 decimals.
        const auto a = pu::server::EmbeddedProcedures::pper(q.rounded(4), p.rounded(4), ratio.rounded(4), h.rounded(4));
        return std::optional<Volumes>(Volumes{a.aa, a.bb, a.cc});
    };
}

} // namespace

// A volume report's printed working, worked by hand, gives the volumes it prints beside it,
// to their last printed decimal.
class TestVolumeWorking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workingGivesThePrintedVolumes_data();
    void workingGivesThePrintedVolumes();
};

void TestVolumeWorking::workingGivesThePrintedVolumes_data()
{
    QTest::addColumn<QString>("newRatio"); // empty: the original ratio's report
    QTest::addColumn<QString>("thinner");
    QTest::newRow("original ratio") << QString() << QString();
    QTest::newRow("new ratio, paint thinned") << "1.5"
                                              << "26.0782";
    QTest::newRow("new ratio, curing agent thinned") << "1"
                                                     << "4.9155";
    QTest::newRow("new ratio equal to the original") << "1.113"
                                                     << "0";
}

void TestVolumeWorking::workingGivesThePrintedVolumes()
{
    QFETCH(QString, newRatio);
    QFETCH(QString, thinner);
    const HandOver h = handOver(workedExample());
    const VolumeRatio::Opening o = VolumeRatio::open(h, gravities());
    std::optional<RatioReportFeed> feed;
    if (newRatio.isEmpty())
        feed = VolumeRatio::originalReport(h, o, gravities(), embeddedPper());
    else
        feed = VolumeRatio::newRatioReport(h, o, gravities(), f(qPrintable(newRatio)), f(qPrintable(thinner)));
    QVERIFY(feed);
    const QString working = feed->values.volumeWorking.volumeFormula;
    QVERIFY2(working.startsWith(u'='), qPrintable(working));
    // The working is cut at a bare colon because ByHand skips blanks; the volumes are cut at the
    // colon with its blanks, so that Figure::parse gets bare figures.
    const QStringList sides = working.mid(1).split(u':');
    QCOMPARE(sides.size(), 2);
    const QStringList printed = feed->values.volumeWorking.volumes.mid(1).split(QStringLiteral(" : "));
    QCOMPARE(printed.size(), 2);
    for (int side = 0; side < 2; ++side) {
        const std::optional<Figure> byHand = ByHand(sides[side]).value();
        // A failed check returns from the test, so the dereferences below run only when there is a
        // value.
        QVERIFY2(byHand, qPrintable(sides[side]));
        const std::optional<Figure> shown = Figure::parse(printed[side]);
        QVERIFY(shown);
        const Figure off = *byHand - *shown;
        // One unit of the fourth decimal either way is allowed: against a printed 1.2346, 1.2347
        // passes and 1.2348 fails.
        QVERIFY2(
            off <= f("0.0001") && off >= f("-0.0001"),
            qPrintable(QStringLiteral("%1 gives %2, printed %3").arg(sides[side], deletezero(byHand), printed[side])));
    }
}

QTEST_GUILESS_MAIN(TestVolumeWorking)
#include "tst_volumeworking.moc"
