#pragma once

#include <QString>

namespace pu::core {

// A cell's text as one field of the tab-separated lines that a spreadsheet pastes. Tabs and
// line breaks become spaces, so the text stays one cell. A text that a spreadsheet would run
// as a formula (one that begins with =, +, - or @) gets a leading apostrophe, which the
// spreadsheet takes as "this is text" and does not show; a plain decimal number (-5, +2.5,
// -0.2500) stays as it is, so that a negative figure still pastes as a number.
class SpreadsheetField
{
public:
    static QString of(QString text);
};

} // namespace pu::core
