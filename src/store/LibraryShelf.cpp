/*
 * Keeps calculations of one kind as named, versioned entries in the team library. versions() lists
 * the entries of one name and is the base of exists(), newest() and remove(), while matching()
 * goes through all names of the kind. publish() adds a version and leaves the earlier ones listed.
 * Replies that are not ok are turned into a StoreError by errorOf(), so callers handle library and
 * table failures alike.
 */
#include "store/LibraryShelf.h"

#include "server/TeamLibrary.h"
#include "store/PickerList.h"
#include "store/SaveName.h"

#include <QStringEncoder>

namespace pu::store {

using server::LibraryContent;
using server::LibraryEntry;
using server::LibraryQuery;
using server::LibraryRefusal;

namespace {
const QString kTable = QStringLiteral("lib_version");

template <class T>
StoreError errorOfReply(const server::LibraryReply<T>& reply)
{
    return LibraryShelf::errorOf(reply.lost(), reply.refusal, reply.error);
}
} // namespace

StoreError LibraryShelf::errorOf(bool lost, LibraryRefusal refusal, const QString& text)
{
    StoreError error;
    error.file = kTable;
    error.value = text;
    // Tested first, because a lost connection is reported as such whatever the refusal holds.
    if (lost) {
        error.kind = StoreError::Kind::ConnectionLost;
        return error;
    }
    switch (refusal) {
    // Name and description share the limit maxName, so only the field reported differs.
    case LibraryRefusal::NameTooLong:
    case LibraryRefusal::TextTooLong:
        error.kind = StoreError::Kind::TextTooLong;
        error.field = refusal == LibraryRefusal::NameTooLong ? QStringLiteral("name") : QStringLiteral("description");
        error.width = server::TeamLibrary::maxName;
        return error;
    case LibraryRefusal::CommentTooLong:
        error.kind = StoreError::Kind::TextTooLong;
        error.field = QStringLiteral("comment");
        error.width = server::TeamLibrary::maxComment;
        return error;
    default: break;
    }
    // Every other refusal ends here. Text that came with the reply is kept; the fixed wording only
    // fills in when there is none.
    error.kind = StoreError::Kind::Refused;
    if (error.value.isEmpty())
        error.value = refusal == LibraryRefusal::NotAllowed ? QStringLiteral("only its author or a keeper retracts it")
                                                            : QStringLiteral("not published");
    return error;
}

StoreResult<std::vector<LibraryEntry>> LibraryShelf::versions(const QString& name) const
{
    LibraryQuery query;
    query.kind = m_kind;
    query.name = name;
    query.wholeName = true;
    auto listed = m_library.browse(query);
    if (!listed.ok())
        return errorOfReply(listed);
    return std::move(listed.value);
}

StoreResult<QStringList> LibraryShelf::matching(const QString& search, Qt::CaseSensitivity letterCase) const
{
    LibraryQuery query;
    query.kind = m_kind;
    auto listed = m_library.browse(query);
    if (!listed.ok())
        return errorOfReply(listed);
    QStringList names;
    for (const LibraryEntry& entry : listed.value)
        if (SaveName::matchesSearch(entry.name, search, letterCase))
            names << entry.name;
    // The entries are versions, so a name published three times was added three times.
    names.removeDuplicates();
    names.sort();
    return names;
}

StoreResult<QStringList> LibraryShelf::names() const { return matching(QString()); }

std::string LibraryShelf::pickerName(const QString& name)
{
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(name);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

std::int32_t LibraryShelf::pickerFigure(const core::Figure& figure)
{
    // Dropping the point from four decimals gives ten-thousandths without floating-point rounding:
    // 3.25 becomes "3.2500", then 32500. Text that does not parse as a whole number is passed on
    // as nullopt.
    QString digits = figure.toText(4);
    digits.remove(QLatin1Char('.'));
    bool isNumber = false;
    const qlonglong tenThousandths = digits.toLongLong(&isNumber);
    return PickerList::entryFigure(isNumber ? std::optional<std::int64_t>(tenThousandths) : std::nullopt);
}

StoreResult<bool> LibraryShelf::exists(const QString& name) const
{
    auto listed = versions(name);
    if (!listed)
        return listed.error();
    return !listed->empty();
}

StoreResult<std::optional<LibraryContent>> LibraryShelf::newest(const QString& name) const
{
    auto listed = versions(name);
    if (!listed)
        return listed.error();
    if (listed->empty())
        return std::optional<LibraryContent>();
    // Taking the first entry as the newest relies on browse() listing newer versions before older
    // ones.
    auto content = m_library.content(listed->front().id);
    if (!content.ok())
        return errorOfReply(content);
    return std::optional<LibraryContent>(std::move(content.value));
}

StoreStatus LibraryShelf::publish(const QString& name, const LibraryContent& content)
{
    // Content without rows is not published as an empty version; the name is removed instead.
    if (content.rows.empty())
        return remove(name);
    const auto published = m_library.publish(m_kind, name, QString(), content);
    if (!published.ok())
        return errorOfReply(published);
    return std::nullopt;
}

StoreStatus LibraryShelf::remove(const QString& name)
{
    auto listed = versions(name);
    if (!listed)
        return listed.error();
    // Every version has to go, since retracting just the newest would make the one before it the
    // current one. The loop stops at the first refusal, and versions retracted until then stay
    // retracted. A name without versions counts as success.
    for (const LibraryEntry& entry : listed.value()) {
        const auto retracted = m_library.retract(entry.id);
        if (!retracted.ok())
            return errorOfReply(retracted);
    }
    return std::nullopt;
}

} // namespace pu::store
