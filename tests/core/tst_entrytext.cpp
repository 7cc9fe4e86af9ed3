/*
 * Checks how text typed into a figure box is read against the box's mask. Each row of read_data
 * gives the typed text, the mask and either a figure at four decimals or an error, and read runs
 * once per row. A row expects a figure or a refusal, never both, so an empty value column means
 * the text is refused. The masks differ in digits, decimals and grouping, which lets one text pass
 * under one mask and fail under another.
 */
#include "core/EntryText.h"

#include <QTest>

using namespace pu::core;

// The one reading of typed numbers: what the user sees is what is calculated, or a reason.
class TestEntryText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
};

void TestEntryText::read_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("value"); // the figure with 4 decimals, or empty when refused
    QTest::addColumn<int>("error");

    using E = EntryText::Error;
    const QString box = QStringLiteral("99,999.9999");
    const QString ew = QStringLiteral("99,999,999.9999");
    const QString per = QStringLiteral("999.99");
    const auto ok = [](const char* name, const QString& typed, const QString& mask, const char* value) {
        QTest::newRow(name) << typed << mask << QString::fromLatin1(value) << int(E::None);
    };
    // A refused row stores an empty QString as its value, which read() takes to mean that no
    // figure may come back.
    const auto bad = [](const char* name, const QString& typed, const QString& mask, E error) {
        QTest::newRow(name) << typed << mask << QString() << int(error);
    };
    ok("plain", "5.5", box, "5.5000");
    ok("blank box is 0", "   ", box, "0.0000");
    ok("shown at the mask's width", "     3.0303", box, "3.0303");
    ok("grouped thousands", "1,234.5", box, "1234.5000");
    ok("trailing point", "12.", box, "12.0000");
    ok("leading point", ".5", box, "0.5000");
    ok("minus kept for the range check", "-5", box, "-5.0000");
    // Nine characters, but only the five significant digits count against the five places of
    // 99,999.
    ok("leading zeros take no digit", "000012345", box, "12345.0000");
    // Five decimals typed; without the closing zeros only one counts against the four allowed.
    ok("trailing zeros take no decimal", "1.50000", box, "1.5000");
    ok("eight digits of an equivalent weight", "12,345,678", ew, "12345678.0000");
    ok("plain eight digits", "12345678.1234", ew, "12345678.1234");
    bad("decimal comma", "1,5", box, E::Comma);
    bad("comma in the decimals", "1.2,5", box, E::Comma);
    bad("comma where the mask has none", "1,5", per, E::Comma);
    bad("thousands where the mask has none", "1,000", per, E::Comma);
    bad("exponent", "1e3", box, E::NotANumber);
    bad("hexadecimal", "0x10", box, E::NotANumber);
    bad("two points", "1.2.3", box, E::NotANumber);
    bad("lone point", ".", box, E::NotANumber);
    bad("lone minus", "-", box, E::NotANumber);
    bad("blank inside", "1 000", box, E::NotANumber);
    // Unicode classes these as decimal digits, so a check with QChar::isDigit would let them
    // through.
    bad("full-width digits", QStringLiteral("１２"), box, E::NotANumber);
    bad("six digits in five", "123456", box, E::TooManyDigits);
    bad("nine digits in eight", "123456789", ew, E::TooManyDigits);
    bad("four digits in a percentage", "1000", per, E::TooManyDigits);
    bad("five decimals in four", "1.23456", box, E::TooManyDecimals);
    bad("three decimals in two", "50.125", per, E::TooManyDecimals);
}

void TestEntryText::read()
{
    QFETCH(QString, typed);
    QFETCH(QString, mask);
    QFETCH(QString, value);
    QFETCH(int, error);
    const EntryText read = EntryText::read(typed, mask);
    QCOMPARE(int(read.error), error);
    QCOMPARE(read.value.has_value(), !value.isEmpty());
    // Refused rows end here, as there is no figure to dereference.
    if (read.value)
        QCOMPARE(read.value->toText(4), value);
}

QTEST_APPLESS_MAIN(TestEntryText)
#include "tst_entrytext.moc"
