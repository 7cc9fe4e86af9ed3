/*
 * Keeps one copy of unsaved work in a workspace table file of its own in the work folder.
 * remember() writes the copy, unless the work is empty or equals the baseline set after a load or
 * save. offer() reads it back, deletes it and asks the user whether to restore it. The record's
 * name carries both the time and the save name, so read() can recover them without another field.
 */
#include "UnsavedWorkspace.h"

#include "screens/MessageDialog.h"
#include "screens/Prompter.h"
#include "screens/RunState.h"
#include "store/WorkspaceTable.h"

#include <QFile>
#include <QPushButton>

namespace pu::ratio::ui {

using store::DbfTable;
using store::SavedWorkspace;
using store::WorkspaceTable;

namespace {
// The copy's one name: its time, then the save name the workspace showed.
constexpr QLatin1Char kSeparator('|');
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// Only rows count: a product name or an ER alone does not make a workspace worth keeping.
bool isEmpty(const SavedWorkspace& workspace)
{
    return workspace.resinRows.empty() && workspace.curingAgentRows.empty();
}
} // namespace

UnsavedWorkspace::UnsavedWorkspace(QDir workFolder) : m_folder(std::move(workFolder)) { }

QString UnsavedWorkspace::path() const { return m_folder.filePath(fileName()); }

void UnsavedWorkspace::remember(const QString& savename, const SavedWorkspace& workspace, const QDateTime& now)
{
    // An empty workspace has nothing to lose: a copy made before a Clear stays.
    if (isEmpty(workspace))
        return;
    // Work equal to the baseline is already stored, so an older copy is deleted too.
    if (workspace == m_baseline) {
        forget();
        return;
    }
    auto table = WorkspaceTable::openFile(path(), DbfTable::Access::Exclusive);
    if (!table)
        return;
    const auto names = table.value()->names();
    if (!names)
        return;
    // The old records go before the new one is written, since read() looks only at the first name.
    for (const QString& name : names.value())
        table.value()->remove(name);
    table.value()->replace(now.toString(kTimeFormat) + kSeparator + savename.trimmed(), workspace);
    table.value()->compact();
}

std::optional<UnsavedWorkspace::Kept> UnsavedWorkspace::read() const
{
    if (!QFile::exists(path()))
        return std::nullopt;
    auto table = WorkspaceTable::openFile(path(), DbfTable::Access::Shared);
    if (!table)
        return std::nullopt;
    const auto names = table.value()->names();
    if (!names || names->isEmpty())
        return std::nullopt;
    const QString name = names->front();
    // The time format gives 19 characters and no separator, so the first one stands at index 19
    // and the save name starts at 20. A save name such as A|B thus comes back whole.
    const qsizetype separator = name.indexOf(kSeparator);
    Kept kept;
    kept.at = QDateTime::fromString(name.left(separator), kTimeFormat);
    // Without a separator, left(-1) gives the whole name; such a record counts as no copy.
    if (separator < 0 || !kept.at.isValid())
        return std::nullopt;
    kept.savename = name.mid(separator + 1);
    auto workspace = table.value()->load(name);
    if (!workspace)
        return std::nullopt;
    kept.workspace = std::move(workspace.value());
    return kept;
}

void UnsavedWorkspace::forget() { QFile::remove(path()); }

std::optional<UnsavedWorkspace::Kept> UnsavedWorkspace::offer(screens::RunState& state, QWidget* parent)
{
    std::optional<Kept> kept = read();
    // The file goes before the question is asked, so a copy is offered once whatever the answer.
    // From here on it exists only in `kept`.
    forget();
    if (!kept)
        return std::nullopt;
    const QString when = kept->at.date() == QDate::currentDate()
        ? kept->at.toString(QStringLiteral("HH:mm"))
        : kept->at.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    screens::MessageDialog question(screens::MessageDialog::Kind::OneLineOk,
                                    tr("Restore the unsaved ratio workspace of %1?").arg(when), {},
                                    QStringLiteral("Note"), parent);
    // Declined unless asked for: Cancel is the default.
    if (auto* cancel = question.findChild<QPushButton*>(QStringLiteral("Command2"))) {
        cancel->setDefault(true);
        cancel->setFocus();
    }
    if (state.prompter().exec(question) != QDialog::Accepted)
        return std::nullopt;
    return kept;
}

} // namespace pu::ratio::ui
