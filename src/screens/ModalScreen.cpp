#include "ModalScreen.h"

#include "DialogFrame.h"
#include "ScreenExit.h"

#include <QAbstractButton>
#include <QTimer>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace pu::screens {

ModalScreen::ModalScreen(const QString& objectName, Frame frame, QWidget* parent) : QDialog(parent), m_frame(frame)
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
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void ModalScreen::closeEvent(QCloseEvent* event)
{
    if (m_closing || mayCloseNow()) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    // A close box that the window manager draws anyway does what the screen's way out does.
    if (QAbstractButton* exit = ScreenExit::of(*this))
        QTimer::singleShot(0, exit, &QAbstractButton::click);
}

void ModalScreen::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (m_frame != Frame::Untitled)
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace pu::screens
