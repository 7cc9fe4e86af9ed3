#pragma once

#include "ReportInput.h"
#include "ReportLayout.h"

#include <QTextDocument>

#include <memory>

namespace pu::reports {

// Builds the document of a report layout from its rows and values, laid out on the report
// page (ReportPage: print it through ReportPage::print): A4 portrait, the
// program's title, the report's subject, the product names, the date, the figures in the
// screens' masks, "INF" and blanks as the screens show them, totals and verdicts.
class ReportWriter
{
public:
    static std::unique_ptr<QTextDocument> build(ReportLayout layout, const ReportInput& input);
    // A report's document of the given rich text (ReportHtml) and title, in the reports' font.
    static std::unique_ptr<QTextDocument> document(const QString& html, const QString& title);
};

} // namespace pu::reports
