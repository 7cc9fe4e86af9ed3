/*
 * Keeps the listed versions and their stale marks and turns them into table texts. Rows follow the
 * order of the entries as given, while marks are looked up by the entry's id, so a mark for a
 * version that is not listed shows nowhere. Texts are made afresh at each request, which is why a
 * language change needs no more than change signals.
 */
#include "LibraryModel.h"

namespace pu::store::ui {

using server::LibraryKind;

LibraryModel::LibraryModel(QObject* parent) : QAbstractTableModel(parent) { }

// Groups the marks by version: marks for versions 7, 9 and 7 become two under 7, in the order
// given, and one under 9. Both members change inside one model reset, so a view never pairs new
// entries with old marks. The reset also drops the view's current row, which the caller has to set
// again.
void LibraryModel::setEntries(std::vector<server::LibraryEntry> entries, const std::vector<server::StaleMark>& marks)
{
    beginResetModel();
    m_entries = std::move(entries);
    m_marks.clear();
    for (const server::StaleMark& mark : marks)
        m_marks[mark.versionId].push_back(mark);
    endResetModel();
}

QString LibraryModel::kindText(LibraryKind kind)
{
    switch (kind) {
    case LibraryKind::Resin: return tr("PU resin");
    case LibraryKind::CuringAgent: return tr("PU curing agent");
    case LibraryKind::ResinBlend: return tr("Resin mixture");
    case LibraryKind::CuringAgentBlend: return tr("Curing agent mixture");
    case LibraryKind::Workspace: break;
    }
    return tr("Ratio workspace");
}

// A mark comes in two forms. An empty figure means that the newest version lacks the solid content
// held; otherwise the mark names a figure with its held and its newest value.
QString LibraryModel::describe(const server::StaleMark& mark)
{
    if (mark.figure.isEmpty())
        return tr("%1 holds version %2; version %3 has no solid content %4 %.")
            .arg(mark.component)
            .arg(mark.heldVersion)
            .arg(mark.newestVersion)
            .arg(mark.sc.toText(2));
    const QString figure = mark.figure == QLatin1String("ohvalue") ? tr("OH value")
        : mark.figure == QLatin1String("oh")                       ? tr("OH %")
        : mark.figure == QLatin1String("ohew")                     ? tr("OH(EW)")
        : mark.figure == QLatin1String("nco")                      ? tr("NCO %")
                                                                   : tr("NCO(EW)");
    // Each arg() fills the lowest places still open: the component takes %1, the held version %2,
    // the call with three arguments %3 to %5, then the newest version %6 and its value %7. A
    // translation may reorder the places but must keep their numbers.
    return tr("%1 holds version %2: %3 %4 at %5 %, version %6 has %7.")
        .arg(mark.component)
        .arg(mark.heldVersion)
        .arg(figure, mark.held.toText(4), mark.sc.toText(2))
        .arg(mark.newestVersion)
        .arg(mark.newest.toText(4));
}

// The row must exist, as entry() does not check it. A version without marks gives an empty string.
QString LibraryModel::staleText(int row) const
{
    const auto found = m_marks.find(entry(row).id);
    if (found == m_marks.end())
        return {};
    QStringList lines;
    for (const server::StaleMark& mark : found->second)
        lines << describe(mark);
    return lines.join(QLatin1Char('\n'));
}

// A valid parent has no rows: the table is flat, and a cell has no children.
int LibraryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_entries.size()); }

int LibraryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LibraryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const server::LibraryEntry& e = entry(index.row());
    switch (index.column()) {
    case Kind: return kindText(e.kind);
    case Name: return e.name;
    case Version: return e.version;
    case Author: return e.author;
    case Time: return e.published;
    case Comment: return e.comment;
    // The cell only says that there are marks; their full wording is in the tooltip. In the other
    // columns the tooltip repeats the cell's text.
    case Stale:
        if (role == Qt::ToolTipRole)
            return staleText(index.row());
        return m_marks.count(e.id) ? tr("stale") : QString();
    default: return {};
    }
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Kind: return tr("Kind");
    case Name: return tr("Name");
    case Version: return tr("Version");
    case Author: return tr("Author");
    case Time: return tr("Time");
    case Comment: return tr("Comment");
    case Stale: return tr("Stale");
    default: return {};
    }
}

void LibraryModel::retranslate()
{
    // An empty model has no cell to name: the last row would be -1 and the index invalid. The
    // headers are announced either way.
    if (!m_entries.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

} // namespace pu::store::ui
