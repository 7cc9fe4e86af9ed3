/*
 * Applies window flags, modality and object name to dialogs that the caller owns, and maximises a
 * widget.
 */
#include "DialogFrame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

namespace pu::screens {

void DialogFrame::titled(QDialog& dialog, const QString& objectName)
{
    dialog.setObjectName(objectName);
    dialog.setModal(true);
    // CustomizeWindowHint turns off the default title bar hints, so the title is there but no
    // close box is asked for.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void DialogFrame::untitled(QDialog& dialog, const QString& objectName)
{
    dialog.setObjectName(objectName);
    dialog.setModal(true);
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void DialogFrame::maximise(QWidget& widget)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        widget.setGeometry(screen->availableGeometry());
    widget.setWindowState(widget.windowState() | Qt::WindowMaximized);
}

} // namespace pu::screens
