#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace pu::store::ui {

// Draws a cell as a push button captioned with the cell's text (nothing for an empty cell)
// and makes it one: a left press on the button sinks it, the release over the same button
// clicks it. One delegate serves every row, so a list of any length costs no widget per row.
class RowButtonDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The size of a button with this caption in this widget's style.
    static QSize buttonSize(const QWidget* widget, const QString& caption);
    // Lets go of a button pressed but not released over it.
    void release() { m_pressed = QPersistentModelIndex(); }

signals:
    void clicked(const QModelIndex& index);

private:
    static QRect buttonRect(const QRect& cell);

    QPersistentModelIndex m_pressed;
};

} // namespace pu::store::ui
