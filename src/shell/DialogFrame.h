#pragma once

class QDialog;
class QString;

// The window frame shared by the program's dialogs and screens: modal, without a close box,
// so that only the dialog's own buttons close it.
class DialogFrame
{
public:
    // A titled dialog, centred over its parent (or the screen).
    static void titled(QDialog& dialog, const QString& objectName);
    // A dialog without a title bar.
    static void untitled(QDialog& dialog, const QString& objectName);
};
