/*
 * Turns an entry error and the box's mask into a translated sentence, quoting the typed text
 * without its outer spaces.
 */
#include "EntryMessages.h"

#include <QCoreApplication>

namespace pu::screens {

using core::EntryText;

namespace {
QString tr(const char* text) { return QCoreApplication::translate("EntryMessages", text); }
} // namespace

QString EntryMessages::text(EntryText::Error error, const QString& typed, QStringView mask)
{
    const QString shown = typed.trimmed();
    switch (error) {
    case EntryText::Error::None: return {};
    case EntryText::Error::NotANumber: return tr("Input mistake ! \"%1\" is not a number.").arg(shown);
    case EntryText::Error::Comma:
        // The mask decides which advice fits: "99,999.9999" has a comma, so thousands are
        // explained; "999.99" has none, so a comma is refused outright.
        return mask.contains(u',')
            ? tr("Input mistake ! \"%1\": a comma only separates thousands, as in 1,234.5; "
                 "decimals follow a point.")
                  .arg(shown)
            : tr("Input mistake ! \"%1\": no comma here; decimals follow a point, as in 12.5.").arg(shown);
    case EntryText::Error::TooManyDigits:
        return tr("Input mistake ! \"%1\": at most %2 digits before the point.")
            .arg(shown)
            .arg(EntryText::integerDigits(mask));
    case EntryText::Error::TooManyDecimals:
        return tr("Input mistake ! \"%1\": at most %2 decimals.").arg(shown).arg(EntryText::decimals(mask));
    }
    // Reached only by a value outside the cases above; like None, it gives an empty text.
    return {};
}

} // namespace pu::screens
