#pragma once

#include "CalcServer.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pu::server {

// The calculation server's arguments as the fixed-width decimal texts they travel as: 4
// decimals, right-aligned; OH value 10 wide, OH % and NCO % 11 in a calculation and 13 in the
// recalculation, every other figure 13. Every backend checks its arguments here, so a figure
// too wide is refused the same way whichever server is behind the connection.
class ArgumentWidths
{
public:
    static constexpr int decimals = 4;

    struct Texts
    {
        QStringList values; // in the statement's order (the mode not included); empty if one is too wide
        QString tooWide;    // the name of the first argument that does not fit; empty if all fit

        bool fits() const { return tooWide.isEmpty(); }
        // The figures exactly as the texts carry them (rounded to 4 decimals).
        QList<core::Figure> figures() const;
    };

    // Names: ohvalue, oh, ohew.
    static Texts puOh(const OhFigures& given, CalcServer::Widths widths);
    // Names: nco, ncoew.
    static Texts puNco(const NcoFigures& given, CalcServer::Widths widths);
    // Names: newratio, originalratio.
    static Texts mixcc(const core::Figure& newRatio, const core::Figure& originalRatio);
    // Names: quantity, paintgravity, ratio, curinggravity.
    static Texts pper(const core::Figure& quantity, const core::Figure& paintGravity, const core::Figure& ratio,
                      const core::Figure& curingGravity);

    static int percentWidth(CalcServer::Widths widths);
};

} // namespace pu::server
