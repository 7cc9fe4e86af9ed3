#pragma once

#include "core/Figure.h"

#include <QLineEdit>

#include <optional>

namespace pu::shell {

// An entry box for a figure of a display mask such as "999.99" or "99,999.9999": at most
// `integerDigits` digits before the point (grouping commas allowed) and `decimals` after it,
// with an optional minus sign so that a negative entry reaches the caller's range check.
// Setting a value selects the whole text, so typing replaces it.
class NumberField : public QLineEdit
{
    Q_OBJECT

public:
    NumberField(int integerDigits, int decimals, QWidget* parent = nullptr);

    // The typed figure; 0 for an empty box; std::nullopt for text that is no number ("-").
    std::optional<core::Figure> value() const;
    void setValue(const core::Figure& value);

private:
    int m_integerDigits;
    int m_decimals;
};

} // namespace pu::shell
