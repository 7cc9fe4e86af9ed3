/*
 * Opens a chosen set of the local tables together and hands them out through the saved kinds'
 * interfaces. open either yields every table asked for or the first error. It also notes which
 * tables were opened exclusively, and release later compacts just those.
 */
#include "store/OpenTables.h"

#include "store/MixtureTable.h"
#include "store/SolidContentTable.h"
#include "store/WorkspaceTable.h"

namespace pu::store {

using core::Product;

OpenTables::OpenTables() = default;
// Defined where the table types are complete, as the unique_ptr members need that to destroy their
// tables.
OpenTables::~OpenTables() = default;

namespace {

// Fills the slot on success and leaves it as it was on failure, so that one check after the switch
// serves all tables.
template <class Table>
StoreStatus into(std::unique_ptr<Table>& slot, StoreResult<std::unique_ptr<Table>> opened)
{
    if (!opened)
        return opened.error();
    slot = std::move(opened.value());
    return std::nullopt;
}

} // namespace

StoreResult<std::unique_ptr<OpenTables>> OpenTables::open(const QDir& folder, std::initializer_list<Opening> openings)
{
    std::unique_ptr<OpenTables> tables(new OpenTables);
    for (const Opening& opening : openings) {
        const DbfTable::Access access = opening.access;
        StoreStatus failed;
        switch (opening.table) {
        case LocalTable::T01:
            failed = into(tables->m_t01, SolidContentTable::open(folder, Product::Resin, access));
            break;
        case LocalTable::T02:
            failed = into(tables->m_t02, SolidContentTable::open(folder, Product::CuringAgent, access));
            break;
        case LocalTable::T03: failed = into(tables->m_t03, MixtureTable::open(folder, Product::Resin, access)); break;
        case LocalTable::T04:
            failed = into(tables->m_t04, MixtureTable::open(folder, Product::CuringAgent, access));
            break;
        case LocalTable::T05: failed = into(tables->m_t05, WorkspaceTable::open(folder, access)); break;
        }
        // Returning here destroys tables, and with it whatever was opened before the failure.
        if (failed)
            return *failed;
        // Noted only after the opening succeeded, which is why release can use the table pointers
        // without testing them.
        if (access == DbfTable::Access::Exclusive)
            tables->m_exclusive.push_back(opening.table);
    }
    return tables;
}

// Null when the product's table was not among the openings; the two getters below behave alike.
SavedSingleProducts* OpenTables::singleProducts(Product product)
{
    return product == Product::Resin ? m_t01.get() : m_t02.get();
}

SavedMixtures* OpenTables::mixtures(Product product) { return product == Product::Resin ? m_t03.get() : m_t04.get(); }

SavedWorkspaces* OpenTables::workspaces() { return m_t05.get(); }

std::vector<StoreError> OpenTables::release()
{
    std::vector<StoreError> failures;
    for (const LocalTable table : m_exclusive) {
        StoreStatus failed;
        switch (table) {
        case LocalTable::T01: failed = m_t01->compact(); break;
        case LocalTable::T02: failed = m_t02->compact(); break;
        case LocalTable::T03: failed = m_t03->compact(); break;
        case LocalTable::T04: failed = m_t04->compact(); break;
        case LocalTable::T05: failed = m_t05->compact(); break;
        }
        // A failure is collected and the loop goes on, so one table that cannot be compacted does
        // not keep the others from it.
        if (failed)
            failures.push_back(std::move(*failed));
    }
    return failures;
}

} // namespace pu::store
