#pragma once

class QDialog;
class QString;
class QWidget;

namespace pu::screens {

// The window frame shared by the program's dialogs and screens: modal, without a close box,
// so that only the dialog's own buttons close it.
class DialogFrame
{
public:
    // A titled dialog, centred over its parent (or the screen).
    static void titled(QDialog& dialog, const QString& objectName);
    // A dialog without a title bar.
    static void untitled(QDialog& dialog, const QString& objectName);
    // Maximised on its screen; the geometry is set as well, for desktops without a window
    // manager that would maximise it.
    static void maximise(QWidget& widget);
};

} // namespace pu::screens
