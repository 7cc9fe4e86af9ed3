/*
 * Paints the picture for the size it is given. Positions are fractions of the width and height, so
 * the drawing scales with the pixmap, while the pen widths stay fixed. The background comes first
 * because it covers the whole area; the beam and then the pans go over it.
 */
#include "LoginPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pu::shell {

QPixmap LoginPicture::make(QSize size)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(18, 52, 120));
    sky.setColorAt(1, QColor(70, 140, 200));
    p.fillRect(pixmap.rect(), sky);

    const qreal w = size.width();
    const qreal h = size.height();
    // A balance beam on its stand.
    p.setPen(QPen(QColor(235, 240, 250), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.5, h * 0.30), QPointF(w * 0.5, h * 0.80));
    p.drawLine(QPointF(w * 0.18, h * 0.36), QPointF(w * 0.82, h * 0.36));
    p.drawLine(QPointF(w * 0.34, h * 0.80), QPointF(w * 0.66, h * 0.80));
    // The two pans: resin (OH) and curing agent (NCO).
    const QColor pans[] = {QColor(120, 220, 140), QColor(250, 190, 90)};
    for (int side = 0; side < 2; ++side) {
        // The pans hang from the beam's ends: at a width of 220 these are x = 39.6 and x = 180.4.
        const qreal x = side == 0 ? w * 0.18 : w * 0.82;
        p.setPen(QPen(QColor(235, 240, 250), 2));
        p.drawLine(QPointF(x, h * 0.36), QPointF(x - w * 0.1, h * 0.52));
        p.drawLine(QPointF(x, h * 0.36), QPointF(x + w * 0.1, h * 0.52));
        QPainterPath pan;
        pan.moveTo(x - w * 0.13, h * 0.52);
        // The curve gets halfway to its control point, so the pan is 0.05 of the height deep, 12.5
        // pixels at 250.
        pan.quadTo(x, h * 0.62, x + w * 0.13, h * 0.52);
        pan.closeSubpath();
        p.setBrush(pans[side]);
        p.drawPath(pan);
    }
    return pixmap;
}

} // namespace pu::shell
