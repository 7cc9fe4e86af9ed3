#pragma once

#include <QString>

#include <optional>

namespace pu::store {

// What went wrong with the saved calculations: a table file's fault, or a server's where they
// are kept on one. The screen decides how to show it; describe() gives the text in the current
// language. ValueTooWide and TextTooLong serve both: a value too wide for a file's field or a
// server's column.
struct StoreError
{
    enum class Kind {
        Missing,       // the file does not exist
        InUse,         // another copy of the program holds the file
        NotDbase,      // the header is not that of a dBASE table
        BadFields,     // the field descriptors are broken
        Truncated,     // the file is shorter than its header says
        MissingField,  // the table lacks a field the program needs
        BadNumber,     // a stored number does not parse
        BadLogical,    // a stored logical is not T/F/Y/N/blank
        ValueTooWide,  // a number is wider than its field
        TextTooLong,   // a text has more bytes than its field
        Unencodable,   // a text holds a character that code page 936 lacks
        IoFailed,      // the system refused a read or write
        TooFewLines,   // the ip table holds fewer than two lines
        BadServerKind, // the ip table names an unknown kind of server
        BadTimeLimit,  // the ip table holds a statement time limit that is not 1 to 999 seconds
        // A saved calculation holds a row that no screen could have saved:
        OutOfRange, // a number outside its range (`low` to `high`)
        DoesNotFit, // a figure wider than its mask (`width` characters, `decimals` of them)
        Repeated,   // a value that must differ from row to row, repeated
        // A server's answers (`file` names the server's table, `value` holds its text):
        ConnectionLost, // the connection is gone: the connection-lost rule applies
        TimedOut,       // no answer within the statement time limit; nothing was changed
        Refused,        // the server refused the statement (rights, a rule); nothing was changed
    };

    Kind kind = Kind::IoFailed;
    QString file;   // the table file's path, or the server's table
    QString field;  // the field concerned, when there is one
    QString value;  // the offending value or the system's error text
    int record = 0; // 1-based record number, when there is one
    int width = 0;  // the field's width, for values that do not fit
    int decimals = 0;
    QString savename; // the saved calculation concerned, when there is one
    QString low;      // OutOfRange: the range
    QString high;

    // The message naming the file and what is wrong, in the current translation.
    QString describe() const;
    // Whether the connection to the server that keeps the calculations was lost.
    bool connectionLost() const { return kind == Kind::ConnectionLost; }
};

// The result of an operation that answers nothing but success: no error, or the error.
using StoreStatus = std::optional<StoreError>;

} // namespace pu::store
