/*
 * Gives any paged device the same A4 portrait page with zero margins, so preview, print and PDF
 * share one geometry.
 */
#include "ReportPage.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

namespace pu::reports {

void ReportPage::apply(QPagedPaintDevice& device)
{
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

} // namespace pu::reports
