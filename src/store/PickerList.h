#pragma once

#include "core/Figure.h"
#include "store/PickedComponent.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pu::store {

// The entries of a component picker's list, in the order it shows them. Each entry is a
// saved single product at one solid content (cc 0) or a saved mixture (cc 1, solid content 0).
// Held compactly for tables of a million rows, so that its size follows the names, not the
// entries: the names as one block of their stored bytes (code page 936, the tables' padding
// removed), each decoded only when it is asked for; each name's entries together, as the
// index of their solid content (two bytes while the list has fewer than 65,536 of them);
// each distinct solid content once; each entry's OH value (f1) or NCO % (f2) in ten-thousandths.
class PickerList
{
public:
    // An entry's figure that no four-decimal number of the list's width holds.
    static constexpr std::int32_t kNoFigure = std::numeric_limits<std::int32_t>::min();

    PickerList();

    qsizetype size() const { return qsizetype(m_wide ? m_wideSc.size() : m_narrowSc.size()); }
    bool isEmpty() const { return size() == 0; }

    // The entry's save name, decoded from its stored bytes.
    QString savename(qsizetype row) const { return decoded(nameOf(row)); }
    const core::Figure& sc(qsizetype row) const { return m_solidContents[scIndex(row)]; }
    int cc(qsizetype row) const { return m_mixture[nameOf(row)] ? 1 : 0; }
    // The entry's OH value or NCO %: a single product's at that solid content, a mixture's
    // total; nothing when its stored text is no such figure.
    std::optional<core::Figure> figure(qsizetype row) const;
    // The entry as a picker's Load hands it back.
    PickedComponent at(qsizetype row) const { return {savename(row), sc(row), PickedComponent::From(cc(row))}; }

    // Building, name by name: a name (its stored bytes) is added, then its entries; a solid
    // content is added once and then named by the index that adding answered.
    std::uint32_t addName(std::string_view stored);
    std::uint32_t addSolidContent(const core::Figure& sc);
    // An entry of the name added last, with its figure in ten-thousandths (or kNoFigure).
    void addSingleProduct(std::uint32_t sc, std::int32_t figure);
    void addMixture(std::int32_t figure);
    // A stored figure as an entry holds it: kNoFigure when it does not fit.
    static std::int32_t entryFigure(std::optional<std::int64_t> tenThousandths);

    // Room for this many names, name bytes and entries more.
    void reserve(size_t names, size_t nameBytes, size_t entries);
    // This list's entries followed by `other`'s.
    void append(const PickerList& other);
    void removeAt(qsizetype row);

    // The bytes the list holds.
    size_t heldBytes() const;

private:
    std::uint32_t nameOf(qsizetype row) const;
    std::uint32_t scIndex(qsizetype row) const { return m_wide ? m_wideSc[size_t(row)] : m_narrowSc[size_t(row)]; }
    void push(std::uint32_t sc, std::int32_t figure);
    QString decoded(std::uint32_t name) const;

    std::string m_names;                       // every name's stored bytes, one after the other
    std::vector<std::uint32_t> m_nameEnd;      // where each name ends in m_names
    std::vector<std::uint32_t> m_entryEnd;     // the entries before the next name's first
    std::vector<bool> m_mixture;               // by name: its entry is a mixture
    std::vector<core::Figure> m_solidContents; // the first is 0, the mixtures' solid content
    std::vector<std::uint16_t> m_narrowSc;     // by entry, while there are few solid contents
    std::vector<std::uint32_t> m_wideSc;       // by entry, once there are many
    std::vector<std::int32_t> m_figures;       // by entry
    bool m_wide = false;
};

} // namespace pu::store
