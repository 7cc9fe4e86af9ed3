/*
 * Builds a list whose entries refer to names and solid contents by index, so joining two lists
 * means renumbering the second one's indexes.
 */
#include "store/PickerList.h"

namespace pu::store {

using core::Figure;

// Slot 0 exists from the start because `addMixture` points every mixture at it.
PickerList::PickerList() : m_solidContents(1) { }

std::uint32_t PickerList::addName(QString name)
{
    m_names.push_back(std::move(name));
    return std::uint32_t(m_names.size() - 1);
}

std::uint32_t PickerList::addSolidContent(const Figure& sc)
{
    m_solidContents.push_back(sc);
    return std::uint32_t(m_solidContents.size() - 1);
}

void PickerList::reserve(size_t names, size_t entries)
{
    m_names.reserve(m_names.size() + names);
    m_entries.reserve(m_entries.size() + entries);
}

void PickerList::append(const PickerList& other)
{
    const auto names = std::uint32_t(m_names.size());
    const auto contents = std::uint32_t(m_solidContents.size());
    m_names.insert(m_names.end(), other.m_names.begin(), other.m_names.end());
    m_solidContents.insert(m_solidContents.end(), other.m_solidContents.begin() + 1, other.m_solidContents.end());
    m_entries.reserve(m_entries.size() + other.m_entries.size());
    // Index 0 stays shared and the rest shift, less the skipped first slot: with 3 contents here,
    // the other list's 2 becomes 4.
    for (const Entry& entry : other.m_entries)
        m_entries.push_back({entry.name + names, entry.sc == 0 ? 0 : entry.sc - 1 + contents, entry.cc});
}

void PickerList::removeAt(qsizetype row) { m_entries.erase(m_entries.begin() + row); }

} // namespace pu::store
