/*
 * Cuts only trailing spaces off a name, so " A " becomes " A", while a search text loses white
 * space on both sides.
 */
#include "store/SaveName.h"

namespace pu::store {

QString SaveName::trimmed(const QString& name)
{
    qsizetype size = name.size();
    while (size > 0 && name.at(size - 1) == u' ')
        --size;
    return name.left(size);
}

bool SaveName::matchesSearch(const QString& name, const QString& search, Qt::CaseSensitivity letterCase)
{
    const QString text = search.trimmed();
    return text.isEmpty() || name.contains(text, letterCase);
}

} // namespace pu::store
