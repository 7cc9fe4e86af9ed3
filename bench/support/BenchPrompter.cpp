/*
 * Stands in for the user: a dialog passes through its `given` step, is painted, then meets its
 * script, and whatever goes wrong on the way sets `failed`, which is never cleared here.
 */
#include "BenchPrompter.h"
#include "ShowPainted.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>

BenchPrompter::Answer BenchPrompter::message(const QString& title, const QString& text, Buttons)
{
    std::fprintf(stderr, "message %s: %s\n", qPrintable(title), qPrintable(text));
    failed = true;
    return Answer::No;
}

int BenchPrompter::exec(QDialog& dialog)
{
    dialog.setResult(QDialog::Rejected);
    if (unexpectedDialogsFail && !given.contains(dialog.objectName()) && !scripts.contains(dialog.objectName())) {
        std::fprintf(stderr, "dialog %s was not expected\n", qPrintable(dialog.objectName()));
        failed = true;
        return dialog.result();
    }
    if (const auto before = given.find(dialog.objectName()); before != given.end())
        before->second(dialog);
    if (!showPainted(dialog))
        failed = true;
    if (const auto script = scripts.find(dialog.objectName()); script != scripts.end())
        script->second(dialog);
    // A script that accepted the dialog has already hidden it, so its result stands; only one
    // still open is rejected.
    if (dialog.isVisible())
        dialog.reject();
    // Hands the focus back to the window underneath.
    if (auto* below = dialog.parentWidget())
        QApplication::setActiveWindow(below->window());
    return dialog.result();
}
