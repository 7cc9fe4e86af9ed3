/*
 * Checks the reports from input to finished PDF: layout names, the text and table cells of the
 * built document, the colour of the verdict, the text read back from a saved PDF, and the preview
 * window with its save dialog. The document tests take an input, often from ReportFixtures with
 * single fields changed, build it with ReportWriter and compare plain text or cells. The dialog
 * tests queue their answers in a ScriptedPrompter before they trigger an action, because the
 * dialogs run inside that call. Reading a PDF back needs the pdftotext program.
 */
#include "ReportFixtures.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "reports/ReportWriter.h"
#include "reports/ui/PdfSavePrompts.h"
#include "reports/ui/ReportPreview.h"
#include "reports/ui/ReportScreen.h"
#include "screens/RunState.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTranslator>

using namespace pu::core;
using namespace pu::reports;
using namespace pu::reports::ui;
using namespace pu::screens;

// Makes the row type known to Qt's meta-type system, so that solidContentCells can carry whole
// rows in a test data column and fetch them again.
Q_DECLARE_METATYPE(SolidContentRow)

class TestReports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order they are declared. A slot ending in _data is no test
    // itself: it is called first and fills the table for the test of the same name, which then
    // runs once for each row.
    void layoutNames();
    void everyLayout_data();
    void everyLayout();
    void solidContentCells_data();
    void solidContentCells();
    void mixtureEquivalentWeightAsShown_data();
    void mixtureEquivalentWeightAsShown();
    void ratioSideTotals_data();
    void ratioSideTotals();
    void ratioWithoutFactorIsNotComputable();
    void ratioVerdictColourIsTheCheck_data();
    void ratioVerdictColourIsTheCheck();
    void namesAreShownAsTyped();
    void pdfKeepsTheText_data();
    void pdfKeepsTheText();
    void pdfIntoMissingFolderIsRefused();
    void previewShowsAndSavesPdf();
    void pdfGoesToDocumentsThenTheLastFolder();
    void reportScreenSuggestsTheName_data();
    void reportScreenSuggestsTheName();
    void previewSpeaksChinese();
};

namespace {

Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

// The cells of the ruled table whose first header is `firstHeader`, header row included.
QList<QStringList> tableCells(const QTextDocument& document, const QString& firstHeader, int occurrence = 0)
{
    // Only the direct children of the root frame are looked at, so a table nested inside another
    // table is not found.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table || table->rows() == 0)
            continue;
        // A cell has no text function of its own, so its content is selected from the first to the
        // last cursor position and read from the selection.
        const auto cellText = [table](int row, int column) {
            QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
            cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return cursor.selectedText();
        };
        // The count goes down only when the header matches, because the second half of the
        // condition is not evaluated otherwise. With occurrence 1 the first matching table is
        // passed over (1 > 0) and the second is taken (0 > 0 is false).
        if (cellText(0, 0) != firstHeader || occurrence-- > 0)
            continue;
        QList<QStringList> rows;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c)
                cells << cellText(r, c);
            rows << cells;
        }
        return rows;
    }
    // No such table gives an empty list, so callers check the size before they index into it.
    return {};
}

QString plainText(ReportLayout layout, const ReportInput& input)
{
    return ReportWriter::build(layout, input)->toPlainText();
}

std::optional<QString> pdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A program that cannot be started, takes longer than 30 seconds or ends with an error gives
    // no value, which keeps a failed run apart from a PDF without text.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

void TestReports::layoutNames()
{
    const QStringList names{"pu_oh_ch", "pu_oh_en", "pu_nco_ch", "pu_nco_en", "oh_ch",     "oh_en",
                            "nco_ch",   "nco_en",   "mix_ch",    "mix_en",    "mix_ch_vm", "mix_en_vm"};
    // Each name has to survive the way to a layout and back, and kind plus language has to lead to
    // the same layout again. The language is looked for anywhere in the name, since in mix_ch_vm
    // it does not stand at the end.
    for (const QString& name : names) {
        const std::optional<ReportLayout> layout = reportLayoutFromName(name);
        QVERIFY2(layout, qPrintable(name));
        QCOMPARE(reportLayoutName(*layout), name);
        QCOMPARE(isChineseLayout(*layout), name.contains(QStringLiteral("_ch")));
        QCOMPARE(reportLayoutFor(reportKind(*layout), isChineseLayout(*layout)), *layout);
    }
    // A name without its language part and a name in capitals are both refused: the match is
    // exact.
    QVERIFY(!reportLayoutFromName(u"pu_oh"));
    QVERIFY(!reportLayoutFromName(u"MIX_EN"));
}

void TestReports::everyLayout_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");

    // These texts come from the three rows of solidContentOh and hold for both languages. The 1122
    // must appear with its thousands separator, and INF comes from the row of zeros.
    const QStringList solidOh{"100.00%",         "50.00%",     "0.00%",   "100.0000", "3.0303%",
                              "561.0000",        "1,122.0000", "1.5152%", "INF",      "Acrylic polyol AP-45",
                              "OH Value (mg/g)", "OH(EW)"};
    QTest::newRow("pu_oh_en") << "pu_oh_en"
                              << (QStringList{"PU Equivalent Balancing Calculation", "PU Resin - OH calculation",
                                              "Description:", "Solid Content(RESC%)", "2024-05-03"}
                                  + solidOh)
                              << QStringList{"PU树脂", "NCO"};
    QTest::newRow("pu_oh_ch")
        << "pu_oh_ch"
        << (QStringList{"PU当量平衡计算", "PU树脂OH之计算", "原料品名", "固成份(RESC%)", "2024年05月03日"} + solidOh)
        << QStringList{"PU Resin", "Description:"};

    // Neither row of this fixture has an NCO of zero, which is why the English case can demand
    // that INF is absent.
    const QStringList solidNco{"HDI trimer HT-100", "100.00%",  "75.00%", "21.8000%", "192.6606",
                               "16.3500%",          "256.8807", "NCO %",  "NCO(EW)"};
    QTest::newRow("pu_nco_en") << "pu_nco_en"
                               << (QStringList{"PU Curing Agent - NCO calculation", "Solid Content(RESC%)"} + solidNco)
                               << QStringList{"OH Value", "INF"};
    QTest::newRow("pu_nco_ch") << "pu_nco_ch" << (QStringList{"PU固化剂NCO之计算", "固成份(RESC%)"} + solidNco)
                               << QStringList{"PU Curing Agent"};

    // INF belongs to Butyl acetate, the component without OH. The mixture still has an equivalent
    // weight of its own, 420.7501.
    const QStringList mixOh{"Base coat BC-2", "Polyol A", "Polyol B", "Butyl acetate", "12.5000", "280.5000",
                            "52.5000",        "133.3333", "4.0404%",  "420.7501",      "INF"};
    QTest::newRow("oh_en") << "oh_en"
                           << (QStringList{"Resin (Raw material) mixture - OH calculation",
                                           "Product name:", "Description", "Quantity", "Total Mixing:"}
                               + mixOh)
                           << QStringList{"混合"};
    QTest::newRow("oh_ch") << "oh_ch"
                           << (QStringList{"混合原料OH之计算", "产品品名", "原料品名", "数量", "混合"} + mixOh)
                           << QStringList{"Total Mixing:", "Quantity"};

    const QStringList mixNco{
        "Hardener blend HB-3", "HDI trimer", "IPDI adduct", "40.0000", "17.5000%", "240.0000", "420.0000", "210.0000"};
    QTest::newRow("nco_en") << "nco_en"
                            << (QStringList{"PU Curing Agent mixture - NCO calculation", "Total Mixing:"} + mixNco)
                            << QStringList{"OH Value", "INF"};
    QTest::newRow("nco_ch") << "nco_ch" << (QStringList{"混合PU固化剂NCO之计算", "混合"} + mixNco)
                            << QStringList{"Total Mixing:"};

    const QStringList ratio{"Job 17",  "Polyol A", "HDI trimer", "149.7454",
                            "49.7454", "66.7800",  "840.0719",   "1.0000 * [(4200/56100)*66.7800]=10.0000 * X"};
    // The ratio is expected from both sides: x = 0.5 gives 1 : 0.5000, and its reciprocal gives
    // 2.0000 : 1. The same layout also prints original ratios, so the absence of that heading
    // shows that the input was recognised as a new one.
    QTest::newRow("mix_en") << "mix_en"
                            << (QStringList{
                                    "Ratio of PU paint to PU curing agent", "Weight Ratio - New ratio",
                                    "Suggested thinner", "PU paint: Clear coat CC-1", "PU curing agent: Hardener H-7",
                                    "Clear coat CC-1 : Hardener H-7 = 1 : 0.5000",
                                    "Clear coat CC-1 : Hardener H-7 = 2.0000 : 1", "Verdict:", "Equivalent balance"}
                                + ratio)
                            << QStringList{"Original ratio", "当量"};
    QTest::newRow("mix_ch") << "mix_ch"
                            << (QStringList{"PU涂料与PU固化剂之比例计算", "重量比 - 新比值", "建议增加稀释剂",
                                            "PU涂料：清漆 CC-1", "PU固化剂：固化剂 H-7",
                                            "清漆 CC-1 : 固化剂 H-7 = 1 : 0.5000", "验算结果", "当量验算合格",
                                            "存档名称"}
                                + ratio)
                            << QStringList{"Verdict:", "Equivalent balance"};

    // The working is compared character by character. The two blanks in "=1.6841 :  1" must
    // therefore reach the document as they are and not be collapsed into one.
    const QStringList volume{"1*[(4200/56100)*79.3159]=10 * X",
                             "26.0782",
                             "126.0782",
                             "707.2983",
                             "=1 : 0.5938",
                             "=1.6841 :  1",
                             "=[(100 / 1.2)+(26.0782/0.9)]:{[(100+26.0782)*0.5938]/1}",
                             "=112.3091 : 74.8652",
                             "=1.5002 : 1",
                             "Polyol A",
                             "561.0000",
                             "420.0000"};
    QTest::newRow("mix_en_vm") << "mix_en_vm"
                               << (QStringList{"New Volume Ratio", "Weight Ratio", "Volume Ratio",
                                               "Clear coat CC-1 : Hardener H-7", "Accuracy verified."}
                                   + volume)
                               << QStringList{"Original Volume Ratio", "验算"};
    QTest::newRow("mix_ch_vm") << "mix_ch_vm"
                               << (QStringList{"新体积比", "清漆 CC-1 : 固化剂 H-7之重量比",
                                               "清漆 CC-1 : 固化剂 H-7之体积比", "验算合格"}
                                   + volume)
                               << QStringList{"Accuracy verified.", "Volume Ratio"};
}

void TestReports::everyLayout()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    const ReportLayout chosen = *reportLayoutFromName(layout);
    const QString text = plainText(chosen, ReportFixtures::forLayout(chosen));
    for (const QString& expected : shown)
        QVERIFY2(text.contains(expected), qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(expected, text)));
    // The absent texts are mostly words of the other language or columns of the other side, so a
    // heading taken from the wrong set is caught even when all expected texts are there.
    for (const QString& unexpected : absent)
        QVERIFY2(!text.contains(unexpected), qPrintable(QStringLiteral("unexpected \"%1\"").arg(unexpected)));
}

void TestReports::solidContentCells_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<SolidContentRow>("row");
    QTest::addColumn<QStringList>("cells");

    // With initsw alone the row counts as untouched: the solid content is printed, the figures
    // stay blank, and only the percent sign of the column remains.
    SolidContentRow fresh;
    fresh.sc = fig("100");
    fresh.initsw = true;
    QTest::newRow("untouched OH row shows blanks and a lone %")
        << "pu_oh_en" << fresh << QStringList{"100.00%", "", "%", ""};
    QTest::newRow("untouched NCO row shows a lone %") << "pu_nco_en" << fresh << QStringList{"100.00%", "%", ""};

    // With infsw set as well, the zeros are printed and the equivalent weight reads INF, so initsw
    // alone does not decide whether a row is blank.
    SolidContentRow zeroPercent;
    zeroPercent.initsw = true;
    zeroPercent.infsw = true;
    QTest::newRow("0 % row keeps its zeros and INF")
        << "pu_oh_ch" << zeroPercent << QStringList{"0.00%", "0.0000", "0.0000%", "INF"};

    SolidContentRow inf;
    inf.sc = fig("60");
    inf.infsw = true;
    QTest::newRow("ticked INF row") << "pu_nco_ch" << inf << QStringList{"60.00%", "0.0000%", "INF"};

    // The figures belong together: 56100 / 0.4 = 140250. The solid content is shown with two
    // decimals, the others with four, and the weight with a thousands separator.
    SolidContentRow wide;
    wide.sc = fig("12.5");
    wide.ohvalue = fig("0.4");
    wide.oh = fig("0.0121");
    wide.ohew = fig("140250");
    QTest::newRow("calculated row in the grid's masks")
        << "pu_oh_en" << wide << QStringList{"12.50%", "0.4000", "0.0121%", "140,250.0000"};

    // 4200 / 0.0001 = 42000000 has eight digits before the point, while the mask has room for
    // seven. The cell must then show the mask filled with asterisks and not a shortened number.
    SolidContentRow tooWide;
    tooWide.sc = fig("1");
    tooWide.nco = fig("0.0001");
    tooWide.ncoew = fig("42000000");
    QTest::newRow("NCO(EW) wider than its mask shows asterisks")
        << "pu_nco_en" << tooWide << QStringList{"1.00%", "0.0001%", "*,***,***.****"};
}

void TestReports::solidContentCells()
{
    QFETCH(QString, layout);
    QFETCH(SolidContentRow, row);
    QFETCH(QStringList, cells);
    // The input has neither name nor date, so building a report must cope with both being unset.
    ReportInput input;
    input.solidRows = {row};
    const ReportLayout chosen = *reportLayoutFromName(layout);
    const auto document = ReportWriter::build(chosen, input);
    const QString header
        = isChineseLayout(chosen) ? QStringLiteral("固成份(RESC%)") : QStringLiteral("Solid Content(RESC%)");
    const QList<QStringList> table = tableCells(*document, header);
    // One header row and one data row. The check on the size also protects the index after it,
    // because a failed QCOMPARE leaves the test function.
    QCOMPARE(table.size(), 2);
    QCOMPARE(table[1], cells);
}

void TestReports::mixtureEquivalentWeightAsShown_data()
{
    QTest::addColumn<QString>("layout");
    // Only the last cell of the total row depends on this column. The fixtures' total figures stay
    // in the input in all six cases.
    QTest::addColumn<TotalCell::Kind>("kind"); // how the screen showed the total
    QTest::addColumn<QString>("shown");

    QTest::newRow("OH number") << "oh_en" << TotalCell::Kind::Number << "420.7501";
    QTest::newRow("OH blank") << "oh_en" << TotalCell::Kind::Blank << "";
    QTest::newRow("OH INF") << "oh_ch" << TotalCell::Kind::Inf << "INF";
    QTest::newRow("NCO number") << "nco_en" << TotalCell::Kind::Number << "240.0000";
    QTest::newRow("NCO blank") << "nco_ch" << TotalCell::Kind::Blank << "";
    QTest::newRow("NCO INF") << "nco_en" << TotalCell::Kind::Inf << "INF";
}

void TestReports::mixtureEquivalentWeightAsShown()
{
    QFETCH(QString, layout);
    QFETCH(TotalCell::Kind, kind);
    QFETCH(QString, shown);
    const ReportLayout chosen = *reportLayoutFromName(layout);
    ReportInput input = ReportFixtures::forLayout(chosen);
    // Replaces the Number set by the fixture. The figure in totals is left as it is, so a blank or
    // INF in the report can only come from this field.
    input.values.equivalentWeightShown = kind;
    const auto document = ReportWriter::build(chosen, input);
    const QList<QStringList> table
        = tableCells(*document, isChineseLayout(chosen) ? QStringLiteral("原料品名") : QStringLiteral("Description"));
    QVERIFY(!table.isEmpty());
    // The two extra rows are the header and the total: three components make five rows in the OH
    // fixture, two make four in the NCO fixture.
    QCOMPARE(table.size(), static_cast<int>(input.componentRows.size()) + 2);
    QCOMPARE(table.last().first(), isChineseLayout(chosen) ? QStringLiteral("混合") : QStringLiteral("Total Mixing:"));
    QCOMPARE(table.last().last(), shown);
}

void TestReports::ratioSideTotals_data()
{
    QTest::addColumn<TotalCell::Kind>("paintWeight");
    QTest::addColumn<TotalCell::Kind>("curingAgentWeight");
    QTest::addColumn<bool>("zeroResinTotal");
    QTest::addColumn<QStringList>("paintTotal");
    QTest::addColumn<QStringList>("agentTotal");

    using Kind = TotalCell::Kind;
    QTest::newRow("both totals numbers") << Kind::Number << Kind::Number << false
                                         << QStringList{"Total Mixing:", "100.0000", "100.0000", "3.0303%", "561.0000"}
                                         << QStringList{"Total Mixing:", "50.0000", "10.0000%", "420.0000"};
    // Blank empties the OH value, OH and equivalent weight of the paint side but not its quantity,
    // and leaves the curing agent's side untouched.
    QTest::newRow("missing resin totals are blank, quantity stays")
        << Kind::Blank << Kind::Number << false << QStringList{"Total Mixing:", "100.0000", "", "", ""}
        << QStringList{"Total Mixing:", "50.0000", "10.0000%", "420.0000"};
    // Inf replaces the equivalent weight alone; the NCO content beside it is still printed as a
    // number.
    QTest::newRow("curing agent EW shown as INF")
        << Kind::Number << Kind::Inf << false
        << QStringList{"Total Mixing:", "100.0000", "100.0000", "3.0303%", "561.0000"}
        << QStringList{"Total Mixing:", "50.0000", "10.0000%", "INF"};
    // The paint side is marked as a number here, yet its OH value is zero. The zeros are printed
    // as they are, but the equivalent weight has to turn into INF.
    QTest::newRow("zero resin OH value gives INF, not a zero weight")
        << Kind::Number << Kind::Blank << true << QStringList{"Total Mixing:", "100.0000", "0.0000", "0.0000%", "INF"}
        << QStringList{"Total Mixing:", "50.0000", "", ""};
}

void TestReports::ratioSideTotals()
{
    QFETCH(TotalCell::Kind, paintWeight);
    QFETCH(TotalCell::Kind, curingAgentWeight);
    QFETCH(bool, zeroResinTotal);
    QFETCH(QStringList, paintTotal);
    QFETCH(QStringList, agentTotal);
    ReportInput input = ReportFixtures::originalRatio(false);
    input.values.paintWeightShown = paintWeight;
    input.values.curingAgentWeightShown = curingAgentWeight;
    // Totals are repeated on the rows, so they are cleared on each paint row. The total quantity
    // is kept, which is why 100.0000 is still expected in that case.
    if (zeroResinTotal)
        for (PrintRow& row : input.printRows)
            if (row.mode == 1)
                row.tohvalue = row.toh = row.tohew = Figure();
    const auto document = ReportWriter::build(ReportLayout::MixEn, input);
    // Both sides' tables begin with the same header, so they are told apart by their order in the
    // report: paint first, curing agent second.
    const QList<QStringList> paint = tableCells(*document, QStringLiteral("Description"), 0);
    const QList<QStringList> agent = tableCells(*document, QStringLiteral("Description"), 1);
    QCOMPARE(paint.size(), 3);
    QCOMPARE(paint.last(), paintTotal);
    QCOMPARE(agent.size(), 3);
    // Skips the description and quantity columns. The two left over prove that the second table
    // really is the curing agent's.
    QCOMPARE(agent[0].mid(2), (QStringList{"NCO %", "NCO(EW)"}));
    QCOMPARE(agent.last(), agentTotal);
}

void TestReports::ratioWithoutFactorIsNotComputable()
{
    ReportInput input = ReportFixtures::originalRatio(false);
    input.printRows.pop_back(); // no curing agent: TNCO and x are 0
    // The fixture's figures are fixed and do not follow the removed row, so x and the two formula
    // texts are set by hand to what belongs to a ratio without a curing agent.
    for (PrintRow& row : input.printRows) {
        row.x = Figure();
        row.p1 = QStringLiteral("1.0000 * [(4200/56100)*100.0000]=               * X");
        row.p2 = QStringLiteral("Clear coat CC-1 : ");
    }
    const QString text = plainText(ReportLayout::MixEn, input);
    QVERIFY(text.contains(QStringLiteral("Original ratio")));
    QVERIFY(text.contains(QStringLiteral("not computable")));
    QVERIFY(text.contains(QStringLiteral("No components.")));
    // An x of zero must not be printed as if it were a ratio. The empty side gets a sentence in
    // place of its table, and without a verdict in the input its heading is left out too.
    QVERIFY(!text.contains(QStringLiteral("1 : 0.0000")));
    QVERIFY(!text.contains(QStringLiteral("Verdict:")));
}

void TestReports::ratioVerdictColourIsTheCheck_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("text");

    QTest::newRow("weight ratio balanced") << "mix_en" << true << "Equivalent balance";
    // Text and result contradict each other on purpose: a colour chosen by reading the words would
    // come out as passed here.
    QTest::newRow("a failed check whatever its text says") << "mix_en" << false << "Equivalent balance";
    QTest::newRow("volume ratio not reached, in Chinese") << "mix_ch_vm" << false << "验算不合格";
    QTest::newRow("a passed check with a text of its own") << "mix_en_vm" << true << "Checked by hand";
}

// The verdict is printed as given and coloured by the check's result, not by its wording.
void TestReports::ratioVerdictColourIsTheCheck()
{
    QFETCH(QString, layout);
    QFETCH(bool, passed);
    QFETCH(QString, text);
    const ReportLayout chosen = *reportLayoutFromName(layout);
    ReportInput input = ReportFixtures::forLayout(chosen);
    input.values.verdict = Verdict{passed, text};
    const auto document = ReportWriter::build(chosen, input);
    // The verdict closes the report.
    const QTextCursor found = document->find(text, document->characterCount(), QTextDocument::FindBackward);
    QVERIFY2(!found.isNull(), qPrintable(text));
    // The cursor stands at the end of the match and charFormat describes the character before it,
    // so this is the colour of the verdict's last character. name() gives lower-case hex digits,
    // and the expected green and red are written the same way.
    QCOMPARE(found.charFormat().foreground().color().name(), passed ? "#1d6b2f" : "#a11d1d");
}

void TestReports::namesAreShownAsTyped()
{
    // Names are free text and may look like markup. If they reached the document as HTML, the tags
    // would be taken as formatting and vanish from the plain text, so the brackets and the
    // ampersand have to come through unchanged.
    ReportInput input = ReportFixtures::mixtureOh();
    input.proname = QStringLiteral("<b>Resin & Co</b>");
    input.componentRows[0].desc = QStringLiteral("50% <i>solids</i>");
    const auto document = ReportWriter::build(ReportLayout::OhEn, input);
    QVERIFY(document->toPlainText().contains(QStringLiteral("<b>Resin & Co</b>")));
    QVERIFY(document->toPlainText().contains(QStringLiteral("50% <i>solids</i>")));
}

void TestReports::pdfKeepsTheText_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("shown");
    // The texts are a sample of what everyLayout finds in the document. Here they must also
    // survive printing, which for the Chinese case means that the characters in the PDF can still
    // be read back as text.
    QTest::newRow("English weight ratio") << "mix_en"
                                          << QStringList{"PU Equivalent Balancing Calculation",
                                                         "Weight Ratio - New ratio",
                                                         "Suggested thinner",
                                                         "49.7454",
                                                         "Equivalent balance",
                                                         "2024-05-03"};
    QTest::newRow("Chinese volume ratio")
        << "mix_ch_vm" << QStringList{"PU当量平衡计算",     "PU涂料与PU固化剂之比例计算", "新体积比", "清漆 CC-1",
                                      "固化剂 H-7之体积比", "=112.3091 : 74.8652",        "验算合格", "2024年05月03日"};
}

void TestReports::pdfKeepsTheText()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, shown);
    const ReportLayout chosen = *reportLayoutFromName(layout);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(layout + QStringLiteral(".pdf"));
    const auto document = ReportWriter::build(chosen, ReportFixtures::forLayout(chosen));
    QCOMPARE(ReportPdf::save(*document, path), ReportPdf::Result::Saved);
    const std::optional<QString> text = pdfText(path);
    // Has to come before the loop, which dereferences the text.
    QVERIFY2(text, "pdftotext failed");
    for (const QString& expected : shown)
        QVERIFY2(text->contains(expected), qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(expected, *text)));
}

void TestReports::pdfIntoMissingFolderIsRefused()
{
    // The temporary folder is new and empty, so the path below it cannot exist. Saving must report
    // that it cannot open the file.
    QTemporaryDir dir;
    const auto document = ReportWriter::build(ReportLayout::PuOhEn, ReportFixtures::solidContentOh());
    QCOMPARE(ReportPdf::save(*document, dir.filePath(QStringLiteral("no/such/folder/r.pdf"))),
             ReportPdf::Result::CannotOpen);
}

namespace {
// Types `path` over the file name the save dialog suggests and presses Enter, as a person does.
void typePdfPath(QDialog& dialog, const QString& path)
{
    // This is the object name of the line edit in Qt's own file dialog; a dialog of the platform
    // would have no such child. A failing QVERIFY leaves only this helper: the test is marked as
    // failed, but its caller runs on.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setFocus();
    // Selecting the suggested name makes the first key replace it. Without this the path would be
    // typed into or after the suggestion.
    name->selectAll();
    QTest::keyClicks(name, path);
    QTest::keyClick(name, Qt::Key_Return);
}

// HOME set to a folder of its own for as long as it lives, so that the documents folder is known.
class OwnHome
{
public:
    // The old values are read in the initialiser list, before the body changes the environment.
    OwnHome() : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        // On Linux, Qt looks in the configuration folder for a file that names the user's
        // documents folder. With the variable gone it looks below the new HOME, finds none and
        // falls back to Documents there.
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~OwnHome()
    {
        qputenv("HOME", m_home);
        // A variable that was unset or empty before is left unset.
        if (!m_config.isEmpty())
            qputenv("XDG_CONFIG_HOME", m_config);
    }
    // A second copy would put the environment back a second time, possibly after others had
    // changed it.
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    // Destroyed after the destructor's body has run, so HOME points to its old place again before
    // the folder is deleted.
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
};
} // namespace

void TestReports::previewShowsAndSavesPdf()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    // Shared by the two callbacks below: the notice of a successful save changes it and the path
    // dialog starts from it. It is declared before the preview, as is the prompter, so both
    // outlive the callbacks that use them.
    QString lastFolder;
    ReportPreview preview(ReportWriter::build(ReportLayout::NcoCh, ReportFixtures::mixtureNco()),
                          PdfSavePrompts::pathAsker(prompter, lastFolder, QStringLiteral("blend.pdf")),
                          PdfSavePrompts::saveNotice(prompter, lastFolder), nullptr);
    QCOMPARE(preview.dialog().windowTitle(), QStringLiteral("混合PU固化剂NCO之计算"));

    preview.dialog().show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview.dialog()));
    auto* pages = preview.dialog().findChild<QPrintPreviewWidget*>();
    QVERIFY(pages);
    // The pages are drawn only after the window is shown, so the count is polled until it is right
    // or the time runs out.
    QTRY_COMPARE(pages->pageCount(), 1);

    auto* save = preview.dialog().findChild<QAction*>(QStringLiteral("savePdf"));
    QVERIFY(save);
    // Both answers, the path and the OK to the message that follows, are queued before the action
    // is triggered, since trigger returns only when the dialogs are done.
    const auto saveAs = [&](const QString& path) {
        prompter.onNextDialog([path](QDialog& dialog) { typePdfPath(dialog, path); });
        prompter.answerNext(Prompter::Answer::Ok);
        save->trigger();
    };

    // Typed without an ending: the file and the message must both have .pdf added.
    saveAs(dir.filePath(QStringLiteral("blend")));
    QCOMPARE(prompter.shown().size(), size_t(2));
    QCOMPARE(prompter.shown()[0].kind, QStringLiteral("savePdfPath"));
    QCOMPARE(prompter.shown()[1].text, ReportPreview::savedText(dir.filePath(QStringLiteral("blend.pdf"))));
    const std::optional<QString> text = pdfText(dir.filePath(QStringLiteral("blend.pdf")));
    QVERIFY(text);
    QVERIFY(text->contains(QStringLiteral("Hardener blend HB-3")));

    // Empties the record of shown dialogs, so that the checks below concern the next save alone.
    prompter.clear();
    const QString missing = dir.filePath(QStringLiteral("missing/blend.pdf"));
    saveAs(missing);
    QCOMPARE(prompter.texts().last(), ReportPreview::failureText(ReportPdf::Result::CannotOpen, missing));
    QCOMPARE(lastFolder, dir.path()); // a failed save leaves the folder of the last saved one

    prompter.clear();
    prompter.onNextDialog([](QDialog& dialog) { dialog.reject(); });
    save->trigger();
    QCOMPARE(prompter.shown().size(), size_t(1)); // cancelled: no save, no message
    QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join(u'\n')));
    preview.dialog().close();
}

void TestReports::pdfGoesToDocumentsThenTheLastFolder()
{
    // Comes first, because the documents folder and the home folder are looked up through the
    // environment during the whole test.
    const OwnHome home;
    const QString documents = home.path(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(documents));
    // Checks the ground the test stands on: if Qt named another folder here, the expectations
    // below would mean nothing and files would land outside the temporary home.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
    const QString other = home.path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(other));

    ScriptedPrompter prompter;
    QString lastFolder;
    ReportPreview preview(ReportWriter::build(ReportLayout::PuOhEn, ReportFixtures::solidContentOh()),
                          PdfSavePrompts::pathAsker(prompter, lastFolder, QStringLiteral("Acrylic polyol AP-45.pdf")),
                          PdfSavePrompts::saveNotice(prompter, lastFolder), nullptr);
    auto* save = preview.dialog().findChild<QAction*>(QStringLiteral("savePdf"));
    QVERIFY(save);
    // The dialog's folder and file name when it opens, then what the script does with it.
    QString openedIn;
    QString suggested;
    const auto saveWith = [&](std::function<void(QDialog&)> act) {
        // The script notes folder and name before it acts, since both are gone once the dialog
        // closes. The act is captured by copy, while the notes go by reference to variables that
        // live until the test ends.
        prompter.onNextDialog([&, act](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            QVERIFY(files);
            openedIn = files->directory().absolutePath();
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            suggested = name->text();
            act(dialog);
        });
        save->trigger();
    };

    // The suggestion taken as it is, with Enter.
    prompter.answerNext(Prompter::Answer::Ok);
    saveWith([](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(openedIn, documents);
    QCOMPARE(suggested, QStringLiteral("Acrylic polyol AP-45.pdf"));
    const QString first = documents + QStringLiteral("/Acrylic polyol AP-45.pdf");
    QVERIFY(QFileInfo::exists(first));
    QCOMPARE(prompter.texts().last(), ReportPreview::savedText(first));

    // Saved elsewhere: the next save opens there.
    prompter.answerNext(Prompter::Answer::Ok);
    saveWith([&](QDialog& dialog) { typePdfPath(dialog, other + QStringLiteral("/second")); });
    QVERIFY(QFileInfo::exists(other + QStringLiteral("/second.pdf")));
    // No message is queued this time, as a cancelled dialog leads to none. The dialog is opened
    // just to see where it starts: in the folder of the second save, but still with the name
    // suggested at first and not "second".
    saveWith([](QDialog& dialog) { dialog.reject(); });
    QCOMPARE(openedIn, other);
    QCOMPARE(suggested, QStringLiteral("Acrylic polyol AP-45.pdf"));

    // A remembered folder that has gone, and no documents folder: the home folder.
    QVERIFY(QDir(other).removeRecursively());
    // Qt names a documents folder whether it exists or not, so startFolder has to check for
    // itself. With the remembered folder and this one both gone, the home folder is what remains.
    QVERIFY(QDir(documents).removeRecursively());
    QCOMPARE(PdfSavePrompts::startFolder(lastFolder), QDir::homePath());
    QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join(u'\n')));
}

void TestReports::reportScreenSuggestsTheName_data()
{
    QTest::addColumn<QString>("proname");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("suggested");
    // The rows go down the order of choice: the description without its trailing blanks, then the
    // window's caption, then the report's title.
    QTest::newRow("description") << "Acrylic polyol AP-45   "
                                 << "PU OH"
                                 << "Acrylic polyol AP-45.pdf";
    QTest::newRow("Chinese description") << "丙烯酸多元醇"
                                         << "PU OH"
                                         << "丙烯酸多元醇.pdf";
    QTest::newRow("blank: the caption") << "   "
                                        << "PU Resin OH"
                                        << "PU Resin OH.pdf";
    // Each character unfit for a file name becomes an underscore, while blanks inside the name
    // stay: the slash, colon, asterisk and question mark give four of them.
    QTest::newRow("unfit characters") << "A/B: 50*50?"
                                      << "PU OH"
                                      << "A_B_ 50_50_.pdf";
    // If nothing usable is left, the description counts as blank and the caption is taken.
    // Otherwise the name could lead out of the chosen folder.
    QTest::newRow("nothing but unfit") << "../.."
                                       << "PU OH"
                                       << "PU OH.pdf";
    QTest::newRow("no caption either") << ""
                                       << ""
                                       << "PU Curing Agent - NCO calculation.pdf";
}

void TestReports::reportScreenSuggestsTheName()
{
    QFETCH(QString, proname);
    QFETCH(QString, caption);
    QFETCH(QString, suggested);
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    // A folder that exists on any machine, so the dialog does not depend on the user's documents
    // folder.
    state.pdfFolder = QDir::tempPath();
    ReportInput input = ReportFixtures::solidContentNco();
    input.proname = proname;
    QWidget screen;
    screen.setWindowTitle(caption);
    QString shown;
    // The scripts are nested because the dialogs are: the file dialog opens from within the
    // preview. Its script is queued while the preview is up, just before the action that opens it.
    prompter.onNextDialog([&](QDialog& preview) {
        QCOMPARE(preview.objectName(), QStringLiteral("reportPreview"));
        prompter.onNextDialog([&](QDialog& dialog) {
            shown = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            dialog.reject();
        });
        preview.findChild<QAction*>(QStringLiteral("savePdf"))->trigger();
    });
    // Opens the preview, runs both scripts and returns after they are done, so the suggested name
    // is known on the next line. The caption reaches the report through the screen widget.
    ReportScreen::preview(state, ReportKind::SolidContentNco, input, &screen);
    QCOMPARE(shown, suggested);
    // Without this a dialog that never opened could go unnoticed, as checks inside a script that
    // does not run cannot fail.
    QVERIFY(prompter.allUsed());
    QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join(u'\n')));
}

void TestReports::previewSpeaksChinese()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/pu_reports_ui_zh_CN.qm")));
    // Installed before the preview is built, because the action's text is looked up then. It is
    // removed again right after, so the check below reads a text the preview kept from its
    // construction.
    QCoreApplication::installTranslator(&translator);
    ScriptedPrompter prompter;
    ReportPreview preview(ReportWriter::build(ReportLayout::PuOhCh, ReportFixtures::solidContentOh()), {}, {}, nullptr);
    QCoreApplication::removeTranslator(&translator);
    auto* save = preview.dialog().findChild<QAction*>(QStringLiteral("savePdf"));
    QVERIFY(save);
    QCOMPARE(save->text(), QStringLiteral("另存为PDF..."));
}

// The test class is declared in this source file, so its meta-object code has to be included after
// it. Qt Test finds the slots through that code.
PU_TEST_GUI_MAIN(TestReports)
#include "tst_reports.moc"
