#include "ProgramWindow.h"

#include <QCloseEvent>

ProgramWindow::ProgramWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("screen"));
    setWindowTitle(QStringLiteral(" "));
    setAutoFillBackground(true);
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    if (m_closable)
        QWidget::closeEvent(event);
    else
        event->ignore();
}
