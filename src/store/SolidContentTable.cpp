#include "store/SolidContentTable.h"

#include "store/SaveName.h"

#include <algorithm>
#include <map>
#include <set>

namespace pu::store {

using core::Figure;
using core::Product;
using core::SolidContentRow;

std::vector<SolidContentTable::FigureField> SolidContentTable::figureFields(Product product)
{
    if (product == Product::Resin)
        return {{"OHVALUE", &SolidContentRow::ohvalue}, {"OH", &SolidContentRow::oh}, {"OHEW", &SolidContentRow::ohew}};
    return {{"NCO", &SolidContentRow::nco}, {"NCOEW", &SolidContentRow::ncoew}};
}

QString SolidContentTable::fileName(Product product)
{
    return product == Product::Resin ? QStringLiteral("t01.dbf") : QStringLiteral("t02.dbf");
}

std::vector<DbfField> SolidContentTable::fields(Product product)
{
    std::vector<DbfField> fields = {{"SAVENAME", 'C', 80, 0, 0}, {"MODE", 'N', 1, 0, 0}, {"SC", 'N', 6, 2, 0}};
    if (product == Product::Resin)
        fields.insert(fields.end(), {{"OHVALUE", 'N', 10, 4, 0}, {"OH", 'N', 10, 4, 0}, {"OHEW", 'N', 13, 4, 0}});
    else
        fields.insert(fields.end(), {{"NCO", 'N', 10, 4, 0}, {"NCOEW", 'N', 13, 4, 0}});
    fields.insert(fields.end(), {{"INFSW", 'L', 1, 0, 0}, {"INITSW", 'L', 1, 0, 0}});
    return fields;
}

StoreResult<std::unique_ptr<SolidContentTable>> SolidContentTable::open(const QDir& folder, Product product,
                                                                        DbfTable::Access access)
{
    StoreResult<std::unique_ptr<SavedTable>> saved
        = SavedTable::open(folder.filePath(fileName(product)), access, fields(product));
    if (!saved)
        return saved.error();
    return std::unique_ptr<SolidContentTable>(new SolidContentTable(std::move(saved.value()), product));
}

SolidContentTable::SolidContentTable(std::unique_ptr<SavedTable> saved, Product product)
    : m_saved(std::move(saved)), m_product(product), m_figures(figureFields(product))
{ }

StoreResult<SolidContentRow> SolidContentTable::rowOf(const DbfRecord& record) const
{
    SolidContentRow row;
    StoreResult<Figure> mode = record.number(m_saved->field("MODE"));
    if (!mode)
        return mode.error();
    row.mode = mode.value().sign() < 0 ? 0 : mode.value().toText(0).toInt();
    StoreResult<Figure> sc = record.number(m_saved->field("SC"));
    if (!sc)
        return sc.error();
    row.sc = sc.value();
    for (const FigureField& figure : m_figures) {
        StoreResult<Figure> value = record.number(m_saved->field(figure.name));
        if (!value)
            return value.error();
        row.*figure.member = value.value();
    }
    for (auto [name, flag] : {std::pair{"INFSW", &SolidContentRow::infsw}, {"INITSW", &SolidContentRow::initsw}}) {
        StoreResult<bool> value = record.logical(m_saved->field(name));
        if (!value)
            return value.error();
        row.*flag = value.value();
    }
    return row;
}

StoreResult<bool> SolidContentTable::scAt(const DbfRecord& record, const Figure& sc) const
{
    StoreResult<Figure> stored = record.number(m_saved->field("SC"));
    if (!stored)
        return stored.error();
    return stored.value() == sc;
}

StoreResult<bool> SolidContentTable::exists(const QString& name) const { return m_saved->exists(name); }

StoreStatus SolidContentTable::replace(const QString& name, const std::vector<SolidContentRow>& rows)
{
    std::vector<QByteArray> records;
    records.reserve(rows.size());
    for (const SolidContentRow& row : rows) {
        if (StoreStatus failed = m_saved->appendRow(records, name, [&](DbfRecordBuilder& out) {
                if (StoreStatus failed = out.setNumber(m_saved->field("MODE"), row.mode))
                    return failed;
                if (StoreStatus failed = out.setNumber(m_saved->field("SC"), row.sc))
                    return failed;
                for (const FigureField& figure : m_figures) {
                    if (StoreStatus failed = out.setNumber(m_saved->field(figure.name), row.*figure.member))
                        return failed;
                }
                if (StoreStatus failed = out.setLogical(m_saved->field("INFSW"), row.infsw))
                    return failed;
                return out.setLogical(m_saved->field("INITSW"), row.initsw);
            }))
            return failed;
    }
    return m_saved->replace(name, records);
}

StoreResult<std::vector<SolidContentRow>> SolidContentTable::load(const QString& name) const
{
    return m_saved->collect<SolidContentRow>(
        name, [&](const DbfRecord& record) -> StoreResult<std::optional<SolidContentRow>> {
            StoreResult<SolidContentRow> row = rowOf(record);
            if (!row)
                return row.error();
            return std::optional(std::move(row.value()));
        });
}

StoreStatus SolidContentTable::remove(const QString& name) { return m_saved->replace(name, {}); }

StoreStatus SolidContentTable::removeSolidContent(const QString& name, const Figure& sc)
{
    return m_saved->replace(name, {}, [&](const DbfRecord& record) { return scAt(record, sc); });
}

StoreResult<QStringList> SolidContentTable::names() const { return m_saved->names(); }

StoreResult<std::vector<SavedSolidContent>> SolidContentTable::pickerList(const QString& search) const
{
    // Name (in the table's name order) -> its solid contents.
    std::map<QByteArray, std::set<Figure>> pairs;
    const DbfField& savename = m_saved->field("SAVENAME");
    const DbfField& scField = m_saved->field("SC");
    if (StoreStatus failed = m_saved->table().scan([&](const DbfRecord& record) -> StoreResult<bool> {
            StoreResult<Figure> sc = record.number(scField);
            if (!sc)
                return sc.error();
            pairs[record.rawText(savename).toByteArray()].insert(sc.value());
            return true;
        }))
        return *failed;
    std::vector<SavedSolidContent> list;
    for (const auto& [key, contents] : pairs) {
        const QString name = m_saved->layout().decode(key);
        if (!SaveName::matchesSearch(name, search))
            continue;
        for (auto sc = contents.rbegin(); sc != contents.rend(); ++sc)
            list.push_back({name, *sc});
    }
    return list;
}

StoreResult<bool> SolidContentTable::anyPercentAbove100(const QString& name) const
{
    const DbfField& percent = m_saved->field(m_product == Product::Resin ? "OH" : "NCO");
    bool above = false;
    if (StoreStatus failed = m_saved->scanName(name, [&](const DbfRecord& record) -> StoreResult<bool> {
            StoreResult<Figure> value = record.number(percent);
            if (!value)
                return value.error();
            above = value.value() > Figure(100);
            return !above;
        }))
        return *failed;
    return above;
}

StoreResult<std::optional<SolidContentRow>> SolidContentTable::rowAt(const QString& name, const Figure& sc) const
{
    return m_saved->first<SolidContentRow>(name,
                                           [&](const DbfRecord& record) -> StoreResult<std::optional<SolidContentRow>> {
                                               StoreResult<bool> hit = scAt(record, sc);
                                               if (!hit)
                                                   return hit.error();
                                               if (!hit.value())
                                                   return std::optional<SolidContentRow>();
                                               StoreResult<SolidContentRow> row = rowOf(record);
                                               if (!row)
                                                   return row.error();
                                               return std::optional(std::move(row.value()));
                                           });
}

StoreStatus SolidContentTable::compact() { return m_saved->table().compact(); }

} // namespace pu::store
