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
    auto document = ReportWriter::build(reports::reportLayoutFor(kind, state.chinese()), input);
    const QString fileName
        = PdfSavePrompts::suggestedFileName({input.proname, parent ? parent->windowTitle() : QString(),
                                             document->metaInformation(QTextDocument::DocumentTitle)});
    ReportPreview preview(std::move(document), PdfSavePrompts::pathAsker(state.prompter(), state.pdfFolder, fileName),
                          PdfSavePrompts::saveNotice(state.prompter(), state.pdfFolder), parent);
    screens::DialogFrame::maximise(preview.dialog());
    state.prompter().exec(preview.dialog());
}

} // namespace pu::reports::ui
