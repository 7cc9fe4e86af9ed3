#pragma once

#include <QString>

namespace pu::reports {

// The verdict of a new ratio's check, as the ratio calculation gave it: whether the check
// passed, and its text in the run's language ("Equivalent balance", "Accuracy verified." ...),
// which the report prints as it stands.
struct Verdict
{
    bool passed = false;
    QString text;

    bool operator==(const Verdict&) const = default;
};

} // namespace pu::reports
