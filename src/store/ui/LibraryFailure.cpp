/*
 * Tells the user why a library statement did not succeed. A lost connection is handed to the run
 * state, and a refusal becomes a message worded by describe(). The template in the header drops
 * successful replies before they get here.
 */
#include "LibraryFailure.h"

#include "screens/MessageDialog.h"
#include "screens/RunState.h"
#include "server/TeamLibrary.h"

#include <QCoreApplication>
#include <QWidget>

namespace pu::store::ui {

using server::LibraryRefusal;
using server::TeamLibrary;

namespace {
// The class is no QObject and has no tr() of its own; this one looks the texts up under the
// context "LibraryFailure".
QString tr(const char* text) { return QCoreApplication::translate("LibraryFailure", text); }
} // namespace

QString LibraryFailure::describe(LibraryRefusal refusal)
{
    switch (refusal) {
    case LibraryRefusal::NameBlank: return tr("A calculation is published under its save name: type one first.");
    case LibraryRefusal::NameTooLong:
        return tr("The name is longer than %1 characters; the library does not take it.").arg(TeamLibrary::maxName);
    case LibraryRefusal::CommentTooLong:
        return tr("The comment is longer than %1 characters; the library does not take it.")
            .arg(TeamLibrary::maxComment);
    case LibraryRefusal::TextTooLong:
        return tr("A description or product name is longer than %1 characters; the library does not take it.")
            .arg(TeamLibrary::maxDescription);
    case LibraryRefusal::NoRows: return tr("There is nothing to publish.");
    case LibraryRefusal::NotAllowed:
        return tr("Only the version's author or a library keeper may retract it. Nothing was changed.");
    case LibraryRefusal::NoSuchVersion: return tr("The version is no longer listed in the library.");
    // None, like a value without a case, leaves the switch and gets the general text, so a message
    // is never empty.
    case LibraryRefusal::None: break;
    }
    return tr("The library refused the request. Nothing was changed.");
}

void LibraryFailure::tell(screens::RunState& state, bool lost, LibraryRefusal refusal, QWidget* screen)
{
    // The loss is tested first and the refusal is then ignored. The screen may be a widget inside
    // a window, so its window() is passed on; a null screen gives a null window.
    if (lost) {
        state.connectionLost(screen ? screen->window() : nullptr);
        return;
    }
    screens::MessageDialog::showExit(state, describe(refusal), tr("note"), screen);
}

} // namespace pu::store::ui
