/*
 * Builds a report document, names its PDF and shows both in a preview dialog run modally, so the
 * preview lives only as long as the call.
 */
#include "ReportScreen.h"

#include "DialogFrame.h"
#include "PdfSavePrompts.h"
#include "RunState.h"

#include "reports/ReportWriter.h"
#include "reports/ui/ReportPreview.h"

#include <QPrintPreviewDialog>
#include <QTextDocument>
#include <QWidget>

namespace pu::shell {

using reports::ReportInput;
using reports::ReportKind;
using reports::ReportWriter;
using reports::ui::ReportPreview;

void ReportScreen::preview(RunState& state, ReportKind kind, const ReportInput& input, QWidget* parent)
{
    auto document = ReportWriter::build(reports::reportLayoutFor(kind, state.language() == 1), input);
    // Worked out before the document is moved into the preview below, because the document's own
    // title is one of the candidates.
    const QString fileName
        = PdfSavePrompts::suggestedFileName({input.proname, parent ? parent->windowTitle() : QString(),
                                             document->metaInformation(QTextDocument::DocumentTitle)});
    ReportPreview preview(std::move(document), PdfSavePrompts::pathAsker(state.prompter(), state.pdfFolder, fileName),
                          PdfSavePrompts::saveNotice(state.prompter(), state.pdfFolder), parent);
    DialogFrame::maximise(preview.dialog());
    state.prompter().exec(preview.dialog());
}

} // namespace pu::shell
