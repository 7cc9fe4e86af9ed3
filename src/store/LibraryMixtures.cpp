/*
 * Serves one product's blends from the team library by translating between the shelf's content and
 * component rows. load() and totals() decode a name's newest version through PublishedCalculation,
 * and replace() encodes rows and totals the other way. pickerList() joins the shelf's name search
 * with totals() for each name found.
 */
#include "store/LibraryMixtures.h"

#include "store/PublishedCalculation.h"

namespace pu::store {

using core::ComponentRow;

LibraryMixtures::LibraryMixtures(server::TeamLibrary& library, core::Product product)
    : m_product(product), m_shelf(library, server::blendKind(product))
{ }

StoreResult<std::vector<ComponentRow>> LibraryMixtures::load(const QString& name) const
{
    auto content = m_shelf.newest(name);
    if (!content)
        return content.error();
    // A name without a listed version is no error: it loads as no rows, and totals() answers an
    // empty optional.
    if (!content.value())
        return std::vector<ComponentRow>();
    return PublishedCalculation::mixture(*content.value());
}

StoreStatus LibraryMixtures::replace(const QString& name, const std::vector<ComponentRow>& rows,
                                     const SavedMixtureTotals& totals)
{
    // publish() takes content without rows as a removal of the name.
    return m_shelf.publish(name, PublishedCalculation::of(rows, totals));
}

StoreResult<PickerList> LibraryMixtures::pickerList(const QString& search, Qt::CaseSensitivity letterCase) const
{
    auto names = m_shelf.matching(search, letterCase);
    if (!names)
        return names.error();
    const bool oh = m_product == core::Product::Resin;
    PickerList list;
    for (const QString& name : names.value()) {
        // Asks the library again for every name; the first failure ends the whole list.
        auto kept = totals(name);
        if (!kept)
            return kept.error();
        if (!kept.value())
            continue; // only mixtures with their totals are offered
        // Name and figure are added together, after the skip above, so the two stay in step.
        list.addName(LibraryShelf::pickerName(name));
        list.addMixture(LibraryShelf::pickerFigure(oh ? kept.value()->ohvalue : kept.value()->nco));
    }
    return list;
}

StoreResult<std::optional<SavedMixtureTotals>> LibraryMixtures::totals(const QString& name) const
{
    auto content = m_shelf.newest(name);
    if (!content)
        return content.error();
    if (!content.value())
        return std::optional<SavedMixtureTotals>();
    return std::optional(PublishedCalculation::totals(*content.value()));
}

} // namespace pu::store
