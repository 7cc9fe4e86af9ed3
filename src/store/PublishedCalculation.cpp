#include "store/PublishedCalculation.h"

namespace pu::store {

using core::ComponentRow;
using core::Figure;
using core::SolidContentRow;
using server::LibraryContent;
using server::LibraryRow;

namespace {

Figure kept(const Figure& f) { return f.rounded(4); }

LibraryRow rowOf(const ComponentRow& c, LibraryRow::Part part)
{
    LibraryRow r;
    r.part = part;
    r.desc = c.desc;
    r.mode = c.mode;
    r.quantity = kept(c.quantity);
    r.ohvalue = kept(c.ohvalue);
    r.oh = kept(c.oh);
    r.ohew = kept(c.ohew);
    r.nco = kept(c.nco);
    r.ncoew = kept(c.ncoew);
    r.infsw = c.infsw;
    r.initsw = c.initsw;
    r.appmode = c.appmode;
    return r;
}

ComponentRow componentOf(const LibraryRow& r)
{
    ComponentRow c;
    c.desc = r.desc;
    c.mode = r.mode;
    c.quantity = r.quantity;
    c.ohvalue = r.ohvalue;
    c.oh = r.oh;
    c.ohew = r.ohew;
    c.nco = r.nco;
    c.ncoew = r.ncoew;
    c.infsw = r.infsw;
    c.initsw = r.initsw;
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

LibraryContent PublishedCalculation::of(const std::vector<SolidContentRow>& rows)
{
    LibraryContent content;
    for (const SolidContentRow& s : rows) {
        LibraryRow r;
        r.mode = s.mode;
        r.sc = kept(s.sc);
        r.ohvalue = kept(s.ohvalue);
        r.oh = kept(s.oh);
        r.ohew = kept(s.ohew);
        r.nco = kept(s.nco);
        r.ncoew = kept(s.ncoew);
        r.infsw = s.infsw;
        r.initsw = s.initsw;
        content.rows.push_back(r);
    }
    return content;
}

LibraryContent PublishedCalculation::of(const std::vector<ComponentRow>& rows, const SavedMixtureTotals& totals)
{
    LibraryContent content;
    for (const ComponentRow& c : rows)
        content.rows.push_back(rowOf(c, LibraryRow::Part::Rows));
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
        SolidContentRow s;
        s.mode = r.mode;
        s.sc = r.sc;
        s.ohvalue = r.ohvalue;
        s.oh = r.oh;
        s.ohew = r.ohew;
        s.nco = r.nco;
        s.ncoew = r.ncoew;
        s.infsw = r.infsw;
        s.initsw = r.initsw;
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
    for (const LibraryRow& r : content.rows)
        if (r.part == LibraryRow::Part::Totals)
            return {r.ohvalue, r.nco, r.ncoew, r.infsw};
    return {};
}

SavedWorkspace PublishedCalculation::workspace(const LibraryContent& content)
{
    return {content.resinName, componentsOf(content, LibraryRow::Part::ResinPage), content.curingAgentName,
            componentsOf(content, LibraryRow::Part::CuringAgentPage), content.er};
}

} // namespace pu::store
