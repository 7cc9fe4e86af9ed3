#pragma once

#include "LibraryQuery.h"
#include "StaleFinder.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

namespace pu::server {

// The library's reading statements, the same on every server (entries e, versions v, rows r:
// lib_entry, lib_version, lib_row), with what differs between the servers' SQL given as a
// Dialect. Each statement is one round trip whatever the number of rows it reads.
class LibraryStatements
{
public:
    // How a server tells whether a column contains a bound text: "%1" stands for the column,
    // "?" for the text.
    struct Dialect
    {
        QString containsWithCase;
        QString containsWithoutCase;
    };
    struct Statement
    {
        QString sql;
        QVariantList values;
    };

    static Statement browse(const Dialect& dialect, const LibraryQuery& query);
    // The browse's "FROM ... WHERE ..." with its values, for a server that lists it in another form.
    static Statement browseSource(const Dialect& dialect, const LibraryQuery& query);
    // The order of a browse: by kind, then name, then newest version first.
    static QString browseOrder();
    // The listed version by its key.
    static Statement entry(qint64 versionId);
    // A version's content in one statement: on each of its rows in their order, the version's
    // resin_name, curing_name and er, then the row's columns.
    static Statement content(qint64 versionId);
    // Why a retract changed nothing: 1 when the version is listed (not allowed), 0 when not.
    static Statement listedCount(qint64 versionId);
    // The two statements of the stale marks and the reading of their rows.
    static QString staleProducts();
    static QString staleComponents();

    // Runs a prepared statement; false when it failed.
    static bool run(QSqlQuery& query, const Statement& statement);
    // Every row of an executed query, read by `read`; nullopt when one does not read.
    template <class T, class Read>
    static std::optional<std::vector<T>> all(QSqlQuery& query, Read read)
    {
        std::vector<T> out;
        while (query.next()) {
            std::optional<T> value = read(query);
            if (!value)
                return std::nullopt;
            out.push_back(std::move(*value));
        }
        return out;
    }
    static std::optional<StaleFinder::ProductRow> productRow(const QSqlQuery& query);
    static std::optional<StaleFinder::ComponentRow> componentRow(const QSqlQuery& query);
};

} // namespace pu::server
