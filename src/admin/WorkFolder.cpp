/*
 * Picks the working folder from the leading words of the command line, or else from the
 * environment, and hands back the words that remain as the command. A folder named by option must
 * exist, while a default one is made.
 */
#include "WorkFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pu::admin {

namespace {
QString tr(const char* text) { return QCoreApplication::translate("AdminTool", text); }
} // namespace

QString WorkFolder::defaultPath(const QProcessEnvironment& environment)
{
    // A variable that is set but empty counts as not set.
    const QString chosen = environment.value(QStringLiteral("PU_BALANCE_HOME"));
    if (!chosen.isEmpty())
        return chosen;
    return QDir(environment.value(QStringLiteral("HOME"), QDir::homePath()))
        .filePath(QStringLiteral(".local/share/pu-balance"));
}

// On a refusal the folder stays a default QDir, which means the current directory, so callers must
// test refusal before using it.
WorkFolder::Choice WorkFolder::choose(QStringList arguments, const QProcessEnvironment& environment)
{
    Choice choice;
    QString given;
    // Tells "--folder=" with nothing after it, which is refused, from no option at all, which
    // takes the default path.
    bool named = false;
    // The option counts only as the first word: "--folder=/srv/a line" gives the folder /srv/a and
    // the command "line". A lone "--folder" stays in the command.
    if (!arguments.isEmpty() && arguments.front().startsWith(QStringLiteral("--folder="))) {
        given = arguments.takeFirst().mid(int(qstrlen("--folder=")));
        named = true;
    } else if (arguments.size() >= 2 && arguments.front() == u"--folder") {
        arguments.removeFirst();
        given = arguments.takeFirst();
        named = true;
    }
    choice.command = arguments;
    if (named) {
        if (given.isEmpty() || !QFileInfo(given).isDir()) {
            choice.refusal = tr("There is no folder %1.").arg(given);
            return choice;
        }
        // Made absolute, so that a later change of the current directory does not move it.
        choice.folder = QDir(QFileInfo(given).absoluteFilePath());
        return choice;
    }
    const QString path = defaultPath(environment);
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(path)) {
        choice.refusal = tr("The working folder %1 cannot be made.").arg(path);
        return choice;
    }
    choice.folder = QDir(QFileInfo(path).absoluteFilePath());
    return choice;
}

} // namespace pu::admin
