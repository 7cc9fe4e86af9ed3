#pragma once

#include "core/EntryText.h"

#include <QString>
#include <QStringView>

namespace pu::screens {

// The message that tells the user why typed text is not a number of its box, in the run's
// language: what was typed, and what the box takes.
class EntryMessages
{
public:
    static QString text(core::EntryText::Error error, const QString& typed, QStringView mask);
};

} // namespace pu::screens
