#pragma once

#include "core/Figure.h"
#include "store/PickedComponent.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace pu::store {

// The entries of a component picker's list, in the order it shows them. Each entry is a
// saved single product at one solid content (cc 0) or a saved mixture (cc 1, solid content 0).
// Held compactly for tables of a million rows: each name and each distinct solid content
// once, each entry two integers.
class PickerList
{
public:
    PickerList();

    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }

    const QString& savename(qsizetype row) const { return m_names[m_entries[size_t(row)].name]; }
    const core::Figure& sc(qsizetype row) const { return m_solidContents[m_entries[size_t(row)].sc]; }
    int cc(qsizetype row) const { return int(m_entries[size_t(row)].cc); }
    // The entry as a picker's Load hands it back.
    PickedComponent at(qsizetype row) const { return {savename(row), sc(row), PickedComponent::From(cc(row))}; }

    // Building, entry by entry: a name and a solid content are added once and then named by
    // the index that adding answered.
    std::uint32_t addName(QString name);
    std::uint32_t addSolidContent(const core::Figure& sc);
    void addSingleProduct(std::uint32_t name, std::uint32_t sc) { m_entries.push_back({name, sc, 0}); }
    void addMixture(std::uint32_t name) { m_entries.push_back({name, 0, 1}); }

    // Room for this many names and entries more.
    void reserve(size_t names, size_t entries);
    // This list's entries followed by `other`'s.
    void append(const PickerList& other);
    void removeAt(qsizetype row);

private:
    struct Entry
    {
        std::uint32_t name;
        std::uint32_t sc : 31;
        std::uint32_t cc : 1;
    };

    std::vector<QString> m_names;
    std::vector<core::Figure> m_solidContents; // the first is 0, the mixtures' solid content
    std::vector<Entry> m_entries;
};

} // namespace pu::store
