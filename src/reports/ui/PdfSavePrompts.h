#pragma once

#include "reports/ui/ReportPreview.h"

namespace pu::screens {
class Prompter;
} // namespace pu::screens

namespace pu::reports::ui {

// How a report preview asks for a PDF's path and tells how the save ended: a save-file dialog
// (objectName "savePdfPath") and a message box, both through the prompter. The dialog opens
// in the folder the last PDF of the run went to, or the user's documents folder, with a
// suggested file name.
class PdfSavePrompts
{
public:
    // `lastFolder` lives as long as the prompts: the asker opens in it and a saved PDF sets it.
    static reports::ui::ReportPreview::PathAsker pathAsker(screens::Prompter& prompter, const QString& lastFolder,
                                                           const QString& fileName);
    static reports::ui::ReportPreview::SaveNotice saveNotice(screens::Prompter& prompter, QString& lastFolder);

    // The folder a save dialog opens in: `lastFolder` while it exists, else the user's
    // documents folder, else the home folder.
    static QString startFolder(const QString& lastFolder);
    // "<name>.pdf" of the first of `names` with a letter or digit left once the characters a
    // file name cannot hold are replaced and the ends trimmed; "report.pdf" when none has.
    static QString suggestedFileName(const QStringList& names);
};

} // namespace pu::reports::ui
