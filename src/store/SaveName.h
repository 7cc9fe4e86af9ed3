#pragma once

#include <QString>

namespace pu::store {

// Save names compare whole, trailing blanks ignored and letter case significant: "Mix" is
// neither "mix" nor "Mix 2", and "Mix  " is "Mix".
class SaveName
{
public:
    static QString trimmed(const QString& name);
    static bool same(const QString& a, const QString& b) { return trimmed(a) == trimmed(b); }
    // The pickers' filter: a blank search takes every name; otherwise the name must contain
    // the search text with its blanks on both sides removed, letter case significant unless
    // the picker's "Match case" is cleared.
    static bool matchesSearch(const QString& name, const QString& search,
                              Qt::CaseSensitivity letterCase = Qt::CaseSensitive);
};

} // namespace pu::store
