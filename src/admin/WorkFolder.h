#pragma once

#include <QDir>
#include <QProcessEnvironment>
#include <QStringList>

namespace pu::admin {

// The working folder that pu-admin looks after, whatever folder it is run from:
//   --folder DIR (or --folder=DIR) before the command    that folder, which must exist
//   else $PU_BALANCE_HOME                                 the folder the desktop launcher uses
//   else ~/.local/share/pu-balance                        the launcher's and scripts/run.sh's
// The last two are made when missing, as the launcher makes them.
class WorkFolder
{
public:
    struct Choice
    {
        QDir folder;
        QStringList command; // the words after the folder's
        QString refusal;     // why there is no folder; empty when there is one
    };

    static Choice choose(QStringList arguments, const QProcessEnvironment& environment);
    static QString defaultPath(const QProcessEnvironment& environment);
};

} // namespace pu::admin
