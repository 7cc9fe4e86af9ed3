/*
 * Turns saved single products, mixtures and workspaces into one flat list of library rows and
 * back. A row's part tells where it belongs, so the way back picks rows by part and keeps the
 * order it finds them in. Component and solid content rows pass through withFigures in both
 * directions, which keeps their shared fields in step.
 */
#include "store/PublishedCalculation.h"

namespace pu::store {

using core::ComponentRow;
using core::Figure;
using core::SolidContentRow;
using server::LibraryContent;
using server::LibraryRow;

namespace {

// Four decimals: 12.34567 becomes 12.3457.
Figure kept(const Figure& f) { return f.rounded(4); }

// The fields every row kind shares, from one kind to another: the figures at the 4 decimals
// the tables keep.
template <class To, class From>
To withFigures(const From& from)
{
    To to;
    to.mode = from.mode;
    to.ohvalue = kept(from.ohvalue);
    to.oh = kept(from.oh);
    to.ohew = kept(from.ohew);
    to.nco = kept(from.nco);
    to.ncoew = kept(from.ncoew);
    to.infsw = from.infsw;
    to.initsw = from.initsw;
    return to;
}

LibraryRow rowOf(const ComponentRow& c, LibraryRow::Part part)
{
    LibraryRow r = withFigures<LibraryRow>(c);
    r.part = part;
    r.desc = c.desc;
    r.quantity = kept(c.quantity);
    r.appmode = c.appmode;
    return r;
}

// rowOf has already rounded quantity, so it is copied as it stands; quantitysw keeps the value a
// new ComponentRow has.
ComponentRow componentOf(const LibraryRow& r)
{
    ComponentRow c = withFigures<ComponentRow>(r);
    c.desc = r.desc;
    c.quantity = r.quantity;
    c.appmode = r.appmode;
    return c;
}

std::vector<ComponentRow> componentsOf(const LibraryContent& content, LibraryRow::Part part)
{
    std::vector<ComponentRow> rows;
    for (const LibraryRow& r : content.rows)
        if (r.part == part)
            rows.push_back(componentOf(r));
    return rows;
}

} // namespace

// A row's part stays as a new LibraryRow has it, and singleProduct takes back only rows whose part
// is Rows.
LibraryContent PublishedCalculation::of(const std::vector<SolidContentRow>& rows)
{
    LibraryContent content;
    for (const SolidContentRow& s : rows) {
        LibraryRow r = withFigures<LibraryRow>(s);
        r.sc = kept(s.sc);
        content.rows.push_back(r);
    }
    return content;
}

LibraryContent PublishedCalculation::of(const std::vector<ComponentRow>& rows, const SavedMixtureTotals& totals)
{
    LibraryContent content;
    for (const ComponentRow& c : rows)
        content.rows.push_back(rowOf(c, LibraryRow::Part::Rows));
    // A mixture without components gets no totals row, so its content has no rows, and totals then
    // answers a default SavedMixtureTotals.
    if (!rows.empty()) {
        LibraryRow t;
        t.part = LibraryRow::Part::Totals;
        t.ohvalue = kept(totals.ohvalue);
        t.nco = kept(totals.nco);
        t.ncoew = kept(totals.ncoew);
        t.infsw = totals.infsw;
        content.rows.push_back(t);
    }
    return content;
}

LibraryContent PublishedCalculation::of(const SavedWorkspace& workspace)
{
    LibraryContent content;
    for (const ComponentRow& c : workspace.resinRows)
        content.rows.push_back(rowOf(c, LibraryRow::Part::ResinPage));
    for (const ComponentRow& c : workspace.curingAgentRows)
        content.rows.push_back(rowOf(c, LibraryRow::Part::CuringAgentPage));
    // The names and ER belong to the content, not to a row, so they are carried even when both
    // blends are empty.
    content.resinName = workspace.resinName;
    content.curingAgentName = workspace.curingAgentName;
    content.er = kept(workspace.er);
    return content;
}

std::vector<SolidContentRow> PublishedCalculation::singleProduct(const LibraryContent& content)
{
    std::vector<SolidContentRow> rows;
    for (const LibraryRow& r : content.rows) {
        if (r.part != LibraryRow::Part::Rows)
            continue;
        SolidContentRow s = withFigures<SolidContentRow>(r);
        s.sc = r.sc;
        rows.push_back(s);
    }
    return rows;
}

std::vector<ComponentRow> PublishedCalculation::mixture(const LibraryContent& content)
{
    return componentsOf(content, LibraryRow::Part::Rows);
}

SavedMixtureTotals PublishedCalculation::totals(const LibraryContent& content)
{
    // The first totals row found answers, its values given in the order SavedMixtureTotals
    // declares them.
    for (const LibraryRow& r : content.rows)
        if (r.part == LibraryRow::Part::Totals)
            return {r.ohvalue, r.nco, r.ncoew, r.infsw};
    return {};
}

SavedWorkspace PublishedCalculation::workspace(const LibraryContent& content)
{
    // The values follow the member order of SavedWorkspace; both names and both row lists share a
    // type, so swapping them would still compile.
    return {content.resinName, componentsOf(content, LibraryRow::Part::ResinPage), content.curingAgentName,
            componentsOf(content, LibraryRow::Part::CuringAgentPage), content.er};
}

} // namespace pu::store
