#pragma once

#include "reports/ReportInput.h"
#include "reports/ReportLayout.h"

#include <QStringList>

#include <memory>

class QTextDocument;
class QWidget;

namespace pu::screens {
class RunState;
} // namespace pu::screens

namespace pu::reports::ui {

// A report previewed from a screen: the layout of the run's language, as large as the screen
// above it so the page can be read, with print and "Save as PDF" through the run's prompter.
// The PDF is suggested as "<description>.pdf", or "<screen caption>.pdf" for a blank one.
class ReportScreen
{
public:
    static void preview(screens::RunState& state, reports::ReportKind kind, const reports::ReportInput& input,
                        QWidget* parent);
    // A document a screen builds itself (a sheet, a table), previewed the same way; the PDF is
    // suggested as "<name>.pdf" of the first of `names` that gives a file name, else of the
    // document's title.
    static void preview(screens::RunState& state, std::unique_ptr<QTextDocument> document, QStringList names,
                        QWidget* parent);
};

} // namespace pu::reports::ui
