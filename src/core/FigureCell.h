#pragma once

#include "core/Figure.h"
#include "core/TotalCell.h"

#include <QString>

namespace pu::core {

// How a grid cell or a total box shows a figure: its display mask, when a zero shows blank,
// whether "%" follows and whether a row without OH (NCO) groups shows "INF". Screens and
// reports use the same rules.
struct FigureCell
{
    enum class Blank {
        Never,       // always the masked value
        WhenInitial, // blank when zero while the row is in its initial state
        WhenZero,    // blank when zero
    };

    QString mask; // "99,999.9999"
    Blank blank = Blank::Never;
    bool percent = false;      // followed by "%", also when blank
    bool infWhenInfsw = false; // "INF" in place of the value on rows without OH / NCO
    // A value too wide for `mask` shows in this one (when set), never as asterisks.
    QString wideMask;

    // As a grid cell shows it: the value at the mask's full width.
    QString text(const Figure& value, bool initial = false, bool infsw = false) const;
    QString text(const TotalCell& total) const;
    // As a report shows it: the same without the blanks of the mask.
    QString shortText(const Figure& value, bool initial = false, bool infsw = false) const;
    QString shortText(const TotalCell& total) const;
    // As a spreadsheet reads it: the value at the mask's decimals with a plain point and no
    // separators, never asterisks; "INF" and blank as shown; no "%".
    QString plainText(const Figure& value, bool initial = false, bool infsw = false) const;
    QString plainText(const TotalCell& total) const;

private:
    int decimals() const;
    QString shown(const QString& masked) const { return percent ? masked + u'%' : masked; }
    QString masked(const Figure& value) const;
};

} // namespace pu::core
