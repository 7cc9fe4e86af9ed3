#pragma once

#include "screens/Prompter.h"

#include <QString>

#include <functional>
#include <map>

class QDialog;
class QWidget;

// The prompter of the screen benches: runs each dialog shown, then the script kept for its
// objectName (none: it is rejected, as a user's No); tells every message box on stderr and
// counts it as a failure. Dialogs are shown as they first appear (showPainted).
class BenchPrompter : public pu::screens::Prompter
{
public:
    // Runs when the dialog of that objectName is given to be run, before it is shown.
    std::map<QString, std::function<void(QDialog&)>> given;
    // Runs once the dialog of that objectName is shown and painted.
    std::map<QString, std::function<void(QDialog&)>> scripts;
    bool failed = false;
    // A dialog with neither a script nor a step given is a failure too (not run, not shown).
    bool unexpectedDialogsFail = false;

    Answer message(const QString& title, const QString& text, Buttons) override;
    int exec(QDialog& dialog) override;
};
