#include "ReportPage.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextDocument>

#include <cmath>

namespace pu::reports {

namespace {

const QString kLayoutDevice = QStringLiteral("reportLayoutDevice");

// The paper margin printers are given when a page has none, in millimetres.
constexpr qreal kPaperMargin = 2;
// The report's margin inside the printable area, in centimetres.
constexpr qreal kReportMargin = 2;

// The resolution a text layout's pixels stand for: the screen's (96 when none is known), as
// the text engine scales a frame's margins from it to the layout device.
qreal screenDpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qreal(qRound(screen->logicalDotsPerInchY()));
    return 96;
}

// The report's margin in the layout's pixels: whole pixels, as it has always been.
qreal reportMargin() { return qreal(int(kReportMargin / 2.54 * screenDpi())); }

// A PDF engine that writes nothing: its resolution sets the text's metrics, the same as the
// PDFs and prints get.
QPdfWriter& layoutDevice(QTextDocument& document)
{
    if (auto* device = document.findChild<QPdfWriter*>(kLayoutDevice, Qt::FindDirectChildrenOnly))
        return *device;
    auto* sink = new QBuffer(&document);
    auto* device = new QPdfWriter(sink);
    device->setParent(&document);
    device->setObjectName(kLayoutDevice);
    ReportPage::apply(*device);
    return *device;
}

// The printable area of the device in the pixels of the layout device.
QSizeF printableArea(const QPagedPaintDevice& device, const QPaintDevice& layout)
{
    return {device.width() * qreal(layout.logicalDpiX()) / device.logicalDpiX(),
            device.height() * qreal(layout.logicalDpiY()) / device.logicalDpiY()};
}

void layOutFor(QTextDocument& document, const QSizeF& page)
{
    QPdfWriter& device = layoutDevice(document);
    if (document.documentLayout()->paintDevice() != &device)
        document.documentLayout()->setPaintDevice(&device);
    // The root frame's margin, which the document keeps when its content is set.
    const qreal margin = reportMargin();
    if (document.documentMargin() != margin)
        document.setDocumentMargin(margin);
    if (document.pageSize() != page)
        document.setPageSize(page);
}

// Page `index` (from 1) of the document, its number below it at the right. The painter's
// units are the layout device's pixels.
void printPage(int index, QPainter& painter, const QTextDocument& document, const QPaintDevice& layout)
{
    const QSizeF page = document.pageSize();
    painter.save();
    painter.translate(0, -(index - 1) * page.height());
    const QRectF view(0, (index - 1) * page.height(), page.width(), page.height());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    // Black on the paper whatever the desktop's palette says.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);

    painter.setClipping(false);
    const QFont font(document.defaultFont(), &layout);
    const QFontMetricsF metrics(font, &layout);
    const qreal right = page.width() - reportMargin() * layout.logicalDpiX() / screenDpi();
    const qreal baseline = page.height() - reportMargin() * layout.logicalDpiY() / screenDpi() + metrics.ascent()
        + 5 * layout.logicalDpiY() / 72.0;
    const QString number = QString::number(index);
    painter.setFont(font);
    painter.drawText(qRound(right - metrics.horizontalAdvance(number)), qRound(baseline + view.top()), number);
    painter.restore();
}

} // namespace

void ReportPage::apply(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kPaperMargin, kPaperMargin, kPaperMargin, kPaperMargin),
                                     QPageLayout::Millimeter));
}

void ReportPage::layOut(QTextDocument& document)
{
    QPdfWriter& device = layoutDevice(document);
    layOutFor(document, QSizeF(device.width(), device.height()));
}

void ReportPage::print(QTextDocument& document, QPagedPaintDevice& device)
{
    const QPdfWriter& layout = layoutDevice(document);
    const QSizeF area = printableArea(device, layout);
    const QSizeF page = document.pageSize();
    if (std::abs(area.width() - page.width()) > 1 || std::abs(area.height() - page.height()) > 1)
        layOutFor(document, area);

    QPainter painter(&device);
    if (!painter.isActive())
        return;
    painter.scale(device.width() / document.pageSize().width(), device.height() / document.pageSize().height());

    const QPageRanges ranges = device.pageRanges();
    const int pages = document.pageCount();
    const int first = ranges.isEmpty() ? 1 : std::max(1, ranges.firstPage());
    const int last = ranges.isEmpty() ? pages : std::min(pages, ranges.lastPage());
    bool started = false;
    for (int index = first; index <= last; ++index) {
        if (!ranges.isEmpty() && !ranges.contains(index))
            continue;
        if (started && !device.newPage())
            return;
        started = true;
        printPage(index, painter, document, layout);
    }
}

} // namespace pu::reports
