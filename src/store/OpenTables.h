#pragma once

#include "store/DbfTable.h"
#include "store/LocalTable.h"
#include "store/ScreenTables.h"

#include <QDir>

#include <initializer_list>
#include <memory>

namespace pu::store {

class MixtureTable;
class SolidContentTable;
class WorkspaceTable;

// A screen's local tables in the working folder, each opened shared or exclusively as the
// screen uses it, held until the screen goes. Release compacts the tables opened exclusively,
// in the order they were opened; a table opened shared is another screen's to compact.
class OpenTables : public ScreenTables
{
public:
    struct Opening
    {
        LocalTable table;
        DbfTable::Access access;
    };

    // Opens the tables in order (a missing one is created empty); the first that cannot be
    // opened gives its error, and those opened before it are closed again.
    static StoreResult<std::unique_ptr<OpenTables>> open(const QDir& folder, std::initializer_list<Opening> openings);
    ~OpenTables() override;

    SavedSingleProducts* singleProducts(core::Product product) override;
    SavedMixtures* mixtures(core::Product product) override;
    SavedWorkspaces* workspaces() override;
    std::vector<StoreError> release() override;

private:
    OpenTables();

    std::unique_ptr<SolidContentTable> m_t01;
    std::unique_ptr<SolidContentTable> m_t02;
    std::unique_ptr<MixtureTable> m_t03;
    std::unique_ptr<MixtureTable> m_t04;
    std::unique_ptr<WorkspaceTable> m_t05;
    std::vector<LocalTable> m_exclusive; // in the order they were opened
};

} // namespace pu::store
