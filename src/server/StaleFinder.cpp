/*
 * Indexes the product rows by kind and name, then by version, and looks up each component there. A
 * component whose figures occur in the newest version is current; otherwise the older versions are
 * searched from new to old, and the first one holding the figures gives the mark. Figures found in
 * no version give no mark, so a component yields one mark at most.
 */
#include "StaleFinder.h"

#include "LibraryChecks.h"

#include <algorithm>
#include <map>
#include <utility>

namespace pu::server {

using core::Figure;

namespace {

using Figures = std::vector<std::pair<const char*, Figure>>;

// The order matters: marks() reports the first figure that differs. Lists of the same kind have
// the same length and names, so they can be compared index by index.
Figures figuresOf(LibraryKind product, const LibraryRow& row)
{
    if (product == LibraryKind::Resin)
        return {{"ohvalue", row.ohvalue}, {"oh", row.oh}, {"ohew", row.ohew}};
    return {{"nco", row.nco}, {"ncoew", row.ncoew}};
}

bool sameFigures(LibraryKind product, const LibraryRow& a, const LibraryRow& b)
{
    return figuresOf(product, a) == figuresOf(product, b);
}

// A product's versions, newest last, each with its rows.
using Versions = std::map<int, std::vector<const LibraryRow*>>;

} // namespace

LibraryKind StaleFinder::productKindOf(LibraryKind holder, LibraryRow::Part part)
{
    // A workspace holds both sides, so the page decides; in a blend the holder's own kind decides
    // and the part is not looked at.
    if (holder == LibraryKind::Workspace)
        return part == LibraryRow::Part::CuringAgentPage ? LibraryKind::CuringAgent : LibraryKind::Resin;
    return holder == LibraryKind::CuringAgentBlend ? LibraryKind::CuringAgent : LibraryKind::Resin;
}

std::vector<StaleMark> StaleFinder::marks(const std::vector<ProductRow>& products,
                                          const std::vector<ComponentRow>& components)
{
    // Only pointers into `products` are kept, so the vector must not change while the index is in
    // use.
    std::map<std::pair<int, QString>, Versions> byName;
    for (const ProductRow& p : products)
        byName[{kindNumber(p.kind), p.name}][p.version].push_back(&p.row);

    std::vector<StaleMark> out;
    for (const ComponentRow& c : components) {
        if (c.row.part == LibraryRow::Part::Totals)
            continue;
        const LibraryKind product = productKindOf(c.kind, c.row.part);
        const auto found = byName.find({kindNumber(product), LibraryChecks::keyName(c.row.desc)});
        // A single version has no older one that the figures could come from.
        if (found == byName.end() || found->second.size() < 2)
            continue;
        const Versions& versions = found->second;
        const auto& [newestVersion, newestRows] = *versions.rbegin();
        const auto matches = [&](const LibraryRow* r) { return sameFigures(product, *r, c.row); };
        if (std::any_of(newestRows.begin(), newestRows.end(), matches))
            continue;
        // Starts just below the newest. With versions 1, 2 and 3 and figures found in both 1 and
        // 2, the mark says held 2, newest 3, and the break leaves version 1 unvisited.
        for (auto older = std::next(versions.rbegin()); older != versions.rend(); ++older) {
            const auto held = std::find_if(older->second.begin(), older->second.end(), matches);
            if (held == older->second.end())
                continue;
            StaleMark mark;
            mark.versionId = c.versionId;
            mark.component = LibraryChecks::keyName(c.row.desc);
            mark.heldVersion = older->first;
            mark.newestVersion = newestVersion;
            mark.sc = (*held)->sc;
            // Values are compared at one solid content only. When the newest version has no row
            // for it, the mark still goes out, with `figure` empty.
            const auto atSc = std::find_if(newestRows.begin(), newestRows.end(),
                                           [&](const LibraryRow* r) { return r->sc == mark.sc; });
            if (atSc != newestRows.end()) {
                const Figures was = figuresOf(product, **held);
                const Figures now = figuresOf(product, **atSc);
                for (size_t i = 0; i < was.size(); ++i)
                    if (!(was[i].second == now[i].second)) {
                        mark.figure = QString::fromLatin1(was[i].first);
                        mark.held = was[i].second;
                        mark.newest = now[i].second;
                        break;
                    }
            }
            out.push_back(std::move(mark));
            break;
        }
    }
    return out;
}

} // namespace pu::server
