#pragma once

#include "core/EntryText.h"
#include "core/Figure.h"

#include <QStringView>

namespace pu::core {

// The values a display mask such as "99,999.9999" shows without asterisks, as two bounds:
// a value that rounds (to the mask's four decimals) to all its digit positions and one more
// does not fit, and a negative value needs one position for its sign. Checked by comparison,
// without writing the text, so a calculation can check every row on every change.
class MaskBounds
{
public:
    explicit MaskBounds(QStringView mask)
    {
        const Figure half = Figure::fromRatio(1, 20000); // 0.00005: the rounding to four decimals
        Figure top = 1;
        for (int i = 0; i < EntryText::integerDigits(mask); ++i)
            top = top * Figure(10);
        m_max = top - half;
        m_min = -(*top.dividedBy(Figure(10)) - half);
    }
    bool holds(const Figure& value) const { return m_min < value && value < m_max; }

private:
    Figure m_min;
    Figure m_max;
};

} // namespace pu::core
