/*
 * Wraps the prompter in two callbacks for the report preview. Both keep a reference to it, so the
 * prompter must outlive them.
 */
#include "PdfSavePrompts.h"

#include "Prompter.h"

#include <QApplication>
#include <QFileDialog>

namespace pu::shell {

using reports::ReportPdf;
using reports::ui::ReportPreview;

ReportPreview::PathAsker PdfSavePrompts::pathAsker(Prompter& prompter)
{
    // Over the window the save was asked from: the preview.
    return [&prompter]() -> QString {
        // The parent is looked up at each call, since the active window is known only when the
        // user saves.
        QFileDialog dialog(QApplication::activeWindow(), ReportPreview::saveTitle(), QString(),
                           ReportPreview::fileFilter());
        dialog.setObjectName(QStringLiteral("savePdfPath"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A cancelled dialog gives an empty path, and value(0) does the same for an empty
        // selection.
        if (prompter.exec(dialog) != QDialog::Accepted)
            return {};
        return dialog.selectedFiles().value(0);
    };
}

ReportPreview::FailureNotice PdfSavePrompts::failureNotice(Prompter& prompter)
{
    return [&prompter](ReportPdf::Result result, const QString& path) {
        prompter.message(ReportPreview::saveTitle(), ReportPreview::failureText(result, path));
    };
}

} // namespace pu::shell
