#include "ProgramWindow.h"

#include <QCloseEvent>

namespace pu::shell {

ProgramWindow::ProgramWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("screen"));
    setWindowTitle(QStringLiteral(" "));
    // A plain dark field, so that the screens above it stand out.
    QPalette plain = palette();
    plain.setColor(QPalette::Window, QColor(72, 84, 96));
    setPalette(plain);
    setAutoFillBackground(true);
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    if (m_closable)
        QWidget::closeEvent(event);
    else
        event->ignore();
}

} // namespace pu::shell
