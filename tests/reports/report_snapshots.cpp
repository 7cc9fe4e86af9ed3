// Renders page 1 of sample reports to PNG images for the documentation:
//   report_snapshots <folder> [layout ...]
//   report_snapshots <folder> --large <name>
// Without layouts it writes report-en.png (mix_en) and report-zh.png (mix_ch_vm); with
// layouts it writes report-<layout>.png for each. Pages go through the program's own PDF
// output and are rasterised by pdftoppm (poppler-utils). With --large it writes the preview
// window of a new weight ratio's report of 300 + 300 components as <name>-en.png and
// <name>-zh.png, and prints each report's page count.
#include "ReportFixtures.h"

#include "reports/ReportPdf.h"
#include "reports/ReportWriter.h"
#include "reports/ui/ReportPreview.h"

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <utility>
#include <vector>

using namespace pu::reports;

namespace {

// Goes through a PDF named after the layout in the work folder, then has pdftoppm turn it into the
// image. False means that saving or converting failed.
bool render(ReportLayout layout, const QString& png, const QTemporaryDir& work)
{
    const QString pdf = work.filePath(reportLayoutName(layout) + QStringLiteral(".pdf"));
    const auto document = ReportWriter::build(layout, ReportFixtures::forLayout(layout));
    if (ReportPdf::save(*document, pdf) != ReportPdf::Result::Saved)
        return false;
    QString prefix = png;
    // Relies on a four-character ending: "report-en.png" becomes "report-en".
    prefix.chop(4); // pdftoppm adds ".png"
    QProcess pdftoppm;
    // With -singlefile no page number is put into the name, so the image lands exactly at png.
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                    QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                    prefix});
    // A missing pdftoppm also ends up here, since waiting for a process that did not start returns
    // false.
    return pdftoppm.waitForFinished(60000) && pdftoppm.exitStatus() == QProcess::NormalExit && pdftoppm.exitCode() == 0;
}

bool previewShot(ReportLayout layout, const QString& png, QTextStream& out)
{
    auto document = ReportWriter::build(layout, ReportFixtures::largeNewRatio(300, isChineseLayout(layout)));
    out << reportLayoutName(layout) << ": " << document->pageCount() << " pages\n";
    ui::ReportPreview preview(std::move(document), {}, {}, nullptr);
    preview.dialog().resize(1000, 1100);
    preview.dialog().show();
    if (!QTest::qWaitForWindowExposed(&preview.dialog()))
        return false;
    QTest::qWait(200);
    return preview.dialog().grab().save(png);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        err << "usage: report_snapshots <folder> [layout ...]\n";
        return 2;
    }
    const QDir folder(args.first());
    if (args.size() == 3 && args[1] == QStringLiteral("--large")) {
        QTextStream out(stdout);
        for (const ReportLayout layout : {ReportLayout::MixEn, ReportLayout::MixCh})
            if (!previewShot(
                    layout,
                    folder.filePath(
                        QStringLiteral("%1-%2.png")
                            .arg(args[2], isChineseLayout(layout) ? QStringLiteral("zh") : QStringLiteral("en"))),
                    out))
                return 1;
        return 0;
    }
    std::vector<std::pair<ReportLayout, QString>> jobs;
    if (args.size() == 1) {
        jobs = {{ReportLayout::MixEn, QStringLiteral("report-en.png")},
                {ReportLayout::MixChVm, QStringLiteral("report-zh.png")}};
    } else {
        for (const QString& name : args.mid(1)) {
            const std::optional<ReportLayout> layout = reportLayoutFromName(name);
            if (!layout) {
                err << "unknown layout: " << name << '\n';
                return 2;
            }
            jobs.emplace_back(*layout, QStringLiteral("report-%1.png").arg(name));
        }
    }
    QTemporaryDir work;
    if (!work.isValid() || !folder.exists()) {
        err << "cannot write into " << folder.path() << '\n';
        return 1;
    }
    for (const auto& [layout, file] : jobs) {
        if (!render(layout, folder.filePath(file), work)) {
            err << "failed: " << reportLayoutName(layout) << '\n';
            return 1;
        }
    }
    return 0;
}
