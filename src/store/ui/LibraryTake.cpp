/*
 * Saves a published version into the local table of its kind. The kind decides the table, how the
 * published content is converted and which replace() is called. take() uses the caller's tables if
 * they hold the kind and otherwise opens just that one table, asks for a name and leaves the
 * saving to SaveSteps, which gets the writing as a callback.
 */
#include "LibraryTake.h"

#include "LibraryTextDialog.h"
#include "SaveSteps.h"
#include "TableOpening.h"

#include "screens/RunState.h"
#include "server/TeamLibrary.h"
#include "store/LocalTable.h"
#include "store/OpenTables.h"
#include "store/PublishedCalculation.h"

#include <QCoreApplication>

namespace pu::store::ui {

using server::LibraryKind;

namespace {

QString tr(const char* text) { return QCoreApplication::translate("LibraryTake", text); }

// The cast relies on the kind numbers and the LocalTable values being the same; a new kind must
// keep them in step.
LocalTable tableOf(LibraryKind kind) { return LocalTable(server::kindNumber(kind)); }

// Meant for the four product kinds: a workspace would also come out as the curing agent, so the
// switches below do not ask it for one.
core::Product productOf(LibraryKind kind)
{
    return kind == LibraryKind::Resin || kind == LibraryKind::ResinBlend ? core::Product::Resin
                                                                         : core::Product::CuringAgent;
}

// The kind's saved calculations in `tables`, or null when they do not hold it.
SavedNames* savedOf(ScreenTables& tables, LibraryKind kind)
{
    switch (kind) {
    case LibraryKind::Resin:
    case LibraryKind::CuringAgent: return tables.singleProducts(productOf(kind));
    case LibraryKind::ResinBlend:
    case LibraryKind::CuringAgentBlend: return tables.mixtures(productOf(kind));
    case LibraryKind::Workspace: break;
    }
    return tables.workspaces();
}

// The tables must hold the kind, since the pointers are used unchecked; take() makes sure of that
// first. A mixture is written together with its totals, the other kinds from one converted value.
StoreStatus write(ScreenTables& tables, LibraryKind kind, const QString& name, const server::LibraryContent& content)
{
    switch (kind) {
    case LibraryKind::Resin:
    case LibraryKind::CuringAgent:
        return tables.singleProducts(productOf(kind))->replace(name, PublishedCalculation::singleProduct(content));
    case LibraryKind::ResinBlend:
    case LibraryKind::CuringAgentBlend:
        return tables.mixtures(productOf(kind))
            ->replace(name, PublishedCalculation::mixture(content), PublishedCalculation::totals(content));
    case LibraryKind::Workspace: break;
    }
    return tables.workspaces()->replace(name, PublishedCalculation::workspace(content));
}

} // namespace

bool LibraryTake::take(screens::RunState& state, const server::LibraryEntry& entry,
                       const server::LibraryContent& content, ScreenTables* tables, QWidget* parent)
{
    // Declared outside the branch because `tables` may point into it until the function ends.
    std::unique_ptr<OpenTables> own;
    // A calculator's tables need not hold the version's kind: if they have no workspaces, taking a
    // workspace opens that table here.
    if (!tables || !savedOf(*tables, entry.kind)) {
        own = TableOpening::opened(
            state, OpenTables::open(state.workFolder(), {{tableOf(entry.kind), DbfTable::Access::Shared}}));
        if (!own)
            return false;
        tables = own.get();
    }
    bool saved = false;
    // A cancelled question skips the saving but does not return early, so a table opened above
    // still reaches its closing.
    if (const std::optional<QString> name
        = LibraryTextDialog::ask(state, tr("Take"), tr("Save Name:"), entry.name, server::TeamLibrary::maxName, parent))
        saved = SaveSteps::save(
            state, *name, tr("Please input Save Name!"), *savedOf(*tables, entry.kind),
            [&](const QString& typed) { return write(*tables, entry.kind, typed, content); }, parent);
    // Only a table opened here is closed; the calling screen goes on using its own.
    if (own)
        TableOpening::closing(state, *own);
    return saved;
}

} // namespace pu::store::ui
