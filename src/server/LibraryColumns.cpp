/*
 * Moves rows and listed versions between the library's structs and SQL columns by position alone.
 * The column text, bindRow and readRow share one order, so a change to one must be made in the
 * others; entryColumns and readEntry are tied in the same way. Reading gives nullopt for a part,
 * figure or kind that does not fit, never a half-filled value.
 */
#include "LibraryColumns.h"

#include "LibraryChecks.h"

#include <QDateTime>
#include <QVariant>

namespace pu::server {

using core::Figure;

QString LibraryColumns::rowColumns()
{
    return QStringLiteral("part, description, mode, sc, quantity, ohvalue, oh, ohew, nco, ncoew, infsw, initsw, "
                          "appmode");
}

QString LibraryColumns::description(const QString& text) { return bound(LibraryChecks::keyName(text)); }

void LibraryColumns::bindRow(QSqlQuery& query, const LibraryRow& row)
{
    query.addBindValue(int(row.part));
    query.addBindValue(description(row.desc));
    query.addBindValue(row.mode);
    // Same order as the figure columns from sc to ncoew; a swap would store values under the wrong
    // names without an error.
    for (const Figure* f : {&row.sc, &row.quantity, &row.ohvalue, &row.oh, &row.ohew, &row.nco, &row.ncoew})
        query.addBindValue(figureText(*f));
    query.addBindValue(row.infsw ? 1 : 0);
    query.addBindValue(row.initsw ? 1 : 0);
    query.addBindValue(row.appmode);
}

std::optional<Figure> LibraryColumns::figure(const QVariant& value) { return Figure::parse(value.toString()); }

std::optional<LibraryRow> LibraryColumns::readRow(const QSqlQuery& query, int first)
{
    LibraryRow row;
    bool ok = true;
    // A failed toInt gives 0, which is also Part::Rows, so `ok` must be tested along with the
    // range.
    const int part = query.value(first).toInt(&ok);
    if (!ok || part < 0 || part > 3)
        return std::nullopt;
    row.part = LibraryRow::Part(part);
    row.desc = query.value(first + 1).toString();
    row.mode = query.value(first + 2).toInt();
    Figure* figures[] = {&row.sc, &row.quantity, &row.ohvalue, &row.oh, &row.ohew, &row.nco, &row.ncoew};
    for (int i = 0; i < 7; ++i) {
        // The seven figures follow part, description and mode: with first = 3 they are columns 6
        // to 12, and infsw is column 13.
        const std::optional<Figure> f = figure(query.value(first + 3 + i));
        if (!f)
            return std::nullopt;
        *figures[i] = *f;
    }
    row.infsw = query.value(first + 10).toInt() != 0;
    row.initsw = query.value(first + 11).toInt() != 0;
    row.appmode = query.value(first + 12).toInt();
    return row;
}

QString LibraryColumns::entryColumns()
{
    return QStringLiteral("v.id, e.kind, e.name, v.version, v.author, v.published, v.comment, v.retracted");
}

std::optional<LibraryEntry> LibraryColumns::readEntry(const QSqlQuery& query)
{
    LibraryEntry entry;
    entry.id = query.value(0).toLongLong();
    const int kind = query.value(1).toInt();
    if (!validKindNumber(kind))
        return std::nullopt;
    entry.kind = LibraryKind(kind);
    entry.name = query.value(2).toString();
    entry.version = query.value(3).toInt();
    entry.author = query.value(4).toString();
    const QVariant published = query.value(5);
    // A driver may give a date-time or a text. For a text, the first 19 characters drop fractions
    // of a second and any zone, and the T separator becomes a blank.
    entry.published = published.typeId() == QMetaType::QDateTime
        ? published.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        : published.toString().left(19).replace(QLatin1Char('T'), QLatin1Char(' '));
    entry.comment = query.value(6).toString();
    // Takes a number as well as a logical given as the text "true", which toInt alone would read
    // as 0.
    entry.retracted = query.value(7).toInt() != 0 || query.value(7).toBool();
    return entry;
}

} // namespace pu::server
