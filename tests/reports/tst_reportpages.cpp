// The report page: a report is laid out once when it is built, and its pages are the pages
// the text engine made of the same document when it laid a copy out for the printer itself
// (its unpaginated print): the same count, breaks, text and look, in both languages.
#include "ReportFixtures.h"
#include "TestMain.h"

#include "reports/ReportPage.h"
#include "reports/ReportPdf.h"
#include "reports/ReportWriter.h"
#include "reports/ui/ReportPreview.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace pu::reports;

namespace {

// The PDF of an unpaginated copy of the document, printed as the text engine prints one: laid
// out again for the printer, on a page without margins of its own.
void printUnpaginated(const QTextDocument& document, const QString& path)
{
    const std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setPageSize(QSizeF());
    QPdfWriter writer(path);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    copy->print(&writer);
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("%1 failed").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, as laid out on it.
QStringList pageTexts(const QString& pdf)
{
    QStringList pages
        = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Page `page` of the PDF rasterised in grey at 50 dots per inch.
QImage pageImage(const QString& pdf, int page, const QTemporaryDir& dir)
{
    const QString prefix = dir.filePath(QStringLiteral("page%1-%2").arg(page).arg(QFileInfo(pdf).baseName()));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("50"),
         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// The share of pixels whose grey differs by more than a little.
double differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    qsizetype differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 16;
    return double(differ) / double(a.width() * a.height());
}

} // namespace

class TestReportPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesAsTheEngineMadeThem_data();
    void pagesAsTheEngineMadeThem();
    void printingDrawsTheOneLayout();
    void previewShowsThePages();
    void anotherPaperIsLaidOutForIt();
};

void TestReportPages::pagesAsTheEngineMadeThem_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("components");
    QTest::newRow("English, 300 + 300 components") << "mix_en" << 300;
    QTest::newRow("Chinese, 300 + 300 components") << "mix_ch" << 300;
    QTest::newRow("Chinese, one page") << "mix_ch" << 1;
}

void TestReportPages::pagesAsTheEngineMadeThem()
{
    QFETCH(QString, layout);
    QFETCH(int, components);
    const ReportLayout chosen = *reportLayoutFromName(layout);
    const auto document
        = ReportWriter::build(chosen, ReportFixtures::largeNewRatio(components, isChineseLayout(chosen)));
    QTemporaryDir dir;
    const QString before = dir.filePath(QStringLiteral("before.pdf"));
    const QString after = dir.filePath(QStringLiteral("after.pdf"));
    printUnpaginated(*document, before);
    QCOMPARE(ReportPdf::save(*document, after), ReportPdf::Result::Saved);

    const QStringList pages = pageTexts(after);
    QCOMPARE(pages.size(), document->pageCount());
    QCOMPARE(pages, pageTexts(before)); // the same rows on each page, each page with its number
    QVERIFY(pages.last().contains(QStringLiteral("%1").arg(pages.size())));
    for (const int page : {1, int(pages.size())}) {
        const double share = differing(pageImage(before, page, dir), pageImage(after, page, dir));
        QVERIFY2(share < 0.001, qPrintable(QStringLiteral("page %1: %2 of the pixels differ").arg(page).arg(share)));
    }
}

void TestReportPages::printingDrawsTheOneLayout()
{
    const auto document = ReportWriter::build(ReportLayout::MixEn, ReportFixtures::largeNewRatio(60, false));
    const int pages = document->pageCount();
    QVERIFY(pages > 1);
    QSignalSpy laidOut(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged);
    QSignalSpy updated(document->documentLayout(), &QAbstractTextDocumentLayout::update);
    QTemporaryDir dir;
    QCOMPARE(ReportPdf::save(*document, dir.filePath(QStringLiteral("one.pdf"))), ReportPdf::Result::Saved);
    QCOMPARE(ReportPdf::save(*document, dir.filePath(QStringLiteral("two.pdf"))), ReportPdf::Result::Saved);
    QCOMPARE(laidOut.size(), 0);
    QCOMPARE(updated.size(), 0);
    QCOMPARE(pageTexts(dir.filePath(QStringLiteral("two.pdf"))).size(), pages);
}

void TestReportPages::previewShowsThePages()
{
    auto document = ReportWriter::build(ReportLayout::MixCh, ReportFixtures::largeNewRatio(300, true));
    const int pages = document->pageCount();
    ui::ReportPreview preview(std::move(document), {}, {}, nullptr);
    preview.dialog().show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview.dialog()));
    auto* shown = preview.dialog().findChild<QPrintPreviewWidget*>();
    QVERIFY(shown);
    QTRY_COMPARE(shown->pageCount(), pages);
    preview.dialog().close();
}

void TestReportPages::anotherPaperIsLaidOutForIt()
{
    // A paper chosen in the preview's page setup: the report is laid out again for it, its
    // rows all printed, none cut off at the side.
    const auto document = ReportWriter::build(ReportLayout::MixEn, ReportFixtures::largeNewRatio(60, false));
    const int a4Pages = document->pageCount();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("landscape.pdf"));
    {
        QPdfWriter writer(path);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        ReportPage::print(*document, writer);
    }
    const QStringList pages = pageTexts(path);
    QVERIFY(pages.size() > a4Pages);
    QCOMPARE(pages.size(), document->pageCount());
    const QString all = pages.join(QString());
    QVERIFY(all.contains(QStringLiteral("Polyol A 060")));
    QVERIFY(all.contains(QStringLiteral("HDI trimer 060")));
    QVERIFY(all.contains(QStringLiteral("561.0000")));
}

PU_TEST_GUI_MAIN(TestReportPages)
#include "tst_reportpages.moc"
