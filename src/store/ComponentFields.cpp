/*
 * Maps a ComponentRow to and from its stored fields. The constructor builds one list of figure
 * fields, tying a field name and width to a row member, and describing, reading and writing all
 * walk that list, so they agree on which figures a table has. Reading takes its values through
 * CheckedRow's range checks, writing fills a DbfRecordBuilder, and both stop at the first error.
 */
#include "store/ComponentFields.h"

#include <algorithm>

namespace pu::store {

using core::ComponentRow;
using core::Figure;
using core::Product;

ComponentFields::ComponentFields(std::initializer_list<Product> products)
{
    m_figures.push_back({"QUANTITY", 10, &ComponentRow::quantity});
    // Testing for membership instead of looping over the products keeps the field order fixed,
    // resin before curing agent, and lets a product given twice count once.
    const auto has = [&](Product p) { return std::find(products.begin(), products.end(), p) != products.end(); };
    if (has(Product::Resin))
        m_figures.insert(m_figures.end(),
                         {{"OHVALUE", 10, &ComponentRow::ohvalue},
                          {"OH", 10, &ComponentRow::oh},
                          {"OHEW", 13, &ComponentRow::ohew}});
    if (has(Product::CuringAgent))
        m_figures.insert(m_figures.end(), {{"NCO", 10, &ComponentRow::nco}, {"NCOEW", 13, &ComponentRow::ncoew}});
}

std::vector<DbfField> ComponentFields::fields() const
{
    std::vector<DbfField> fields = {{"DESC", 'C', 80, 0, 0}, {"MODE", 'N', 1, 0, 0}};
    // The offsets stay 0: DbfTable::create passes on a field's name, type, width and decimals, but
    // not its offset.
    for (const FigureField& figure : m_figures)
        fields.push_back({figure.name, 'N', figure.width, 4, 0});
    fields.insert(fields.end(), {{"INFSW", 'L', 1, 0, 0}, {"INITSW", 'L', 1, 0, 0}, {"APPMODE", 'N', 1, 0, 0}});
    return fields;
}

StoreResult<ComponentRow> ComponentFields::read(const CheckedRow& stored, int highestMode) const
{
    ComponentRow row;
    row.desc = stored.text("DESC");
    StoreResult<int> mode = stored.integer("MODE", 0, highestMode);
    if (!mode)
        return mode.error();
    row.mode = mode.value();
    StoreResult<int> appmode = stored.integer("APPMODE", 0, 1);
    if (!appmode)
        return appmode.error();
    row.appmode = appmode.value();
    for (const FigureField& figure : m_figures) {
        StoreResult<Figure> value = stored.figure(figure.name, figure.width, 4);
        if (!value)
            return value.error();
        // The member pointer picks the row's figure, so a new figure needs an entry in the
        // constructor and no change here.
        row.*figure.member = value.value();
    }
    for (auto [name, flag] : {std::pair{"INFSW", &ComponentRow::infsw}, {"INITSW", &ComponentRow::initsw}}) {
        StoreResult<bool> value = stored.logical(name);
        if (!value)
            return value.error();
        row.*flag = value.value();
    }
    return row;
}

StoreStatus ComponentFields::write(const DbfLayout& layout, const ComponentRow& row, DbfRecordBuilder& out) const
{
    // The layout must hold every field written here, because find's result is dereferenced
    // directly. An error part way leaves the earlier fields set in `out`, so the record is
    // complete only on success.
    if (StoreStatus failed = out.setText(*layout.find("DESC"), row.desc))
        return failed;
    if (StoreStatus failed = out.setNumber(*layout.find("MODE"), row.mode))
        return failed;
    for (const FigureField& figure : m_figures) {
        if (StoreStatus failed = out.setNumber(*layout.find(figure.name), row.*figure.member))
            return failed;
    }
    if (StoreStatus failed = out.setLogical(*layout.find("INFSW"), row.infsw))
        return failed;
    if (StoreStatus failed = out.setLogical(*layout.find("INITSW"), row.initsw))
        return failed;
    return out.setNumber(*layout.find("APPMODE"), row.appmode);
}

} // namespace pu::store
