#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace entrymodel {

// One thing a user does on a calculator screen, in a text form that a test table holds:
//   key C          a printable key typed into the box with the focus (a digit, a letter, - , .)
//   backspace      Backspace
//   enter          Enter
//   click BOX      a click into an entry box
//   click grid     a click on the grid below its rows
//   list N         a click on the description (solid content) list, then on its item N
//   inf            a click on the INF box
//   add DESC QTY   ADD with add_desc filled in ("-" for a blank description); add P: ALT%
//   delete N yes   the Delete button of grid row N, answered Yes (or no)
//   clear, save    the Clear and Save buttons
//   name           a click into the product name (description) and the save name typed there
//   tab er         a click on the workspace's ER tab; tab page back to the blend's page
//   er TEXT        the ER box's text replaced by TEXT ("-" for empty)
//   ctrl+s, ctrl+r the keys of Save and Clear; ctrl+n DESC QTY (ctrl+n P) those of ADD (ALT%)
struct UserStep
{
    QString verb;
    QStringList args;

    QString text() const { return args.isEmpty() ? verb : verb + u' ' + args.join(u' '); }
    bool operator==(const UserStep&) const = default;

    static UserStep parse(const QString& text);
};

using Sequence = QList<UserStep>;

// "step; step; ..." and back.
QString sequenceText(const Sequence& steps);
Sequence parseSequence(const QString& text);

} // namespace entrymodel
