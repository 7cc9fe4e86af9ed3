#include "SolidContentCursor.h"

namespace pu::calc {

using core::Product;

using core::Figure;
using core::SolidContentRow;

SolidContentCursor::SolidContentCursor(SolidContentKind kind, QObject* parent)
    : QAbstractTableModel(parent), m_kind(kind)
{ }

int SolidContentCursor::indexOf(const Figure& sc) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].sc == sc)
            return static_cast<int>(i);
    }
    return -1;
}

void SolidContentCursor::setRows(std::vector<SolidContentRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void SolidContentCursor::removeRow(int index)
{
    beginRemoveRows({}, index, index);
    m_rows.erase(m_rows.begin() + index);
    endRemoveRows();
}

QString SolidContentCursor::scEntry(const Figure& sc) { return sc.toText(2) + u'%'; }

QStringList SolidContentCursor::scEntries() const
{
    QStringList out;
    for (const SolidContentRow& r : m_rows)
        out << scEntry(r.sc);
    return out;
}

bool SolidContentCursor::deletable(int index) const { return row(index).sc != Figure(100); }

void SolidContentCursor::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (!m_rows.empty())
        emit dataChanged(index(0, deleteColumn()), index(size() - 1, deleteColumn()));
}

int SolidContentCursor::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

int SolidContentCursor::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_kind.modeCount() + 2;
}

QString SolidContentCursor::cellText(const SolidContentRow& r, int column) const
{
    const bool resin = m_kind.product() == Product::Resin;
    if (column == scColumn())
        return r.sc.toMask(resin ? u"999.99" : u" 999.99") + u'%';
    if (column == deleteColumn())
        return r.sc == Figure(100) ? QString() : tr("Delete");
    const int mode = column;
    const Figure v = m_kind.value(r, mode);
    if (m_kind.isEquivalentWeight(mode)) {
        if (r.infsw)
            return QStringLiteral("INF");
        return v.isZero() ? QString() : v.toMask(resin ? u"99,999,999.9999" : u"9,999,999.9999");
    }
    // A row in its initial state shows its zeros blank (the 0 % row excepted).
    const bool blank = v.isZero() && r.initsw && !r.sc.isZero();
    QString text = blank ? QString() : v.toMask(u"99,999.9999");
    if (mode == m_kind.percentMode())
        text += u'%';
    return text;
}

QVariant SolidContentCursor::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= size())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(row(index.row()), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == deleteColumn() ? Qt::AlignCenter
                                                                    : Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant SolidContentCursor::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == scColumn())
        return tr("Solid Content(RESC%)");
    if (section == deleteColumn())
        return QString();
    // The figures' headers are English in both languages.
    switch (m_kind.field(section)) {
    case SolidContentKind::Field::OhValue: return QStringLiteral("OH Value (mg/g)");
    case SolidContentKind::Field::Oh: return QStringLiteral("OH %");
    case SolidContentKind::Field::OhEw: return QStringLiteral("OH(EW)");
    case SolidContentKind::Field::Nco: return QStringLiteral("NCO %");
    case SolidContentKind::Field::NcoEw: return QStringLiteral("NCO(EW)");
    }
    return {};
}

Qt::ItemFlags SolidContentCursor::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace pu::calc
