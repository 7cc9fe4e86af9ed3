/*
 * Draws one clickable entry and reports the pointer through signals, without deciding itself
 * whether it is current. The receiver of hovered answers through setCurrent(), which swaps both
 * colours. A left click emits hovered first and clicked second, so that a receiver which tracks
 * the current number has it before it acts.
 */
#include "MenuItem.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace pu::shell {

MenuItem::MenuItem(int number, const QString& caption, QWidget* parent) : QFrame(parent), m_number(number)
{
    setObjectName(QStringLiteral("C%1").arg(number));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    // Without this the frame would not paint its Window colour, and setCurrent() would change only
    // the caption.
    setAutoFillBackground(true);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);

    m_caption = new QLabel(caption, this);
    m_caption->setObjectName(QStringLiteral("L"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setWordWrap(true);
    // The caption covers much of the item. Without tracking here too, moves over it with no button
    // held would not reach the item.
    m_caption->setMouseTracking(true);
    QFont font = m_caption->font();
    font.setPointSize(16);
    font.setBold(true);
    m_caption->setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->addWidget(m_caption);
    setMinimumHeight(64);
    // Sets the first colours; it needs m_caption, so it comes after the label is made.
    setCurrent(false);
}

QColor MenuItem::background(bool current) { return current ? QColor(0, 0, 255) : QColor(192, 255, 192); }

QColor MenuItem::captionColor(bool current) { return current ? QColor(255, 255, 255) : QColor(128, 0, 0); }

void MenuItem::setCurrent(bool current)
{
    m_current = current;
    QPalette p = palette();
    p.setColor(QPalette::Window, background(current));
    setPalette(p);
    QPalette c = m_caption->palette();
    c.setColor(QPalette::WindowText, captionColor(current));
    m_caption->setPalette(c);
}

void MenuItem::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    Q_EMIT hovered(m_number);
}

void MenuItem::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    Q_EMIT hovered(m_number);
}

void MenuItem::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // Qt sends the release to the item that was pressed, even when the pointer has left it. The
    // position test lets the user cancel a click by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // The pointer has made the item current on its way to the click.
        Q_EMIT hovered(m_number);
        Q_EMIT clicked(m_number);
    }
}

} // namespace pu::shell
