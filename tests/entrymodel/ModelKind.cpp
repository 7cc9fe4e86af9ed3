/*
 * Gives the entry rules their limits, texts and conversions for a resin or a curing agent. The
 * resin flag chooses the set and the mode chooses the figure within it, so mode 2 is a percentage
 * for a resin but an equivalent weight for a curing agent. Only convert writes anything, and only
 * into the row it is given.
 */
#include "ModelKind.h"

namespace entrymodel {

QString ModelKind::boxName(int mode) const
{
    static const char* const resinBoxes[] = {"quantity", "ohvalue", "oh_per", "ohew"};
    static const char* const curingBoxes[] = {"quantity", "nco_per", "ncoew"};
    return QLatin1String(m_resin ? resinBoxes[mode] : curingBoxes[mode]);
}

// The limits themselves pass, except that a quantity of 0 fails. The limits agree with each other:
// 56100 / 17 = 3300, 1700 / 17 = 100 and 4200 / 42 = 100.
bool ModelKind::accepts(int mode, const Number& value) const
{
    if (mode == 0)
        return sgn(value) > 0;
    if (isEw(mode))
        return value >= (m_resin ? 17 : 42);
    const int top = m_resin && mode == 1 ? 3300 : 100;
    return sgn(value) >= 0 && value <= top;
}

QString ModelKind::rangeMessage(int mode) const
{
    if (mode == 0)
        return QStringLiteral("Input mistake ! Must be greater than 0");
    if (isEw(mode))
        return m_resin ? QStringLiteral("Input mistake ! Must be greater than 17")
                       : QStringLiteral("Input mistake ! Must be greater than 42");
    if (m_resin && mode == 1)
        return QStringLiteral("Input mistake ! Only valid from 0-3300");
    return m_resin ? QStringLiteral("Input mistake ! Only valid from 0% -100%")
                   : QStringLiteral("Input mistake ! Only valid from 0%-100%");
}

void ModelKind::convert(ModelRow& row, int mode) const
{
    // A zero base gives 0 instead of dividing by zero.
    const auto over = [](const Number& top, const Number& base) { return sgn(base) == 0 ? Number(0) : r4(top / base); };
    auto& v = row.v;
    if (!m_resin) {
        if (mode == 1)
            v[2] = over(4200, v[1]);
        else
            v[1] = over(4200, v[2]);
        return;
    }
    // An OH value of 56.1 gives 1.7 % and an equivalent weight of 1000.
    if (mode == 1) {
        v[2] = r4(v[1] * 1700 / 56100);
        v[3] = over(56100, v[1]);
    } else if (mode == 2) {
        v[1] = r4(v[2] * 56100 / 1700);
        v[3] = over(1700, v[2]);
    } else {
        v[1] = over(56100, v[3]);
        v[2] = over(1700, v[3]);
    }
}

} // namespace entrymodel
