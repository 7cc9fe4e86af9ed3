#pragma once

#include "LibraryContent.h"
#include "LibraryEntry.h"

#include <QSqlQuery>
#include <QString>

#include <optional>

namespace pu::server {

// The columns of a version's rows and of a listed version, as every backend's statements
// name, bind and read them, so that the servers keep the same values the same way: figures
// as decimal text with 4 decimals, logicals as 0 or 1, descriptions without trailing blanks.
class LibraryColumns
{
public:
    // "part, description, mode, sc, ..., appmode": the row columns in the order bound and read.
    static QString rowColumns();
    static constexpr int rowColumnCount = 13;
    // Adds the row's values as the next bound values.
    static void bindRow(QSqlQuery& query, const LibraryRow& row);
    // The row from the query's columns `first` onwards; nullopt when one does not read.
    static std::optional<LibraryRow> readRow(const QSqlQuery& query, int first);

    // "v.id, e.kind, e.name, v.version, v.author, v.published, v.comment, v.retracted" over the
    // entries `e` and versions `v`.
    static QString entryColumns();
    static std::optional<LibraryEntry> readEntry(const QSqlQuery& query);

    static QString figureText(const core::Figure& figure) { return figure.toText(4); }
    static std::optional<core::Figure> figure(const QVariant& value);
    static QString description(const QString& text);
    // A text to bind: never null, so that an empty text is stored as '' and not as NULL.
    static QString bound(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }
};

} // namespace pu::server
