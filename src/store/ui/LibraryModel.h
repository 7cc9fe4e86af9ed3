#pragma once

#include "server/LibraryEntry.h"
#include "server/StaleMark.h"

#include <QAbstractTableModel>

#include <map>
#include <vector>

namespace pu::store::ui {

// The library window's list: one row per listed version with its kind, name, version, author,
// time, comment, and its stale marks in words (empty when it has none).
class LibraryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Kind, Name, Version, Author, Time, Comment, Stale, ColumnCount };

    explicit LibraryModel(QObject* parent);

    void setEntries(std::vector<server::LibraryEntry> entries, const std::vector<server::StaleMark>& marks);
    const server::LibraryEntry& entry(int row) const { return m_entries[size_t(row)]; }
    // The stale marks of the row's version, one line each.
    QString staleText(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString kindText(server::LibraryKind kind);
    static QString describe(const server::StaleMark& mark);
    // Repaints the headers and texts in the current language.
    void retranslate();

private:
    std::vector<server::LibraryEntry> m_entries;
    std::map<qint64, std::vector<server::StaleMark>> m_marks;
};

} // namespace pu::store::ui
