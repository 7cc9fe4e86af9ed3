/*
 * Keeps one product's solid content rows in the team library by converting them to published
 * content and back. load and replace do the two conversions, and the rest builds on them:
 * removeSolidContent loads, filters and replaces, while pickerList loads each name that matches
 * the search. Errors from the shelf are handed on unchanged.
 */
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
    // A name that is not listed is no error here: it loads as no rows.
    if (!content.value())
        return std::vector<SolidContentRow>();
    return PublishedCalculation::singleProduct(*content.value());
}

StoreStatus LibrarySingleProducts::replace(const QString& name, const std::vector<SolidContentRow>& rows)
{
    return m_shelf.publish(name, PublishedCalculation::of(rows));
}

StoreResult<PickerList> LibrarySingleProducts::pickerList(const QString& search, Qt::CaseSensitivity letterCase) const
{
    auto names = m_shelf.matching(search, letterCase);
    if (!names)
        return names.error();
    const bool oh = m_product == core::Product::Resin;
    PickerList list;
    for (const QString& name : names.value()) {
        auto rows = load(name);
        if (!rows)
            return rows.error();
        // Each solid content once, with the figure of its first row, highest first.
        std::vector<const SolidContentRow*> firsts;
        // firsts points into rows, so rows must outlive it. Rows with sc 50, 60, 50 leave the
        // first two, listed as 60, then 50.
        for (const SolidContentRow& row : rows.value())
            if (std::none_of(firsts.begin(), firsts.end(), [&](const SolidContentRow* r) { return r->sc == row.sc; }))
                firsts.push_back(&row);
        std::stable_sort(firsts.begin(), firsts.end(),
                         [](const SolidContentRow* a, const SolidContentRow* b) { return b->sc < a->sc; });
        list.addName(LibraryShelf::pickerName(name));
        for (const SolidContentRow* row : firsts)
            list.addSingleProduct(list.addSolidContent(row->sc),
                                  LibraryShelf::pickerFigure(oh ? row->ohvalue : row->nco));
    }
    return list;
}

StoreStatus LibrarySingleProducts::removeSolidContent(const QString& name, const core::Figure& sc)
{
    auto rows = load(name);
    if (!rows)
        return rows.error();
    std::vector<SolidContentRow> kept = rows.value();
    // Drops every row with this sc. When none remains, publish retracts the name; when none
    // matched, the same rows are still published again.
    std::erase_if(kept, [&](const SolidContentRow& row) { return row.sc == sc; });
    return replace(name, kept);
}

} // namespace pu::store
