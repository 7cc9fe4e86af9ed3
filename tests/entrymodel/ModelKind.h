#pragma once

#include "ModelNumber.h"

#include <QString>

#include <array>

namespace entrymodel {

// One row of the model's working cursor: a component of a blend (desc, quantity) or a solid
// content of a single product (sc). v[1] .. v[modes] are the figures by mode.
struct ModelRow
{
    QString desc;
    Number sc;
    int mode = 0;
    Number quantity;
    std::array<Number, 4> v;
    bool infsw = false;
    bool initsw = false;
    int appmode = 0;
};

// The facts of OH or NCO that the entry rules read, written from the rules themselves: the
// boxes by mode (0 a blend's quantity), their ranges and messages, and the conversion by the
// equivalent relations (OH % = OH value x 1700 / 56100, OH(EW) = 56100 / OH value,
// NCO(EW) = 4200 / NCO %, each from the given figure and rounded to four decimals).
class ModelKind
{
public:
    explicit ModelKind(bool resin) : m_resin(resin) { }

    bool resin() const { return m_resin; }
    int modes() const { return m_resin ? 3 : 2; }
    int percentMode() const { return m_resin ? 2 : 1; }
    bool isEw(int mode) const { return mode == modes(); }
    QString boxName(int mode) const;
    // Integer digits of what the box takes: "99,999.9999", an equivalent weight "99,999,999.9999".
    int typingDigits(int mode) const { return mode > 0 && isEw(mode) ? 8 : 5; }
    bool accepts(int mode, const Number& value) const;
    QString rangeMessage(int mode) const;
    QString rangeTitle(int mode) const { return mode == 0 ? QStringLiteral("Note") : QStringLiteral("NOTE"); }
    // The server's answer: the figures that `mode` did not give.
    void convert(ModelRow& row, int mode) const;

private:
    bool m_resin;
};

} // namespace entrymodel
