#include "ModalScreen.h"

#include "DialogFrame.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace pu::shell {

ModalScreen::ModalScreen(const QString& objectName, Frame frame, QWidget* parent) : QDialog(parent)
{
    if (frame == Frame::Titled)
        DialogFrame::titled(*this, objectName);
    else
        DialogFrame::untitled(*this, objectName);
}

void ModalScreen::finish(int result)
{
    // QDialog::done() sends a close event of its own.
    m_finishing = true;
    done(result);
    m_finishing = false;
}

void ModalScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void ModalScreen::closeEvent(QCloseEvent* event)
{
    if (m_finishing || mayCloseNow())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace pu::shell
