/*
 * Supplies the two callbacks a ReportPreview needs to save a PDF: one runs the file dialog, the
 * other reports the result. They share the last folder by reference, so a successful save moves
 * the starting point of the next dialog. The starting folder and the file name come from helpers
 * that try their candidates in order and end in a fixed fallback.
 */
#include "PdfSavePrompts.h"

#include "screens/Prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStandardPaths>

namespace pu::reports::ui {

using reports::ReportPdf;
using reports::ui::ReportPreview;

ReportPreview::PathAsker PdfSavePrompts::pathAsker(screens::Prompter& prompter, const QString& lastFolder,
                                                   const QString& fileName)
{
    // Over the window the save was asked from: the preview.
    return [&prompter, &lastFolder, fileName]() -> QString {
        QFileDialog dialog(QApplication::activeWindow(), ReportPreview::saveTitle(), QString(),
                           ReportPreview::fileFilter());
        dialog.setObjectName(QStringLiteral("savePdfPath"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Looked up at each call, not when the asker is made, so a second save from one preview
        // starts where the first went.
        dialog.setDirectory(startFolder(lastFolder));
        dialog.selectFile(fileName);
        if (prompter.exec(dialog) != QDialog::Accepted)
            return {};
        // An empty text, here or on cancel, tells savePdf() to do nothing.
        return dialog.selectedFiles().value(0);
    };
}

ReportPreview::SaveNotice PdfSavePrompts::saveNotice(screens::Prompter& prompter, QString& lastFolder)
{
    return [&prompter, &lastFolder](ReportPdf::Result result, const QString& path) {
        if (result == ReportPdf::Result::Saved) {
            // Only success moves the folder; a failed save leaves it as it was.
            lastFolder = QFileInfo(path).absolutePath();
            prompter.message(ReportPreview::saveTitle(), ReportPreview::savedText(QFileInfo(path).absoluteFilePath()));
        } else {
            prompter.message(ReportPreview::saveTitle(), ReportPreview::failureText(result, path));
        }
    };
}

QString PdfSavePrompts::startFolder(const QString& lastFolder)
{
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString PdfSavePrompts::suggestedFileName(const QStringList& names)
{
    // Path separators, the characters other systems refuse and control characters.
    static const QRegularExpression unfit(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    static const QRegularExpression letterOrDigit(QStringLiteral("[\\p{L}\\p{N}]"));
    for (QString name : names) {
        // "../A:B" becomes ".._A_B", then "_A_B", and is offered as "_A_B.pdf"; "***" becomes
        // "___", which has no letter or digit, so the next name is tried.
        name.replace(unfit, QStringLiteral("_"));
        name = name.trimmed();
        while (name.startsWith(u'.')) // not a hidden file
            name.remove(0, 1);
        if (name.contains(letterOrDigit))
            return name + QStringLiteral(".pdf");
    }
    return QStringLiteral("report.pdf");
}

} // namespace pu::reports::ui
