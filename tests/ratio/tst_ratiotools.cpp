/*
 * Drives the mixing sheet and the ER window through the real dialogs and compares the figures they
 * show, copy and print with worked numbers. The dialog tests queue handlers with the prompter, one
 * nested in the other, and then call run.results, which sets the chain going from the result
 * screens. A handler has to be queued before the click or key that opens its dialog. Figures are
 * gathered in locals that the lambdas capture by reference and are compared after run.results
 * returns. The remaining tests build screens and boxes directly, without that chain, to compare
 * one with another or to read their tool tips.
 */
#include "RatioFixtures.h"
#include "ResultScreenDriver.h"
#include "TestMain.h"

#include "calc/ui/CalculatorGrid.h"
#include "calc/ui/EntryBoxGroup.h"
#include "ratio/ui/ErBox.h"
#include "ratio/ui/ErRangeScreen.h"
#include "ratio/ui/MixingSheetScreen.h"
#include "ratio/ui/ServerCalls.h"
#include "ratio/ui/VolumeRatioScreen.h"
#include "ratio/ui/WeightRatioScreen.h"

#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QScatterSeries>
#include <QTextDocument>

using namespace pu::core;
using namespace pu::ratio;
using namespace pu::ratio::ui;
using namespace ResultScreenDriver;
using namespace RatioFixtures;

namespace {

// What a grid copies, line by line.
QStringList copied(QWidget& window, const char* grid)
{
    // Skipping empty parts drops a blank line, such as one after a last line break. A row whose
    // first cell is empty still counts, since it begins with a tab: "\tBatch total\t224.6154\t\t"
    // stays.
    return child<pu::calc::ui::CalculatorGrid>(window, grid)->copyText().split(u'\n', Qt::SkipEmptyParts);
}

QString label(QWidget& window, const char* name) { return child<QLabel>(window, name)->text(); }

// The cells of one row of a grid.
QStringList cells(QWidget& window, const char* grid, int row)
{
    // Reads the model rather than the copied text, so a row number counts data rows only: row 0 is
    // the first one under the headings.
    const QAbstractItemModel* model = child<pu::calc::ui::CalculatorGrid>(window, grid)->model();
    QStringList out;
    for (int column = 0; column < model->columnCount(); ++column)
        out << model->index(row, column).data().toString();
    return out;
}

// Handed alike to the ER window and to both screens compared with it. The volume columns can agree
// only while all of them work from the same gravities.
const Gravities workedGravityFigures{f("1.2"), f("1"), f("0.9"), f("0.87")};

// The worked example with nothing but its ER replaced, so a screen built on it differs from the
// plain example through the ER alone.
HandOver atEr(const char* er)
{
    WorkspaceInput w = workedExample();
    w.er = f(er);
    return handOver(w);
}

} // namespace

// The mixing sheet and the ER window, opened from the result screens by their buttons.
class TestRatioTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mixingSheetByWeight();
    void mixingSheetByVolume();
    void erWindow();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void erWindowAsTheScreens_data();
    void erWindowAsTheScreens();
    void resultBoxesCopy();
    void toolTips_data();
    void toolTips();
};

// Weight Ratio -> a new ratio 2 -> Mixing sheet: the thinner goes into the paint; a batch
// typed over the 100 scales the sheet, a batch of 0 is refused and the sheet stays.
void TestRatioTools::mixingSheetByWeight()
{
    // A failed QCOMPARE or QVERIFY inside a lambda returns from that lambda only: its later steps
    // are skipped, while the code around it goes on.
    Run run;
    const HandOver h = handOver(workedExample());
    QStringList opening;
    QStringList scaled;
    QString printed;
    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        run.prompter.onNextDialog([&](QDialog& screen) {
            activate(screen);
            QCOMPARE(buttonKeyFaults(screen), QStringList());
            // The worked ratio is 1.3356 : 1 by weight. A new ratio of 2 is larger, so the paint
            // side has to grow and the thinner goes there.
            type(screen, "newer", "2");
            run.prompter.onNextDialog([&](QDialog& sheet) {
                activate(sheet);
                QCOMPARE(buttonKeyFaults(sheet), QStringList());
                QCOMPARE(sheet.windowTitle(), "Mixing sheet");
                QCOMPARE(label(sheet, "batchLabel"), "Batch (kg of paint)");
                QCOMPARE(text(sheet, "batch"), "100.0000");
                // 100 / 2 = 50.00 parts of curing agent to 100 of thinned paint. The batch does
                // not enter into it, so the label must read the same after the batch changes.
                QCOMPARE(label(sheet, "ratioLabel"), "100 : 50.00 by weight");
                opening = copied(sheet, "sheet");

                type(sheet, "batch", "250", Qt::Key_Return);
                QCOMPARE(label(sheet, "ratioLabel"), "100 : 50.00 by weight");
                scaled = copied(sheet, "sheet");

                // The answer is queued before the 0 is typed, because the refusal asks for it
                // while the Return key is still being handled.
                run.prompter.answerNext(Prompter::Answer::Ok);
                type(sheet, "batch", "0", Qt::Key_Return);
                QCOMPARE(text(sheet, "batch"), "250.0000");
                // Refusal restores the box to the last accepted batch and leaves the rows as they
                // were for 250.
                QCOMPARE(copied(sheet, "sheet"), scaled);

                // The cast is unchecked and relies on the mixingSheet button having opened this
                // dialog. The document is taken after the refused 0, so it must still print the
                // 250 kg batch.
                printed = static_cast<MixingSheetScreen&>(sheet).document()->toPlainText();
                run.prompter.onNextDialog(closePreview);
                click(sheet, "report");
                click(sheet, "Command2");
            });
            click(screen, "mixingSheet");
            run.prompter.onNextDialog(answer(nullptr, "Command2")); // Save Suggested thinner? Cancel
            click(screen, "Command2");
        });
        click(chooser, "next");
    });
    run.results(h);

    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    // Catches a dialog or message that was expected but never came; the check before it catches
    // one that came unexpected.
    QVERIFY(run.prompter.allUsed());
    // The thinner comes from the ratio at four decimals: 100 * (2 / 1.3356 - 1) = 49.7454, where
    // 74.87 * 2 - 100 would give 49.7400. The total is 149.7454 + 74.8700 = 224.6154. Shares count
    // within one side and leave the thinner's cell empty.
    QCOMPARE(opening,
             (QStringList{"Side\tComponent\tQuantity (kg)\tRunning total (kg)\tShare of the blend (%)",
                          "Paint\tPolyol A\t100.0000\t100.0000\t100.0000",
                          "Paint\tSuggested thinner (into the paint)\t49.7454\t149.7454\t",
                          "Paint\tPaint total\t149.7454\t\t", "Curing agent\tHDI trimer\t74.8700\t74.8700\t100.0000",
                          "Curing agent\tCuring agent total\t74.8700\t\t", "\tBatch total\t224.6154\t\t"}));
    // Skips the headings and takes the two paint rows. Both scale by 2.5: 250 * (2 / 1.3356 - 1) =
    // 124.3636, and the running total is 374.3636.
    QCOMPARE(scaled.mid(1, 2),
             (QStringList{"Paint\tPolyol A\t250.0000\t250.0000\t100.0000",
                          "Paint\tSuggested thinner (into the paint)\t124.3636\t374.3636\t"}));
    QVERIFY(run.prompter.texts().contains("The batch must be a number greater than 0."));
    for (const char* line : {"Mixing sheet", "100 : 50.00 by weight", "250.0000 kg of paint", "374.3636"})
        QVERIFY2(printed.contains(QString::fromUtf8(line)), line);
}

// Volume Ratio -> the gravities -> a new volume ratio 1 -> Mixing sheet of litres: the thinner
// goes into the curing agent, in Chinese.
void TestRatioTools::mixingSheetByVolume()
{
    Run run;
    // The language is set before the first screen opens, so the whole chain is built in Chinese.
    run.state->setLanguage(1);
    const HandOver h = handOver(workedExample());
    QStringList seen;
    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        chooseVolume(chooser);
        run.prompter.onNextDialog([&](QDialog& gravity) {
            activate(gravity);
            typeGravities(gravity, workedGravities);
            run.prompter.onNextDialog([&](QDialog& volume) {
                activate(volume);
                QCOMPARE(buttonKeyFaults(volume), QStringList());
                // The worked volume ratio is 1.1130 : 1. A new ratio of 1 is smaller, so the
                // curing agent side has to grow, the opposite of the weight test.
                type(volume, "New", "1");
                run.prompter.onNextDialog([&](QDialog& sheet) {
                    seen << sheet.windowTitle() << label(sheet, "batchLabel") << label(sheet, "ratioLabel")
                         << copied(sheet, "sheet");
                    click(sheet, "Command2");
                });
                click(volume, "mixingSheet");
                click(volume, "rs");
            });
            click(gravity, "Command1");
            click(gravity, "Command2");
        });
        click(chooser, "next");
        click(chooser, "Command2");
    });
    run.results(h);

    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    // The batch is in litres and the rows in kilograms. 100 litres of paint at 1.2 weigh 120 kg.
    // The curing agent takes 100 / 1.1130 = 89.8473 litres, at gravity 1 the same in kilograms.
    // The 10.1527 litres missing to 100 are thinner, at 0.87 8.8329 kg. The sum is 120 + 98.6802 =
    // 218.6802.
    QCOMPARE(seen,
             (QStringList{"配料单", "批量(涂料升数)", "体积比 100 : 100.00",
                          "类别\t原料\t用量(公斤)\t累计(公斤)\t占混合物比例(%)",
                          "PU涂料\tPolyol A\t120.0000\t120.0000\t100.0000", "PU涂料\tPU涂料合计\t120.0000\t\t",
                          "PU固化剂\tHDI trimer\t89.8473\t89.8473\t100.0000",
                          "PU固化剂\t建议增加稀释剂 (加入固化剂)\t8.8329\t98.6802\t",
                          "PU固化剂\tPU固化剂合计\t98.6802\t\t", "\t批量合计\t218.6802\t\t"}));
}

// The ER window opens on 0.90 to 1.20 by 0.05 with the workspace's ER marked; a window of
// too many points is refused and the last stays; a new end widens the table. With the
// gravities of the volume path it has the volume ratio too; the server is asked nothing.
void TestRatioTools::erWindow()
{
    Run run;
    const HandOver h = handOver(workedExample());
    QStringList first;
    QStringList headers;
    int rows = 0;
    int widened = 0;
    int marks = 0;
    bool chartPrinted = false;
    QStringList sentBefore;
    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        // The gravities first, on the volume path, and back.
        chooseVolume(chooser);
        run.prompter.onNextDialog([&](QDialog& gravity) {
            activate(gravity);
            typeGravities(gravity, workedGravities);
            run.prompter.onNextDialog([&](QDialog& volume) { click(volume, "rs"); });
            click(gravity, "Command1");
            click(gravity, "Command2");
        });
        click(chooser, "next");
        // Taken after the volume path, so calls made there do not count. The comparison at the end
        // covers the weight screen as well as the ER window opened from it.
        sentBefore = run.counter->ratioCalls;
        // Puts the chooser back on the weight path, so the second click on next opens the weight
        // screen. The gravities typed before carry over to the ER window.
        child<QRadioButton>(chooser, "Option1")->click();
        run.prompter.onNextDialog([&](QDialog& screen) {
            activate(screen);
            run.prompter.onNextDialog([&](QDialog& window) {
                activate(window);
                QCOMPARE(buttonKeyFaults(window), QStringList());
                auto& er = static_cast<ErRangeScreen&>(window);
                QCOMPARE(text(window, "erStart"), "0.9000");
                QCOMPARE(text(window, "erEnd"), "1.2000");
                QCOMPARE(text(window, "erStep"), "0.0500");
                rows = int(er.points().size());
                headers = copied(window, "erTable").mid(0, 1);
                // Row 2 is ER 1.00, as 0.90 + 2 * 0.05.
                first = cells(window, "erTable", 2);
                QChart* chart = er.chartView()->chart();
                QCOMPARE(chart->series().size(), 3); // weight, volume, the marks
                // The cast relies on the marks being the last series added; a series added after
                // them would break it.
                marks = int(static_cast<QScatterSeries*>(chart->series().back())->count());

                run.prompter.answerNext(Prompter::Answer::Ok);
                // From 0.90 to 1.20 by 0.0005 makes 601 points, over the limit of 400, so the step
                // goes back to 0.0500 and the points stay.
                type(window, "erStep", "0.0005", Qt::Key_Return);
                QCOMPARE(text(window, "erStep"), "0.0500");
                QCOMPARE(int(er.points().size()), rows);
                type(window, "erEnd", "1.5", Qt::Key_Return);
                widened = int(er.points().size());

                const auto document = er.document();
                const QImage image
                    = document->resource(QTextDocument::ImageResource, QUrl("chart.png")).value<QImage>();
                // The chart must be found in the document under its resource name, 1280 pixels
                // wide, and the text must hold the weight ratio at ER 1, which shows that the
                // table is printed too.
                chartPrinted = !image.isNull() && image.width() == 1280 && document->toPlainText().contains("1.3356");
                run.prompter.onNextDialog(closePreview);
                click(window, "report");
                click(window, "Command2");
            });
            click(screen, "erRange");
            click(screen, "Command2");
        });
        click(chooser, "next");
        click(chooser, "Command2");
    });
    run.results(h);

    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QVERIFY(run.prompter.allUsed());
    // Both ends count: 0.30 / 0.05 + 1 = 7 points, and with the end at 1.5, 0.60 / 0.05 + 1 = 13.
    QCOMPARE(rows, 7);
    QCOMPARE(headers, QStringList{"ER\tx\tWeight ratio (1/x : 1)\tCuring agent per 100 of paint\tVolume ratio (: 1)"});
    // The row follows from x = 0.7487: 1 / x = 1.3356, 100 * x = 74.87, and by volume 1.3356 / 1.2
    // * 1 = 1.1130.
    QCOMPARE(first, (QStringList{"1.0000", "0.7487", "1.3356", "74.8700", "1.1130"}));
    QCOMPARE(marks, 2); // ER 1 on both lines
    QCOMPARE(widened, 13);
    QVERIFY(chartPrinted);
    QVERIFY(run.prompter.texts().contains("At most 400 ER fit in the window: take a larger step or a narrower range."));
    QCOMPARE(run.counter->ratioCalls, sentBefore); // no pper for the window
}

// The row is (ER - 0.90) / 0.05, for example (1.05 - 0.90) / 0.05 = 3. The cases are the first
// row, one in the middle and the last; a change of the opening range or step moves them.
void TestRatioTools::erWindowAsTheScreens_data()
{
    QTest::addColumn<QString>("er");
    QTest::addColumn<int>("row"); // in the window 0.90 to 1.20 by 0.05
    QTest::newRow("0.90") << "0.9" << 0;
    QTest::newRow("1.05") << "1.05" << 3;
    QTest::newRow("1.20") << "1.2" << 6;
}

// A row of the ER window holds what the weight-ratio screen and the volume-ratio screen show
// when the workspace's ER is that row's.
void TestRatioTools::erWindowAsTheScreens()
{
    QFETCH(QString, er);
    QFETCH(int, row);
    Run run;
    const HandOver h = handOver(workedExample());
    // The window is built from the example's own ER, while the two screens get the ER under test.
    // Agreement therefore shows that the window works out a row for itself as the screens do.
    ErRangeScreen window(*run.state, h, workedGravityFigures, nullptr);
    const QStringList shown = cells(window, "erTable", row);

    const HandOver at = atEr(qPrintable(er));
    WeightRatioScreen weight(*run.state, at, workedGravityFigures, nullptr);
    ServerCalls calls(*run.state, *run.converter, &run.workspace);
    VolumeRatioScreen volume(*run.state, at, workedGravityFigures, calls, nullptr);
    // Columns 0, 2 and 4 are the ER, the weight ratio and the volume ratio. Texts are compared, so
    // the rounding to four decimals has to agree too.
    QCOMPARE(shown[0], f(qPrintable(er)).toText(4));
    QCOMPARE(shown[2], text(weight, "ev"));
    QCOMPARE(shown[4], text(volume, "original"));
}

// The result boxes are read-only but a click selects their figure for a copy.
void TestRatioTools::resultBoxesCopy()
{
    Run run;
    const HandOver h = handOver(workedExample());
    QStringList got;
    run.prompter.onNextDialog([&](QDialog& chooser) {
        activate(chooser);
        run.prompter.onNextDialog([&](QDialog& screen) {
            activate(screen);
            type(screen, "newer", "2");
            for (const char* box : {"ev", "nvalue"}) {
                auto* b = child<QLineEdit>(screen, box);
                QVERIFY(b->isReadOnly());
                // The click has to come before Ctrl+C: it selects the figure, and the copy takes
                // only what is selected.
                QTest::mouseClick(b, Qt::LeftButton);
                QTest::keyClick(b, Qt::Key_C, Qt::ControlModifier);
                got << QGuiApplication::clipboard()->text();
            }
            // Leaving with a new ratio typed brings up the question about saving the thinner, so
            // its answer is queued before the click.
            run.prompter.onNextDialog(answer(nullptr, "Command2"));
            click(screen, "Command2");
        });
        click(chooser, "next");
    });
    run.results(h);
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
    QCOMPARE(got, (QStringList{"1.3356", "49.7454"}));
}

// The beginnings stand in the order in which toolTips gathers its tips; the two lists are matched
// by index.
void TestRatioTools::toolTips_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("beginnings"); // ER, OH(EW), NCO(EW), INF
    QTest::newRow("English") << 0
                             << QStringList{"ER, the equivalent ratio", "OH(EW), the OH equivalent weight",
                                            "NCO(EW), the NCO equivalent weight", "INF: the material"};
    QTest::newRow("Chinese") << 1 << QStringList{"ER,当量比", "OH(EW),OH当量", "NCO(EW),NCO当量", "INF:该原料"};
}

void TestRatioTools::toolTips()
{
    QFETCH(int, language);
    QFETCH(QStringList, beginnings);
    Run run;
    run.state->setLanguage(language);
    // Declared before the boxes placed on it, so it is destroyed after them. A Qt parent deletes
    // the children it still has, and these live on the stack.
    QWidget page;
    ErBox er(*run.state, &page);
    using pu::calc::ProductKind;
    using pu::calc::ui::EntryBoxGroup;
    pu::calc::ui::EntryState state;
    EntryBoxGroup resin(run.prompter, ProductKind::resin(), {}, state, &page);
    EntryBoxGroup curingAgent(run.prompter, ProductKind::curingAgent(), {}, state, &page);
    const QStringList tips{er.toolTip(), resin.box(3)->toolTip(), curingAgent.box(2)->toolTip(),
                           resin.infBox()->toolTip()};
    for (int i = 0; i < tips.size(); ++i) {
        QVERIFY2(tips[i].startsWith(beginnings[i]), qPrintable(tips[i]));
        // Counts full stops, so an English tip with a decimal point or a dotted abbreviation would
        // fail as well as one with a second sentence.
        QCOMPARE(tips[i].count(language ? u'。' : u'.'), 1); // one sentence
    }
}

// The moc file is included at the end because a class with Q_OBJECT is defined in this .cpp and
// not in a header.
PU_TEST_GUI_MAIN(TestRatioTools)
#include "tst_ratiotools.moc"
