/*
 * Shortens a figure's four-decimal text by chopping trailing zeros and the point.
 */
#include "deletezero.h"

namespace pu::core {

QString deletezero(const std::optional<Figure>& value)
{
    if (!value)
        return QStringLiteral("INF");
    const std::optional<QString> fixed = value->toFixed(14, 4);
    if (!fixed)
        return QStringLiteral("**********");
    QString text = fixed->trimmed();
    // The limit of five protects integer zeros: 100.0000 stops at 100.
    for (int i = 0; i < 5 && (text.endsWith(u'0') || text.endsWith(u'.')); ++i)
        text.chop(1);
    return text;
}

} // namespace pu::core
