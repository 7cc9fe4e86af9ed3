#pragma once

#include "core/Figure.h"

#include <QStringView>

#include <optional>

namespace pu::core {

// What the text typed into an entry box of a display mask means: the one way every entry box
// and input dialog of the program reads a number. Blanks around are ignored; an empty box is 0.
// An optional sign (a minus is kept, so that a range check refuses a negative entry with its
// own message), digits with at most one decimal point, and ',' only where the mask has group
// separators, grouping the integer digits in threes ("1,234.5"). At most the mask's integer
// digits and decimals. Anything else is refused with the reason, never read as something
// else: "1,5", "1e3", "0x10", "1.2.3", "." and "-" are no numbers.
struct EntryText
{
    enum class Error {
        None,
        NotANumber,      // letters, a second point, a lone point or sign, blanks inside
        Comma,           // a comma where the mask has none, or one that does not group thousands
        TooManyDigits,   // more integer digits than the mask holds
        TooManyDecimals, // more decimals than the mask holds
    };

    std::optional<Figure> value; // set exactly when error is None
    Error error = Error::None;

    static EntryText read(QStringView text, QStringView mask);

    // The digit positions of a mask such as "99,999.9999": before and after its point.
    static int integerDigits(QStringView mask);
    static int decimals(QStringView mask);
};

} // namespace pu::core
