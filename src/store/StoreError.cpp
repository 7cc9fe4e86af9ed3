/*
 * Turns a StoreError into one translated sentence for the user, picking the text by kind and
 * filling it from the members that this kind uses. Whoever creates the error must therefore fill
 * in the members its message names, or the sentence shows blanks or zeros.
 */
#include "store/StoreError.h"

#include <QCoreApplication>

namespace pu::store {

QString StoreError::describe() const
{
    // StoreError is no QObject and has no tr() of its own, so the lambda gives the translation
    // context by name. The lookup happens at each call, so the text follows the language in force
    // at that moment.
    const auto tr = [](const char* text) { return QCoreApplication::translate("StoreError", text); };
    switch (kind) {
    case Kind::Missing: return tr("The table %1 does not exist.").arg(file);
    case Kind::InUse: return tr("The table %1 is in use by another copy of the program.").arg(file);
    case Kind::NotDbase: return tr("The file %1 is not a dBASE table.").arg(file);
    case Kind::BadFields: return tr("The table %1 is damaged: its field list is broken.").arg(file);
    case Kind::Truncated: return tr("The table %1 is damaged: the file is shorter than its header says.").arg(file);
    case Kind::MissingField: return tr("The table %1 has no field %2.").arg(file, field);
    case Kind::BadNumber:
        // The arguments go into a single arg() call, which replaces the markers in one pass: a
        // stored value that itself contains %4 is shown as it is. Chained calls would substitute
        // into it. That form takes strings, hence QString::number().
        return tr("Row %1 of the table %2 holds \"%3\" in the field %4, which is not a number.")
            .arg(QString::number(record), file, value, field);
    case Kind::BadLogical:
        return tr("Row %1 of the table %2 holds \"%3\" in the field %4, which is not true or false.")
            .arg(QString::number(record), file, value, field);
    case Kind::ValueTooWide:
        // The markers are numbered per message, so the argument order differs from case to case;
        // here the value comes first.
        return tr("The value %1 does not fit the field %2 of the table %3 (%4 characters at most).")
            .arg(value, field, file, QString::number(width));
    case Kind::TextTooLong:
        return tr("The text \"%1\" is too long for the field %2 of the table %3.").arg(value, field, file);
    case Kind::Unencodable:
        return tr("The text \"%1\" holds a character that the table %2 cannot store.").arg(value, file);
    case Kind::IoFailed: return tr("The table %1 could not be read or written: %2.").arg(file, value);
    case Kind::TooFewLines: return tr("The table %1 holds fewer than two server lines.").arg(file);
    case Kind::BadServerKind:
        return tr("Line %1 of the table %2 names an unknown kind of server \"%3\".")
            .arg(QString::number(record), file, value);
    case Kind::OutOfRange:
        // Needs `low` and `high` as ready-made texts, which the other kinds leave unused.
        return tr("Row %1 of the table %2, in the saved calculation \"%3\", holds %4 in the field %5, which "
                  "takes %6 to %7 only. The calculation was not loaded.")
            .arg(QString::number(record), file, savename, value, field, low, high);
    case Kind::DoesNotFit:
        return tr("Row %1 of the table %2, in the saved calculation \"%3\", holds %4 in the field %5, which "
                  "takes %6 characters with %7 decimals at most. The calculation was not loaded.")
            .arg(QString::number(record), file, savename, value, field, QString::number(width),
                 QString::number(decimals));
    case Kind::Repeated:
        return tr("Row %1 of the table %2, in the saved calculation \"%3\", repeats %4 in the field %5, which "
                  "must differ from row to row. The calculation was not loaded.")
            .arg(QString::number(record), file, savename, value, field);
    case Kind::ConnectionLost:
        // Unlike the two messages that follow, this one makes no statement about whether anything
        // was changed.
        return tr("The connection to the server was lost while it read or wrote %1: %2.").arg(file, value);
    case Kind::TimedOut:
        return tr("The server did not answer within its time limit while it read or wrote %1. Nothing was "
                  "changed.")
            .arg(file);
    case Kind::Refused: return tr("The server refused to read or write %1: %2. Nothing was changed.").arg(file, value);
    case Kind::BadTimeLimit:
        return tr("Line %1 of the table %2 holds the time limit \"%3\"; give whole seconds from 1 to 999, or "
                  "leave it blank for 30 seconds.")
            .arg(QString::number(record), file, value);
    }
    // The switch names each kind and has no default, so compilers can warn when a new kind lacks
    // its text. Only a value outside the enumeration gets here, and it yields an empty string.
    return {};
}

} // namespace pu::store
