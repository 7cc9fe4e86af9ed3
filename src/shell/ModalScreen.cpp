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

void ModalScreen::done(int result)
{
    // The screen's own way out: the close event it may send is let through.
    m_closing = true;
    QDialog::done(result);
    m_closing = false;
}

void ModalScreen::keyPressEvent(QKeyEvent* event)
{
    // QDialog would turn Escape into reject(), so the key stops here; other keys, such as Enter
    // for the default button, go on to the base class.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void ModalScreen::closeEvent(QCloseEvent* event)
{
    if (m_closing || mayCloseNow())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace pu::shell
