#include "store/LibrarySingleProducts.h"

#include "store/PublishedCalculation.h"

#include <algorithm>
#include <functional>

namespace pu::store {

using core::SolidContentRow;

LibrarySingleProducts::LibrarySingleProducts(server::TeamLibrary& library, core::Product product)
    : m_product(product), m_shelf(library, server::singleKind(product))
{ }

StoreResult<std::vector<SolidContentRow>> LibrarySingleProducts::load(const QString& name) const
{
    auto content = m_shelf.newest(name);
    if (!content)
        return content.error();
    if (!content.value())
        return std::vector<SolidContentRow>();
    return PublishedCalculation::singleProduct(*content.value());
}

StoreStatus LibrarySingleProducts::replace(const QString& name, const std::vector<SolidContentRow>& rows)
{
    return m_shelf.publish(name, PublishedCalculation::of(rows));
}

StoreResult<PickerList> LibrarySingleProducts::pickerList(const QString& search) const
{
    auto names = m_shelf.matching(search);
    if (!names)
        return names.error();
    PickerList list;
    for (const QString& name : names.value()) {
        auto rows = load(name);
        if (!rows)
            return rows.error();
        std::vector<core::Figure> contents;
        for (const SolidContentRow& row : rows.value())
            if (std::find(contents.begin(), contents.end(), row.sc) == contents.end())
                contents.push_back(row.sc);
        std::sort(contents.begin(), contents.end(), std::greater<>());
        const std::uint32_t index = list.addName(name);
        for (const core::Figure& sc : contents)
            list.addSingleProduct(index, list.addSolidContent(sc));
    }
    return list;
}

StoreStatus LibrarySingleProducts::removeSolidContent(const QString& name, const core::Figure& sc)
{
    auto rows = load(name);
    if (!rows)
        return rows.error();
    std::vector<SolidContentRow> kept = rows.value();
    std::erase_if(kept, [&](const SolidContentRow& row) { return row.sc == sc; });
    return replace(name, kept);
}

} // namespace pu::store
