#pragma once

#include "ScriptedPrompter.h"

#include <QCoreApplication>

// A ScriptedPrompter whose dialogs are shown and their events handled before the script runs,
// so that waiting for the dialog to be exposed costs nothing: hundreds of sequences open
// thousands of dialogs.
class QuickPrompter : public ScriptedPrompter
{
public:
    int exec(QDialog& dialog) override
    {
        dialog.show();
        QCoreApplication::processEvents();
        return ScriptedPrompter::exec(dialog);
    }
};
