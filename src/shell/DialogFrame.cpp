/*
 * Gives a dialog its object name, modality and window flags; call it before the dialog is shown,
 * since setWindowFlags hides a visible window.
 */
#include "DialogFrame.h"

#include <QDialog>
#include <QString>

void DialogFrame::titled(QDialog& dialog, const QString& objectName)
{
    dialog.setObjectName(objectName);
    dialog.setModal(true);
    // CustomizeWindowHint drops the default title bar buttons.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void DialogFrame::untitled(QDialog& dialog, const QString& objectName)
{
    dialog.setObjectName(objectName);
    dialog.setModal(true);
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}
