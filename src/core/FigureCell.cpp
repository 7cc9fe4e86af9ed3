/*
 * Turns a figure or a total into the text of a cell, in a masked form and a plain one. Both decide
 * in the same order: "INF" first, then blank, then the number. shortText only trims what text
 * returns, so a change to text reaches both.
 */
#include "core/FigureCell.h"

namespace pu::core {

QString FigureCell::text(const Figure& value, bool initial, bool infsw) const
{
    if (infWhenInfsw && infsw)
        return QStringLiteral("INF");
    // A value other than zero shows even in the initial state. A blanked cell still goes through
    // shown, so with percent set it reads "%".
    const bool blanked
        = (blank == Blank::WhenZero && value.isZero()) || (blank == Blank::WhenInitial && initial && value.isZero());
    return shown(blanked ? QString() : masked(value));
}

QString FigureCell::masked(const Figure& value) const
{
    return wideMask.isEmpty() || value.fitsMask(mask) ? value.toMask(mask) : value.toMask(wideMask);
}

QString FigureCell::text(const TotalCell& total) const
{
    switch (total.kind) {
    // Nothing follows a blank total, not even "%".
    case TotalCell::Kind::Blank: return {};
    case TotalCell::Kind::Inf: return QStringLiteral("INF");
    case TotalCell::Kind::Number: break;
    }
    return shown(masked(total.value));
}

QString FigureCell::shortText(const Figure& value, bool initial, bool infsw) const
{
    QString full = text(value, initial, infsw);
    return full.trimmed();
}

QString FigureCell::shortText(const TotalCell& total) const { return text(total).trimmed(); }

int FigureCell::decimals() const
{
    // Counts every character after the point, so the mask must end with its decimals.
    const qsizetype point = mask.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(mask.size() - point - 1);
}

QString FigureCell::plainText(const Figure& value, bool initial, bool infsw) const
{
    if (infWhenInfsw && infsw)
        return QStringLiteral("INF");
    const bool blanked
        = (blank == Blank::WhenZero && value.isZero()) || (blank == Blank::WhenInitial && initial && value.isZero());
    return blanked ? QString() : value.toText(decimals());
}

QString FigureCell::plainText(const TotalCell& total) const
{
    switch (total.kind) {
    case TotalCell::Kind::Blank: return {};
    case TotalCell::Kind::Inf: return QStringLiteral("INF");
    case TotalCell::Kind::Number: break;
    }
    return total.value.toText(decimals());
}

} // namespace pu::core
