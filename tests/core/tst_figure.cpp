/*
 * Checks exact decimal arithmetic from parsing to printed text: Figure, the free function
 * deletezero() and the conversions in Equivalents. The table-driven tests come in pairs: a slot
 * ending in _data fills a table, and Qt Test then runs the slot of the plain name once per row.
 * Figures in the tables are kept as text, so that no binary floating point touches them on the
 * way. exactArithmetic() and equivalents() need no table and state their cases directly. The slots
 * share no state, so their order does not matter.
 */
#include "core/Equivalents.h"
#include "core/Figure.h"
#include "core/deletezero.h"

#include <QTest>

using namespace pu::core;

namespace {
// The optional is dereferenced unchecked, so the text has to be one that Figure::parse() accepts.
// Tests whose text may be refused call Figure::parse() themselves and look at the optional first.
Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }
} // namespace

// Qt Test finds the private slots by name through the meta-object, which is why the class needs
// Q_OBJECT and the moc include at the end. A QFETCH type that differs from the addColumn type is
// not caught by the compiler; it fails at run time.
class TestFigure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void lowestTerms_data();
    void lowestTerms();
    void rounding_data();
    void rounding();
    void quotientText_data();
    void quotientText();
    void exactArithmetic();
    void products_data();
    void products();
    void fixedWidth_data();
    void fixedWidth();
    void mask_data();
    void mask();
    void deletezero_data();
    void deletezero();
    void equivalents();
};

void TestFigure::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("value"); // toText(4) when valid

    QTest::newRow("integer") << "100" << true << "100.0000";
    QTest::newRow("decimals") << "0.50245" << true << "0.5025";
    QTest::newRow("blanks around") << "   12.5  " << true << "12.5000";
    QTest::newRow("negative") << "-3.1" << true << "-3.1000";
    QTest::newRow("plus sign") << "+7" << true << "7.0000";
    QTest::newRow("point first") << ".5" << true << "0.5000";
    QTest::newRow("point last") << "5." << true << "5.0000";
    // Commas count as thousands separators, with three digits in each group after the first.
    // 99,999 passes; 12,34 below fails because its last group has two digits.
    QTest::newRow("grouped") << "99,999.9999" << true << "99999.9999";
    QTest::newRow("grouped millions") << "1,234,567" << true << "1234567.0000";
    QTest::newRow("dbase field") << "  33.3333" << true << "33.3333";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("blanks only") << "    " << false << "";
    QTest::newRow("sign only") << "-" << false << "";
    QTest::newRow("point only") << "." << false << "";
    QTest::newRow("exponent") << "1e3" << false << "";
    QTest::newRow("two points") << "1.2.3" << false << "";
    QTest::newRow("bad grouping") << "12,34" << false << "";
    QTest::newRow("separator after point") << "1.234,5" << false << "";
    QTest::newRow("leading separator") << ",123" << false << "";
    QTest::newRow("hex") << "0x10" << false << "";
    QTest::newRow("inner blank") << "1 000" << false << "";
    QTest::newRow("locale comma decimal") << "3,5" << false << "";
    QTest::newRow("letters after") << "12abc" << false << "";
    // QChar::isDigit() is true for these digits too, so a reader built on it would let them
    // through; this row tells the difference. fromUtf8 is needed because they lie outside Latin-1.
    QTest::newRow("full-width digits") << QString::fromUtf8("１２") << false << "";
}

void TestFigure::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, value);
    const std::optional<Figure> parsed = Figure::parse(text);
    // QCOMPARE returns from the test when it fails. Past this line has_value() equals valid, so
    // the dereference below is reached only with a value present.
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(parsed->toText(4), value);
}

void TestFigure::lowestTerms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");

    // Values near the 64-bit limits, on either side of it.
    QTest::newRow("18 digits") << "123456789012345678"
                               << "123456789012345678"
                               << "1";
    // Without the point this is 123456789012345678 over 10^8. Both are even, and dividing by 2
    // gives 61728394506172839 over 50000000, which have no common factor left.
    QTest::newRow("18 digits, 8 decimals") << "1234567890.12345678"
                                           << "61728394506172839"
                                           << "50000000";
    QTest::newRow("19 digits") << "9999999999999999999"
                               << "9999999999999999999"
                               << "1";
    QTest::newRow("20 digits") << "99999999999999999999"
                               << "99999999999999999999"
                               << "1";
    QTest::newRow("10^18") << "1000000000000000000"
                           << "1000000000000000000"
                           << "1";
    QTest::newRow("10^18 with a decimal") << "1000000000000000000.0"
                                          << "1000000000000000000"
                                          << "1";
    QTest::newRow("2^64") << "18446744073709551616"
                          << "18446744073709551616"
                          << "1";
    // Without the point the digits are 18446744073709551615, which is 2^64 - 1, the largest
    // unsigned 64-bit value. Over 10 the common factor is 5, leaving 3689348814741910323 over 2.
    QTest::newRow("negative, 2^64 tenths") << "-1844674407370955161.5"
                                           << "-3689348814741910323"
                                           << "2";
    QTest::newRow("19 decimals") << "0.0000000000000000001"
                                 << "1"
                                 << "10000000000000000000";
    QTest::newRow("20 decimals") << "0.00000000000000000001"
                                 << "1"
                                 << "100000000000000000000";
    // Zero has a single form, 0 over 1. A kept sign or a denominator of 1000 would make -0.000
    // unequal to 0.
    QTest::newRow("negative zero") << "-0.000"
                                   << "0"
                                   << "1";
    QTest::newRow("twos cancel") << "0.0625"
                                 << "1"
                                 << "16";
    QTest::newRow("fives cancel") << "-12.50"
                                  << "-25"
                                  << "2";
    QTest::newRow("many leading zeros") << "000000000000000000000012.5"
                                        << "25"
                                        << "2";
}

void TestFigure::lowestTerms()
{
    // Equality compares numerators and denominators, so a parsed value must be in lowest terms.
    QFETCH(QString, text);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    const std::optional<Figure> parsed = Figure::parse(text);
    QVERIFY(parsed);
    QCOMPARE(QString::fromStdString(parsed->exact().get_num().get_str()), numerator);
    QCOMPARE(QString::fromStdString(parsed->exact().get_den().get_str()), denominator);
    // The expected sign comes from the numerator's text alone: the denominator is positive in
    // every row, so a minus can stand only in the numerator.
    QCOMPARE(parsed->sign(), numerator == u"0" ? 0 : (numerator.startsWith(u'-') ? -1 : 1));
}

void TestFigure::rounding_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("rounded");

    // A tie goes away from zero on both sides: 0.50245 to 0.5025 here and -0.50245 to -0.5025 in
    // the next row. Rounding ties upwards would give -0.5024 there.
    QTest::newRow("half up") << "0.50245" << 4 << "0.5025";
    QTest::newRow("half away from zero, negative") << "-0.50245" << 4 << "-0.5025";
    QTest::newRow("below half") << "0.502449999" << 4 << "0.5024";
    QTest::newRow("above half, negative") << "-1.23456" << 4 << "-1.2346";
    QTest::newRow("to two decimals") << "99.995" << 2 << "100.00";
    QTest::newRow("to integer") << "2.5" << 0 << "3";
    QTest::newRow("negative to integer") << "-2.5" << 0 << "-3";
    // The result is zero and must print without a minus. At 19 decimals below,
    // -0.00000000000000000005 is a tie instead and keeps its sign as -0.0000000000000000001.
    QTest::newRow("tiny negative is zero") << "-0.00004" << 4 << "0.0000";
    QTest::newRow("half at 19 decimals") << "0.12345678901234567895" << 19 << "0.1234567890123456790";
    QTest::newRow("scaled past 64 bits") << "123456789.123456789" << 19 << "123456789.1234567890000000000";
    QTest::newRow("past 64 bits to integer") << "12345678901234567890123.5" << 0 << "12345678901234567890124";
    QTest::newRow("negative half at 19 decimals") << "-0.00000000000000000005" << 19 << "-0.0000000000000000001";
    QTest::newRow("tiny negative at 19 decimals") << "-0.00000000000000000004" << 19 << "0.0000000000000000000";
}

void TestFigure::rounding()
{
    QFETCH(QString, value);
    QFETCH(int, decimals);
    QFETCH(QString, rounded);
    QCOMPARE(fig(value.toLatin1()).rounded(decimals).toText(decimals), rounded);
}

void TestFigure::quotientText_data()
{
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("two thirds") << "2"
                                << "3" << 19 << "0.6666666666666666667";
    QTest::newRow("negative seventh") << "-1"
                                      << "7" << 19 << "-0.1428571428571428571";
    QTest::newRow("10^18 sevenths") << "1000000000000000000"
                                    << "7" << 4 << "142857142857142857.1429";
    // 2^64 - 1 divides by 3 without remainder, so all 19 decimals must be zeros; an approximation
    // on the way would show in the last ones.
    QTest::newRow("2^64 - 1 thirds") << "-18446744073709551615"
                                     << "3" << 19 << "-6148914691236517205.0000000000000000000";
    // 1 over about 1.2 * 10^22 is near 8 * 10^-23, below half a unit of the nineteenth decimal, so
    // zeros are printed though the quotient is not zero.
    QTest::newRow("denominator past 64 bits") << "1"
                                              << "12345678901234567890123" << 19 << "0.0000000000000000000";
    QTest::newRow("both past 64 bits") << "7000000000000000000000000000000000"
                                       << "18446744073709551617" << 4 << "379470760369926.5519";
}

void TestFigure::quotientText()
{
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    const std::optional<Figure> q = fig(numerator.toLatin1()).dividedBy(fig(denominator.toLatin1()));
    QVERIFY(q);
    QCOMPARE(q->toText(decimals), text);
    QCOMPARE(q->rounded(decimals), fig(text.toLatin1()));
}

void TestFigure::exactArithmetic()
{
    // Binary floating point gives 0.5024 here.
    QCOMPARE((fig("1.0049") * 50).dividedBy(100)->rounded(4).toText(), QStringLiteral("0.5025"));
    // 1.0049 * 50 / 100 is exactly 0.50245, a tie at four decimals. Negated before the division,
    // it has to end at the mirrored value.
    QCOMPARE((-(fig("1.0049") * 50)).dividedBy(100)->rounded(4).toText(), QStringLiteral("-0.5025"));
    // A third times three is one again: nothing is lost in between.
    QCOMPARE(*Figure(1).dividedBy(3) * 3, Figure(1));
    QCOMPARE(fig("0.1") + fig("0.2"), fig("0.3"));
    QVERIFY(!Figure(5).dividedBy(0).has_value());
    QVERIFY(fig("100.0001") > Figure(100));
    QVERIFY(fig("16.9999") < Figure(17));
    QCOMPARE(fig("50"), fig("50.00"));
}

void TestFigure::products_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("quotient");

    // Turning a negative divisor over puts the minus into the denominator. It has to move up,
    // giving -3 over 4, or the result would not equal the parsed -0.75.
    QTest::newRow("negative divisor") << "3"
                                      << "-4"
                                      << "-12"
                                      << "-0.75";
    QTest::newRow("both negative") << "-2.5"
                                   << "-0.5"
                                   << "1.25"
                                   << "5";
    QTest::newRow("zero") << "0"
                          << "-3"
                          << "0"
                          << "0";
    QTest::newRow("factors cancel across") << "0.6"
                                           << "0.25"
                                           << "0.15"
                                           << "2.4";
    QTest::newRow("product past 64 bits") << "4294967296"
                                          << "4294967296"
                                          << "18446744073709551616"
                                          << "1";
    QTest::newRow("negative past 64 bits") << "-9999999999999999999"
                                           << "3"
                                           << "-29999999999999999997"
                                           << "-3333333333333333333";
    QTest::newRow("operand past 64 bits") << "18446744073709551616"
                                          << "-0.5"
                                          << "-9223372036854775808"
                                          << "-36893488147419103232";
}

void TestFigure::products()
{
    // Equality compares numerators and denominators: results must be in lowest terms.
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, product);
    QFETCH(QString, quotient);
    const Figure x = fig(a.toLatin1());
    const Figure y = fig(b.toLatin1());
    QCOMPARE(x * y, fig(product.toLatin1()));
    QCOMPARE(y * x, fig(product.toLatin1()));
    // The optional is compared with a Figure directly. An empty one equals no Figure, so a refused
    // division would fail here instead of being dereferenced.
    QCOMPARE(x.dividedBy(y), fig(quotient.toLatin1()));
}

void TestFigure::fixedWidth_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("fixed"); // empty: does not fit

    QTest::newRow("OH value") << "100" << 10 << 4 << "  100.0000";
    QTest::newRow("widest OH value") << "99999.9999" << 10 << 4 << "99999.9999";
    QTest::newRow("too wide OH value") << "100000" << 10 << 4 << "";
    // The width is checked after rounding: 99999.99995 becomes 100000.0000, which is 11 characters
    // for 10 places.
    QTest::newRow("rounding makes it too wide") << "99999.99995" << 10 << 4 << "";
    QTest::newRow("negative") << "-12.5" << 11 << 4 << "   -12.5000";
    QTest::newRow("negative too wide") << "-9999.9999" << 9 << 4 << "";
    QTest::newRow("solid content") << "50" << 6 << 2 << " 50.00";
    QTest::newRow("mode") << "3" << 1 << 0 << "3";
    QTest::newRow("negative rounds to zero") << "-0.00004" << 7 << 4 << " 0.0000";
    // Minus, 20 digits, point and 4 decimals make 26 characters, so nothing is padded; the next
    // row offers only 25.
    QTest::newRow("exactly as wide, past 64 bits")
        << "-12345678901234567890.5" << 26 << 4 << "-12345678901234567890.5000";
    QTest::newRow("one too wide, past 64 bits") << "-12345678901234567890.5" << 25 << 4 << "";
}

void TestFigure::fixedWidth()
{
    QFETCH(QString, value);
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(QString, fixed);
    const std::optional<QString> text = fig(value.toLatin1()).toFixed(width, decimals);
    // A value that does not fit gives no text at all, not a cut one; value_or() turns that into
    // the empty string the table uses. fits() has to give the same answer.
    QCOMPARE(text.value_or(QString()), fixed);
    QCOMPARE(fig(value.toLatin1()).fits(width, decimals), !fixed.isEmpty());
}

void TestFigure::mask_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("shown");

    QTest::newRow("grouped") << "12345.6789"
                             << "99,999.9999"
                             << "12,345.6789";
    // A comma with no digit to its left turns into a blank too: the three blanks here stand for
    // two unused places and the comma.
    QTest::newRow("small") << "100"
                           << "99,999.9999"
                           << "   100.0000";
    QTest::newRow("zero") << "0"
                          << "99,999.9999"
                          << "     0.0000";
    QTest::newRow("millions") << "1234567.5"
                              << "99,999,999.9999"
                              << " 1,234,567.5000";
    QTest::newRow("solid content") << "50"
                                   << "999.99"
                                   << " 50.00";
    QTest::newRow("leading literal") << "100"
                                     << " 999.99"
                                     << " 100.00";
    QTest::newRow("negative") << "-12.5"
                              << "99,999.9999"
                              << "   -12.5000";
    // The minus stands directly before the first digit, even in the comma's place: 748 fills the
    // three places after it. With -1234 below, the comma is needed and the minus takes a digit's
    // place.
    QTest::newRow("negative of three digits") << "-748"
                                              << "99,999.9999"
                                              << "  -748.0000";
    QTest::newRow("negative grouped") << "-1234"
                                      << "99,999.9999"
                                      << "-1,234.0000";
    QTest::newRow("rounded to the mask") << "0.123456"
                                         << "999.9999"
                                         << "  0.1235";
    // A value that is too wide shows the mask with each 9 starred and the separators kept. Digits
    // cut off instead would read as a smaller number.
    QTest::newRow("too wide") << "100000"
                              << "99,999.9999"
                              << "**,***.****";
    QTest::newRow("no room for the sign") << "-99999"
                                          << "99,999.9999"
                                          << "**,***.****";
    QTest::newRow("percent literal") << "12.5"
                                     << "999.99%"
                                     << " 12.50%";
    QTest::newRow("tiny negative shows no sign") << "-0.00001"
                                                 << "99,999.9999"
                                                 << "     0.0000";
    QTest::newRow("no decimals") << "-7.5"
                                 << "9,999"
                                 << "   -8";
}

void TestFigure::mask()
{
    QFETCH(QString, value);
    QFETCH(QString, mask);
    QFETCH(QString, shown);
    QCOMPARE(fig(value.toLatin1()).toMask(mask), shown);
    // No value or mask in the table contains a star, so one in the shown text means that the value
    // did not fit.
    QCOMPARE(fig(value.toLatin1()).fitsMask(mask), !shown.contains(u'*'));
}

void TestFigure::deletezero_data()
{
    QTest::addColumn<QString>("value"); // empty: no value
    QTest::addColumn<QString>("text");

    QTest::newRow("12.5") << "12.5"
                          << "12.5";
    QTest::newRow("100") << "100"
                         << "100";
    QTest::newRow("10") << "10"
                        << "10";
    QTest::newRow("0") << "0"
                       << "0";
    QTest::newRow("0.05") << "0.05"
                          << "0.05";
    // Rounding to four decimals comes before the zeros are dropped: 2.00004 becomes 2.0000 and
    // then 2, the point going with the last zero.
    QTest::newRow("rounded first") << "2.00004"
                                   << "2";
    QTest::newRow("rounded up") << "1.23456"
                                << "1.2346";
    QTest::newRow("negative") << "-3.1"
                              << "-3.1";
    QTest::newRow("integer zeros stay") << "1000000"
                                        << "1000000";
    QTest::newRow("widest") << "999999999.9999"
                            << "999999999.9999";
    // There are nine places before the point and the minus takes one: 8 digits fit a negative
    // value, 9 a positive one. One digit more gives ten stars.
    QTest::newRow("widest negative") << "-99999999"
                                     << "-99999999";
    QTest::newRow("too wide") << "1000000000"
                              << "**********";
    QTest::newRow("too wide negative") << "-100000000"
                                       << "**********";
    QTest::newRow("no value") << ""
                              << "INF";
}

void TestFigure::deletezero()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    const std::optional<Figure> v = value.isEmpty() ? std::nullopt : Figure::parse(value);
    // The leading :: is needed: inside the class the plain name finds this slot, not the function
    // under test.
    QCOMPARE(::deletezero(v), text);
}

void TestFigure::equivalents()
{
    QCOMPARE(Equivalents::ohPercentFromOhValue(100).rounded(4).toText(), QStringLiteral("3.0303"));
    // Value times equivalent weight is constant: 100 * 561 here and 300 * 187 in the next line
    // both make 56100.
    QCOMPARE(Equivalents::ohEwFromOhValue(100)->rounded(4).toText(), QStringLiteral("561.0000"));
    QCOMPARE(Equivalents::ohValueFromOhEw(300)->rounded(4).toText(), QStringLiteral("187.0000"));
    // The percentage rounded to 3.0303 is slightly below the exact one for a value of 100, so the
    // weight comes out slightly above 561. Feeding rounded figures back into a conversion carries
    // their error along.
    QCOMPARE(Equivalents::ohEwFromOhPercent(fig("3.0303"))->rounded(4).toText(), QStringLiteral("561.0006"));
    QCOMPARE(Equivalents::ncoEwFromNcoPercent(20)->rounded(4).toText(), QStringLiteral("210.0000"));
    QCOMPARE(Equivalents::ncoPercentFromNcoEw(420)->rounded(4).toText(), QStringLiteral("10.0000"));
    QVERIFY(!Equivalents::ohEwFromOhValue(0));
    QVERIFY(!Equivalents::ncoEwFromNcoPercent(0));
}

// This main() creates no application object. The tests need no event loop, but code that relies on
// QCoreApplication could not be tested from here.
QTEST_APPLESS_MAIN(TestFigure)
#include "tst_figure.moc"
