/*
 * Turns a figure or a total box into display text by the cell's mask and its rules for blanks, INF
 * and the percent sign.
 */
#include "FigureCell.h"

namespace pu::reports {

using core::Figure;

QString FigureCell::text(const Figure& value, bool initial, bool infsw) const
{
    // INF is tested before blanking, so a zero on such a row still reads INF, without a percent
    // sign.
    if (infWhenInfsw && infsw)
        return QStringLiteral("INF");
    const bool blanked
        = (blank == Blank::WhenZero && value.isZero()) || (blank == Blank::WhenInitial && initial && value.isZero());
    const QString shown = blanked ? QString() : value.toMask(mask).trimmed();
    return percent ? shown + u'%' : shown;
}

QString FigureCell::text(const TotalCell& total) const
{
    // Blank and Inf return before the percent sign is added, unlike a blanked row figure.
    switch (total.kind) {
    case TotalCell::Kind::Blank: return {};
    case TotalCell::Kind::Inf: return QStringLiteral("INF");
    case TotalCell::Kind::Number: break;
    }
    const QString shown = total.value.toMask(mask).trimmed();
    return percent ? shown + u'%' : shown;
}

} // namespace pu::reports
