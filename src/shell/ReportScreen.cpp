#include "ReportScreen.h"

#include "DialogFrame.h"
#include "PdfSavePrompts.h"
#include "RunState.h"

#include "reports/ReportWriter.h"
#include "reports/ui/ReportPreview.h"

#include <QPrintPreviewDialog>
#include <QTextDocument>

namespace pu::shell {

using reports::ReportInput;
using reports::ReportKind;
using reports::ReportWriter;
using reports::ui::ReportPreview;

void ReportScreen::preview(RunState& state, ReportKind kind, const ReportInput& input, QWidget* parent)
{
    ReportPreview preview(ReportWriter::build(reports::reportLayoutFor(kind, state.language() == 1), input),
                          PdfSavePrompts::pathAsker(state.prompter()), PdfSavePrompts::failureNotice(state.prompter()),
                          parent);
    DialogFrame::maximise(preview.dialog());
    state.prompter().exec(preview.dialog());
}

} // namespace pu::shell
