/*
 * Guards a write with a name check, a lookup and, for a name already taken, a question. The write
 * callback runs last and only once these have passed, and true is returned only when it reported
 * no failure.
 */
#include "SaveSteps.h"

#include "StoreFailure.h"

#include "screens/MessageDialog.h"
#include "screens/RunState.h"
#include "store/SavedNames.h"

#include <QCoreApplication>

namespace pu::store::ui {

using store::StoreResult;
using store::StoreStatus;

namespace {
QString tr(const char* text) { return QCoreApplication::translate("SaveSteps", text); }
} // namespace

bool SaveSteps::save(screens::RunState& state, const QString& name, const QString& blankMessage,
                     const store::SavedNames& saved, const Write& write, QWidget* parent)
{
    if (name.trimmed().isEmpty()) {
        screens::MessageDialog::showExit(state, blankMessage, tr("note"), parent);
        return false;
    }
    // The lookup and the write both get the name as it was given; the trimmed form serves the
    // blank test and the question.
    const StoreResult<bool> exists = saved.exists(name);
    if (!exists) {
        StoreFailure::tell(state, exists.error(), QStringLiteral("NOTE"), parent);
        return false;
    }
    if (exists.value()
        && !screens::MessageDialog::confirm2(state, name.trimmed(),
                                             tr("is already exists. Do you want to replace it ?"), tr("note"), parent))
        return false;
    // A StoreStatus that tests true holds an error, so entering this branch means the write
    // failed.
    if (const StoreStatus failure = write(name)) {
        StoreFailure::tell(state, *failure, QStringLiteral("NOTE"), parent);
        return false;
    }
    screens::MessageDialog::showExit(state, tr("Save Successfully !"), QStringLiteral("ok"), parent);
    return true;
}

} // namespace pu::store::ui
