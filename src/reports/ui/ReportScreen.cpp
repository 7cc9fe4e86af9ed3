/*
 * Shows a report in a preview: the first overload builds it from input in the run's language, the
 * second wraps a ready document in a ReportPreview wired to the run's prompter and PDF folder.
 */
#include "ReportScreen.h"

#include "PdfSavePrompts.h"
#include "screens/DialogFrame.h"
#include "screens/RunState.h"

#include "reports/ReportWriter.h"
#include "reports/ui/ReportPreview.h"

#include <QPrintPreviewDialog>
#include <QTextDocument>
#include <QWidget>

namespace pu::reports::ui {

using reports::ReportInput;
using reports::ReportKind;
using reports::ReportWriter;
using reports::ui::ReportPreview;

void ReportScreen::preview(screens::RunState& state, ReportKind kind, const ReportInput& input, QWidget* parent)
{
    // A null parent gives an empty caption, which suggestedFileName skips.
    preview(state, ReportWriter::build(reports::reportLayoutFor(kind, state.chinese()), input),
            {input.proname, parent ? parent->windowTitle() : QString()}, parent);
}

void ReportScreen::preview(screens::RunState& state, std::unique_ptr<QTextDocument> document, QStringList names,
                           QWidget* parent)
{
    // Read before the document is moved into the preview; added last, the title counts only when
    // no earlier name fits.
    names << document->metaInformation(QTextDocument::DocumentTitle);
    const QString fileName = PdfSavePrompts::suggestedFileName(names);
    ReportPreview preview(std::move(document), PdfSavePrompts::pathAsker(state.prompter(), state.pdfFolder, fileName),
                          PdfSavePrompts::saveNotice(state.prompter(), state.pdfFolder), parent);
    screens::DialogFrame::maximise(preview.dialog());
    state.prompter().exec(preview.dialog());
}

} // namespace pu::reports::ui
