/*
 * Checks how ArgumentWidths turns calculation arguments into right-aligned text with four
 * decimals, and which argument it names when a text outgrows its width. The table-driven tests
 * pair figures that still fit with figures that do not, and read the outcome from tooWide, fits()
 * and values together. For puOh the caller's choice between Calculation and Recalculation moves
 * the limit, while mixcc and pper take no such choice.
 */
#include "server/ArgumentWidths.h"

#include <QTest>

using namespace pu::core;
using namespace pu::server;

namespace {
// The text must be a valid figure, because the parse result is dereferenced without a test.
Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }
} // namespace

class TestArgumentWidths : public QObject
{
    Q_OBJECT

private slots:
    void puOhWidths_data()
    {
        QTest::addColumn<QString>("ohvalue");
        QTest::addColumn<QString>("oh");
        QTest::addColumn<QString>("ohew");
        QTest::addColumn<bool>("recalculation");
        QTest::addColumn<QString>("tooWide");
        // The width counts the point and the four decimals: 99999.9999 takes exactly 10
        // characters, while 100000 becomes 100000.0000 and takes 11.
        QTest::newRow("widest OH value fits") << "99999.9999"
                                              << "0"
                                              << "0" << false << "";
        QTest::newRow("OH value one digit too many") << "100000"
                                                     << "0"
                                                     << "0" << false << "ohvalue";
        QTest::newRow("negative OH value takes the sign's place") << "-10000"
                                                                  << "0"
                                                                  << "0" << false << "ohvalue";
        // The width is judged after rounding to four decimals: 99999.99995 becomes 100000.0000,
        // which is 11 characters.
        QTest::newRow("rounding carries the OH value over") << "99999.99995"
                                                            << "0"
                                                            << "0" << false << "ohvalue";
        QTest::newRow("OH % 11 wide in a calculation") << "0"
                                                       << "999999.9999"
                                                       << "0" << false << "";
        QTest::newRow("OH % 12 wide refused in a calculation") << "0"
                                                               << "1000000"
                                                               << "0" << false << "oh";
        // 1000000.0000 has 12 characters, so the same figure is refused in the row above and
        // accepted here by the choice of widths alone.
        QTest::newRow("OH % 12 wide fits the recalculation") << "0"
                                                             << "1000000"
                                                             << "0" << true << "";
        QTest::newRow("OH % 14 wide refused in the recalculation") << "0"
                                                                   << "100000000"
                                                                   << "0" << true << "oh";
        QTest::newRow("OH(EW) 13 wide fits") << "0"
                                             << "0"
                                             << "12345678.9999" << false << "";
        QTest::newRow("OH(EW) 14 wide refused") << "0"
                                                << "0"
                                                << "123456789" << false << "ohew";
        // Both ohvalue and oh are too wide here, and only the earlier one is reported.
        QTest::newRow("first argument too wide is named") << "100000"
                                                          << "1000000"
                                                          << "0" << false << "ohvalue";
    }
    void puOhWidths()
    {
        QFETCH(QString, ohvalue);
        QFETCH(QString, oh);
        QFETCH(QString, ohew);
        QFETCH(bool, recalculation);
        QFETCH(QString, tooWide);
        const OhFigures given{*Figure::parse(ohvalue), *Figure::parse(oh), *Figure::parse(ohew)};
        const auto texts = ArgumentWidths::puOh(
            given, recalculation ? CalcServer::Widths::Recalculation : CalcServer::Widths::Calculation);
        QCOMPARE(texts.tooWide, tooWide);
        QCOMPARE(texts.fits(), tooWide.isEmpty());
        // The result is all or nothing: one argument that is too wide leaves values empty, not
        // partly filled.
        QCOMPARE(texts.values.size(), tooWide.isEmpty() ? 3 : 0);
    }

    void textsAreRightAlignedWithFourDecimals()
    {
        // The padding shows the three widths of a calculation: 10 for the OH value, 11 for OH %
        // and 13 for OH(EW).
        const auto oh = ArgumentWidths::puOh({fig("56.1"), fig("1.7"), fig("1000")}, CalcServer::Widths::Calculation);
        QCOMPARE(oh.values, QStringList({"   56.1000", "     1.7000", "    1000.0000"}));
        const auto nco = ArgumentWidths::puNco({fig("12.5"), fig("336")}, CalcServer::Widths::Recalculation);
        QCOMPARE(nco.values, QStringList({"      12.5000", "     336.0000"}));
        // The figures as they travel: rounded once, halves away from zero.
        const auto pper = ArgumentWidths::pper(fig("1.00005"), fig("-1.00005"), fig("0"), fig("2"));
        // A half moves away from zero on both sides: rounding halves upward would turn -1.00005
        // into -1.0000, not -1.0001.
        QCOMPARE(pper.figures(), QList<Figure>({fig("1.0001"), fig("-1.0001"), fig("0"), fig("2")}));
    }

    void otherArgumentsAreThirteenWide_data()
    {
        // place numbers the arguments across three calls: 0 and 1 go to mixcc, 2 to 5 to pper, and
        // 6 is the second figure of puNco.
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("tooWide");
        QTest::newRow("mixcc new ratio") << 0 << "newratio";
        QTest::newRow("mixcc original ratio") << 1 << "originalratio";
        QTest::newRow("pper quantity") << 2 << "quantity";
        QTest::newRow("pper paint gravity") << 3 << "paintgravity";
        QTest::newRow("pper ratio") << 4 << "ratio";
        QTest::newRow("pper curing agent gravity") << 5 << "curinggravity";
        QTest::newRow("NCO(EW)") << 6 << "ncoew";
    }
    void otherArgumentsAreThirteenWide()
    {
        QFETCH(int, place);
        QFETCH(QString, tooWide);
        // 99999999.9999 fills 13 characters exactly; 100000000 becomes 100000000.0000 and needs
        // 14.
        const Figure fits = fig("99999999.9999");
        const Figure wide = fig("100000000");
        auto pick = [place](int p, const Figure& a, const Figure& b) { return p == place ? b : a; };
        // Only the argument at place receives w, so a refusal can name no other. The three returns
        // must keep one common type, since the lambda's return type is deduced from them.
        const auto texts = [&](const Figure& w) {
            auto x = [&](int p) { return pick(p, fits, w); };
            if (place < 2)
                return ArgumentWidths::mixcc(x(0), x(1));
            if (place < 6)
                return ArgumentWidths::pper(x(2), x(3), x(4), x(5));
            return ArgumentWidths::puNco({0, x(6)}, CalcServer::Widths::Calculation);
        };
        QVERIFY(texts(fits).fits());
        QCOMPARE(texts(wide).tooWide, tooWide);
    }
};

QTEST_GUILESS_MAIN(TestArgumentWidths)
#include "tst_ArgumentWidths.moc"
