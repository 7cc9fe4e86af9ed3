#include "store/MixtureTable.h"

#include "store/SaveName.h"

namespace {

ComponentFields::Figures figuresOf(MixtureTable::Kind kind)
{
    return kind == MixtureTable::Kind::Resin ? ComponentFields::Figures::Oh : ComponentFields::Figures::Nco;
}

} // namespace

QString MixtureTable::fileName(Kind kind)
{
    return kind == Kind::Resin ? QStringLiteral("t03.dbf") : QStringLiteral("t04.dbf");
}

std::vector<DbfField> MixtureTable::fields(Kind kind)
{
    std::vector<DbfField> fields = {{"SAVENAME", 'C', 80, 0, 0}, {"CC", 'N', 1, 0, 0}};
    const std::vector<DbfField> components = ComponentFields(figuresOf(kind)).fields();
    fields.insert(fields.end(), components.begin(), components.end());
    return fields;
}

StoreResult<std::unique_ptr<MixtureTable>> MixtureTable::open(const QDir& folder, Kind kind, DbfTable::Access access)
{
    StoreResult<std::unique_ptr<SavedTable>> saved = SavedTable::open(folder.filePath(fileName(kind)), access, fields(kind));
    if (!saved)
        return saved.error();
    return std::unique_ptr<MixtureTable>(new MixtureTable(std::move(saved.value()), kind));
}

MixtureTable::MixtureTable(std::unique_ptr<SavedTable> saved, Kind kind)
    : m_saved(std::move(saved)), m_kind(kind), m_components(figuresOf(kind))
{
}

StoreResult<bool> MixtureTable::isTotals(const DbfRecord& record) const
{
    StoreResult<Figure> cc = record.number(m_saved->field("CC"));
    if (!cc)
        return cc.error();
    return cc.value() == Figure(1);
}

StoreResult<bool> MixtureTable::exists(const QString& name) const
{
    return m_saved->exists(name);
}

StoreStatus MixtureTable::replace(const QString& name, const std::vector<ComponentRow>& rows, const MixtureTotals& totals)
{
    const DbfLayout& layout = m_saved->layout();
    std::vector<QByteArray> records;
    records.reserve(rows.size() + 1);
    for (const ComponentRow& row : rows) {
        StoreResult<DbfRecordBuilder> record = m_saved->newRow(name);
        if (!record)
            return record.error();
        if (StoreStatus failed = m_components.write(layout, row, record.value()))
            return failed;
        records.push_back(record->bytes());
    }
    if (!rows.empty()) {
        StoreResult<DbfRecordBuilder> record = m_saved->newRow(name);
        if (!record)
            return record.error();
        DbfRecordBuilder& out = record.value();
        StoreStatus failed = out.setNumber(m_saved->field("CC"), 1);
        if (m_kind == Kind::Resin) {
            if (!failed)
                failed = out.setNumber(m_saved->field("OHVALUE"), totals.ohvalue);
        } else {
            if (!failed)
                failed = out.setNumber(m_saved->field("NCO"), totals.nco);
            if (!failed)
                failed = out.setNumber(m_saved->field("NCOEW"), totals.ncoew);
            if (!failed)
                failed = out.setLogical(m_saved->field("INFSW"), totals.infsw);
        }
        if (failed)
            return failed;
        records.push_back(out.bytes());
    }
    return m_saved->replace(name, records);
}

StoreResult<std::vector<ComponentRow>> MixtureTable::load(const QString& name) const
{
    std::vector<ComponentRow> rows;
    if (StoreStatus failed = m_saved->scanName(name, [&](const DbfRecord& record) -> StoreResult<bool> {
            StoreResult<bool> totalsRow = isTotals(record);
            if (!totalsRow)
                return totalsRow.error();
            if (totalsRow.value())
                return true;
            StoreResult<ComponentRow> row = m_components.read(m_saved->layout(), record);
            if (!row)
                return row.error();
            rows.push_back(std::move(row.value()));
            return true;
        }))
        return *failed;
    return rows;
}

StoreStatus MixtureTable::remove(const QString& name)
{
    return m_saved->replace(name, {});
}

StoreResult<QStringList> MixtureTable::names() const
{
    return m_saved->names();
}

StoreResult<QStringList> MixtureTable::pickerList(const QString& search) const
{
    StoreResult<QStringList> names = m_saved->names([&](const DbfRecord& record) { return isTotals(record); });
    if (!names)
        return names;
    QStringList result;
    for (const QString& name : names.value()) {
        if (SaveName::matchesSearch(name, search))
            result << name;
    }
    return result;
}

StoreResult<std::optional<MixtureTotals>> MixtureTable::totals(const QString& name) const
{
    std::optional<MixtureTotals> found;
    if (StoreStatus failed = m_saved->scanName(name, [&](const DbfRecord& record) -> StoreResult<bool> {
            StoreResult<bool> totalsRow = isTotals(record);
            if (!totalsRow || !totalsRow.value())
                return totalsRow.ok() ? StoreResult<bool>(true) : totalsRow;
            StoreResult<ComponentRow> row = m_components.read(m_saved->layout(), record);
            if (!row)
                return row.error();
            found = MixtureTotals{row->ohvalue, row->nco, row->ncoew, row->infsw};
            return false;
        }))
        return *failed;
    return found;
}

StoreStatus MixtureTable::compact()
{
    return m_saved->table().compact();
}
