/*
 * Turns a layout and its input into a finished text document. The layout is split into a language,
 * which picks the texts, and a kind, which picks both the title and the report class that writes
 * the markup. Markup and title then go to document(), which is also open to callers with markup of
 * their own, so both routes share one font and page.
 */
#include "ReportWriter.h"

#include "MixtureReport.h"
#include "RatioReport.h"
#include "ReportFont.h"
#include "ReportPage.h"
#include "ReportTexts.h"
#include "SolidContentReport.h"

#include <QFont>

namespace pu::reports {

using core::Product;

namespace {

QString subject(ReportKind kind, const ReportTexts& texts)
{
    switch (kind) {
    case ReportKind::SolidContentOh: return texts.solidOhSubject;
    case ReportKind::SolidContentNco: return texts.solidNcoSubject;
    case ReportKind::MixtureOh: return texts.mixtureOhSubject;
    case ReportKind::MixtureNco: return texts.mixtureNcoSubject;
    case ReportKind::WeightRatio:
    case ReportKind::VolumeRatio: break;
    }
    return texts.ratioSubject;
}

QString body(ReportKind kind, const ReportTexts& texts, const ReportInput& input)
{
    // VolumeRatio leaves the switch for the final return, so a value is returned on each path;
    // with no default, a compiler can warn of a kind left out.
    switch (kind) {
    case ReportKind::SolidContentOh: return SolidContentReport::html(Product::Resin, texts, input);
    case ReportKind::SolidContentNco: return SolidContentReport::html(Product::CuringAgent, texts, input);
    case ReportKind::MixtureOh: return MixtureReport::html(Product::Resin, texts, input);
    case ReportKind::MixtureNco: return MixtureReport::html(Product::CuringAgent, texts, input);
    case ReportKind::WeightRatio: return RatioReport::html(RatioReport::Working::Weight, texts, input);
    case ReportKind::VolumeRatio: break;
    }
    return RatioReport::html(RatioReport::Working::Volume, texts, input);
}

} // namespace

std::unique_ptr<QTextDocument> ReportWriter::build(ReportLayout layout, const ReportInput& input)
{
    const ReportTexts texts = isChineseLayout(layout) ? ReportTexts::chinese() : ReportTexts::english();
    const ReportKind kind = reportKind(layout);

    return document(body(kind, texts, input), subject(kind, texts));
}

std::unique_ptr<QTextDocument> ReportWriter::document(const QString& html, const QString& title)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font(QString::fromLatin1(reportFontFamily));
    font.setPointSize(10);
    // Set before layout and content: text without a font of its own takes this one, and so does
    // the page number ReportPage draws.
    document->setDefaultFont(font);
    ReportPage::layOut(*document); // while empty: the markup is laid out once, on the page
    document->setHtml(html);
    // After the markup, which would reset it.
    document->setMetaInformation(QTextDocument::DocumentTitle, title);
    return document;
}

} // namespace pu::reports
