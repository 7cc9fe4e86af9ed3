#pragma once

#include <gmpxx.h>

#include <QString>

#include <optional>

// The figures of the reference model, exact and apart from the program's own number type: what
// text typed into an entry box means, rounding to four decimals, and the text of a display mask
// once its blanks are trimmed.
namespace entrymodel {

using Number = mpq_class;

// Why a typed text is no number of its box: none, not a number, a comma that does not group
// thousands, too many integer digits, too many decimals.
enum class TypedError { None, NotANumber, Comma, TooManyDigits, TooManyDecimals };

struct Typed
{
    std::optional<Number> value;
    TypedError error = TypedError::None;
};

// The reading of a box's text: blanks around ignored, empty is 0; an optional sign; digits with
// at most one point; commas only grouping the integer digits in threes; at most `integerDigits`
// significant integer digits and `decimals` significant decimals.
Typed readTyped(const QString& text, int integerDigits, int decimals = 4);
// The message that tells why `typed` is no number of a mask with `integerDigits` integer digits
// and 4 decimals (every mask of the entry boxes groups thousands).
QString typedMessage(TypedError error, const QString& typed, int integerDigits);

// Rounded to four decimals, halves away from zero.
Number r4(const Number& value);
// `value` with four decimals and thousands grouped, as a mask shows it without its blanks.
QString masked(const Number& value);
// Whether a mask with `integerDigits` integer digits and four decimals shows `value` (rounded)
// without asterisks; a minus sign takes a digit position.
bool holds(const Number& value, int integerDigits);
// A decimal text such as "12.5" as a number.
Number number(const char* text);

} // namespace entrymodel
