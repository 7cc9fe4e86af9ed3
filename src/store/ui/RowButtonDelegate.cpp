/*
 * Paints cells as push buttons and turns mouse events on them into clicks, without creating
 * widgets. paint() and editorEvent() share buttonRect(), so the drawn area and the clickable area
 * agree. A press stores the cell in m_pressed, paint() draws that cell sunken, and the release
 * compares against it.
 */
#include "RowButtonDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace pu::store::ui {

namespace {
constexpr int kMargin = 2; // between the button and its cell's edges
} // namespace

QRect RowButtonDelegate::buttonRect(const QRect& cell) { return cell.adjusted(kMargin, kMargin, -kMargin, -kMargin); }

QSize RowButtonDelegate::buttonSize(const QWidget* widget, const QString& caption)
{
    const QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionButton option;
    if (widget)
        option.initFrom(widget);
    option.text = caption;
    const QSize text = option.fontMetrics.size(Qt::TextShowMnemonic, caption);
    // The margins are added on both sides, 2 * 2 = 4 pixels each way, and buttonRect() takes the
    // same 4 off again, leaving the button the size the style asked for.
    return style->sizeFromContents(QStyle::CT_PushButton, &option, text, widget) + QSize(2 * kMargin, 2 * kMargin);
}

void RowButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString caption = index.data(Qt::DisplayRole).toString();
    if (caption.isEmpty())
        return;
    QStyleOptionButton button;
    button.initFrom(option.widget);
    button.rect = buttonRect(option.rect);
    button.text = caption;
    button.state = QStyle::State_Enabled | (m_pressed == index ? QStyle::State_Sunken : QStyle::State_Raised);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
}

QSize RowButtonDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return buttonSize(option.widget, index.data(Qt::DisplayRole).toString());
}

bool RowButtonDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    const QEvent::Type type = event->type();
    // Other events are left unhandled.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool onButton = mouse->button() == Qt::LeftButton && !index.data(Qt::DisplayRole).toString().isEmpty()
        && buttonRect(option.rect).contains(mouse->position().toPoint());
    // Qt delivers the second press of a quick pair as a double click, so it counts as a press
    // here; otherwise fast repeated clicks would lose every other one.
    if (type != QEvent::MouseButtonRelease) {
        if (onButton)
            m_pressed = QPersistentModelIndex(index);
        return onButton;
    }
    // Decided before m_pressed is cleared, and cleared before the signal, so a slot that deletes
    // the row or opens a dialog finds no button held down.
    const bool click = onButton && m_pressed == index;
    m_pressed = QPersistentModelIndex();
    if (click)
        emit clicked(index);
    return click;
}

} // namespace pu::store::ui
