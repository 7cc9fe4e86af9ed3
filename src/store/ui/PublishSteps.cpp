/*
 * Takes one publish through a fixed order of stages: name, library, comment, sending,
 * confirmation. A stage that fails or is cancelled returns false before the next begins, so
 * nothing is sent until the comment has been answered.
 */
#include "PublishSteps.h"

#include "LibraryFailure.h"
#include "LibraryTextDialog.h"
#include "LibraryWindow.h"

#include "screens/MessageDialog.h"
#include "screens/RunState.h"
#include "server/TeamLibrary.h"

#include <QCoreApplication>

namespace pu::store::ui {

namespace {
QString tr(const char* text) { return QCoreApplication::translate("PublishSteps", text); }
} // namespace

bool PublishSteps::publish(screens::RunState& state, server::LibraryKind kind, const QString& name,
                           const QString& blankMessage, const server::LibraryContent& content, QWidget* parent)
{
    if (name.trimmed().isEmpty()) {
        screens::MessageDialog::showExit(state, blankMessage, tr("note"), parent);
        return false;
    }
    server::TeamLibrary* library = LibraryWindow::libraryOf(state, parent);
    if (!library)
        return false;
    const std::optional<QString> comment
        = LibraryTextDialog::ask(state, tr("Publish"), tr("Comment (optional) for %1:").arg(name.trimmed()), QString(),
                                 server::TeamLibrary::maxComment, parent);
    // Only a missing value stops here; an empty comment goes on to be published.
    if (!comment)
        return false;
    const auto published = library->publish(kind, name, *comment, content);
    // This call both tests and reports the result, so the version number is read only after it
    // returned false.
    if (LibraryFailure::tell(state, published, parent))
        return false;
    screens::MessageDialog::showExit(state, tr("Published as version %1.").arg(published.value.version),
                                     QStringLiteral("ok"), parent);
    return true;
}

} // namespace pu::store::ui
