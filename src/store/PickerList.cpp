/*
 * Keeps a picker's entries in parallel arrays, some by name and some by entry, and finds an
 * entry's name by searching the running entry counts. A list is built by adding a name and then
 * its entries, because an entry is counted to the name added last. Lists built apart are joined by
 * append, which shifts the positions and indexes of the second. Names are decoded and figures
 * turned back from ten-thousandths only when a row is read.
 */
#include "store/PickerList.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace pu::store {

using core::Figure;

// Index 0 is taken from the start, so addSolidContent answers 1 or more and 0 is left to mixtures.
PickerList::PickerList() : m_solidContents(1) { }

std::uint32_t PickerList::addName(std::string_view stored)
{
    m_names.append(stored);
    m_nameEnd.push_back(std::uint32_t(m_names.size()));
    m_entryEnd.push_back(std::uint32_t(size()));
    m_mixture.push_back(false);
    return std::uint32_t(m_nameEnd.size() - 1);
}

std::uint32_t PickerList::addSolidContent(const Figure& sc)
{
    m_solidContents.push_back(sc);
    return std::uint32_t(m_solidContents.size() - 1);
}

void PickerList::push(std::uint32_t sc, std::int32_t figure)
{
    // Indexes up to 65535 fit two bytes; the first larger one copies the entries so far to four
    // bytes, and the list stays wide from then on.
    if (!m_wide && sc > std::numeric_limits<std::uint16_t>::max()) {
        m_wideSc.assign(m_narrowSc.begin(), m_narrowSc.end());
        m_narrowSc = {};
        m_wide = true;
    }
    if (m_wide)
        m_wideSc.push_back(sc);
    else
        m_narrowSc.push_back(std::uint16_t(sc));
    m_figures.push_back(figure);
    ++m_entryEnd.back();
}

void PickerList::addSingleProduct(std::uint32_t sc, std::int32_t figure) { push(sc, figure); }

void PickerList::addMixture(std::int32_t figure)
{
    m_mixture.back() = true;
    push(0, figure);
}

std::int32_t PickerList::entryFigure(std::optional<std::int64_t> tenThousandths)
{
    // The lowest 32-bit value is the marker itself, so a figure equal to it is refused too.
    if (!tenThousandths || *tenThousandths <= kNoFigure || *tenThousandths > std::numeric_limits<std::int32_t>::max())
        return kNoFigure;
    return std::int32_t(*tenThousandths);
}

std::optional<Figure> PickerList::figure(qsizetype row) const
{
    const std::int32_t value = m_figures[size_t(row)];
    if (value == kNoFigure)
        return std::nullopt;
    return Figure::fromRatio(value, 10000);
}

void PickerList::reserve(size_t names, size_t nameBytes, size_t entries)
{
    m_nameEnd.reserve(m_nameEnd.size() + names);
    m_entryEnd.reserve(m_entryEnd.size() + names);
    m_mixture.reserve(m_mixture.size() + names);
    m_names.reserve(m_names.size() + nameBytes);
    m_figures.reserve(m_figures.size() + entries);
    if (m_wide)
        m_wideSc.reserve(m_wideSc.size() + entries);
    else
        m_narrowSc.reserve(m_narrowSc.size() + entries);
}

void PickerList::append(const PickerList& other)
{
    const auto bytes = std::uint32_t(m_names.size());
    const auto entries = std::uint32_t(size());
    const auto contents = std::uint32_t(m_solidContents.size());
    reserve(other.m_nameEnd.size(), other.m_names.size(), size_t(other.size()));
    m_names.append(other.m_names);
    for (size_t name = 0; name < other.m_nameEnd.size(); ++name) {
        m_nameEnd.push_back(other.m_nameEnd[name] + bytes);
        m_mixture.push_back(other.m_mixture[name]);
    }
    // The other list's leading 0 is left out, so its indexes move up by one less than the count
    // here: with 3 contents, 1 becomes 3 and 2 becomes 4, while 0 stays 0. Equal solid contents
    // are not merged.
    m_solidContents.insert(m_solidContents.end(), other.m_solidContents.begin() + 1, other.m_solidContents.end());
    for (size_t name = 0, row = 0; name < other.m_entryEnd.size(); ++name) {
        m_entryEnd.push_back(entries + std::uint32_t(row));
        for (; row < other.m_entryEnd[name]; ++row) {
            const std::uint32_t sc = other.scIndex(qsizetype(row));
            push(sc == 0 ? 0 : sc - 1 + contents, other.m_figures[row]);
        }
    }
}

// A name that loses its last entry stays in the arrays, but no row leads to it: with ends 2, 3, 5,
// removing row 2 gives 2, 2, 4, and row 2 then belongs to the third name.
void PickerList::removeAt(qsizetype row)
{
    const std::uint32_t name = nameOf(row);
    if (m_wide)
        m_wideSc.erase(m_wideSc.begin() + row);
    else
        m_narrowSc.erase(m_narrowSc.begin() + row);
    m_figures.erase(m_figures.begin() + row);
    for (size_t later = name; later < m_entryEnd.size(); ++later)
        --m_entryEnd[later];
}

size_t PickerList::heldBytes() const
{
    return m_names.capacity() + (m_nameEnd.capacity() + m_entryEnd.capacity()) * sizeof(std::uint32_t)
        + m_mixture.capacity() / 8 + m_solidContents.capacity() * sizeof(Figure)
        + m_narrowSc.capacity() * sizeof(std::uint16_t) + m_wideSc.capacity() * sizeof(std::uint32_t)
        + m_figures.capacity() * sizeof(std::int32_t);
}

std::uint32_t PickerList::nameOf(qsizetype row) const
{
    // The first name whose entries end past the row.
    const auto name = std::upper_bound(m_entryEnd.begin(), m_entryEnd.end(), std::uint32_t(row));
    return std::uint32_t(name - m_entryEnd.begin());
}

QString PickerList::decoded(std::uint32_t name) const
{
    const std::uint32_t begin = name == 0 ? 0 : m_nameEnd[name - 1];
    const QByteArrayView bytes(m_names.data() + begin, qsizetype(m_nameEnd[name] - begin));
    // Bytes below 0x80 mean the same in GBK and Latin-1, so plain ASCII names need no decoder.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder gbk("GBK", QStringConverter::Flag::Stateless);
    return gbk.decode(bytes);
}

} // namespace pu::store
