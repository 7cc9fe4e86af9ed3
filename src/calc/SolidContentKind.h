#pragma once

#include "core/Product.h"
#include "core/SolidContentRow.h"
#include "server/CalcServer.h"

namespace pu::server {
class Converter;
} // namespace pu::server

namespace pu::calc {

// What tells the two single-product calculations apart: the PU resin OH calculation with
// three figures (mode 1 OH value, 2 OH %, 3 OH(EW)) and the PU curing agent NCO calculation
// with two (mode 1 NCO %, 2 NCO(EW)). The last mode is always the equivalent weight.
class SolidContentKind
{
public:
    enum class Field { OhValue, Oh, OhEw, Nco, NcoEw };
    enum class Conversion { Ok, TooWide, Lost };

    static SolidContentKind resin() { return SolidContentKind(core::Product::Resin); }
    static SolidContentKind curingAgent() { return SolidContentKind(core::Product::CuringAgent); }

    core::Product product() const { return m_product; }
    int modeCount() const { return m_product == core::Product::Resin ? 3 : 2; }
    Field field(int mode) const;
    bool isEquivalentWeight(int mode) const { return mode == modeCount(); }
    // The mode of the percentage whose value above 100 is a data error (OH %, NCO %).
    int percentMode() const { return m_product == core::Product::Resin ? 2 : 1; }
    // The entry's accepted range: OH value 0 to 3300, OH % and NCO % 0 to 100,
    // OH(EW) 17 or more, NCO(EW) 42 or more.
    bool accepts(int mode, const core::Figure& value) const;

    static const core::Figure& value(const core::SolidContentRow& row, Field field);
    static void setValue(core::SolidContentRow& row, Field field, const core::Figure& value);
    const core::Figure& value(const core::SolidContentRow& row, int mode) const { return value(row, field(mode)); }
    void setValue(core::SolidContentRow& row, int mode, const core::Figure& v) const { setValue(row, field(mode), v); }
    void zeroFigures(core::SolidContentRow& row) const;

    // Whether the row has no OH (NCO) groups after a conversion in `mode`: the OH value is 0
    // (the OH % in mode 2; the OH(EW) in the recalculation's mode 3), the NCO % is 0.
    bool noGroupsAfter(const core::SolidContentRow& row, int mode, bool recalculation) const;

    // The row as the server will answer it, by the program's own relations: used to refuse
    // a calculation whose figures would not fit before anything is sent.
    core::SolidContentRow predicted(int mode, const core::SolidContentRow& row) const;
    // Every figure of the row fits the boxes and fields that show and store it
    // (the mask "99,999.9999", which is also N(10,4)).
    bool fits(const core::SolidContentRow& row) const;

    // One conversion of the row by the server: takes the figures that `mode` did not give.
    Conversion convert(server::Converter& converter, int mode, core::SolidContentRow& row,
                       server::CalcServer::Widths widths) const;

private:
    explicit SolidContentKind(core::Product product);
    core::Product m_product;
    // Open bounds of the values that "99,999.9999" shows once rounded to 4 decimals, halves
    // away from zero (the sign takes a digit).
    core::Figure m_boxMin;
    core::Figure m_boxMax;
};

} // namespace pu::calc
