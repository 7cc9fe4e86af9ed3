#pragma once

#include <QString>

namespace pu::server {

// What one library statement gave.
//   Ok       answered; `value` holds the answer.
//   Lost     the connection is to be taken as lost (a failed statement, or one past the
//            statement time limit): the connection-lost rule applies.
//   Refused  the server or the client's checks refused it; nothing was changed. `refusal`
//            says why; the screen words it.
enum class LibraryRefusal {
    None,
    NameBlank,      // a publishing without a name
    NameTooLong,    // a name longer than TeamLibrary::maxName
    CommentTooLong, // a comment longer than TeamLibrary::maxComment
    TextTooLong,    // a description or product name longer than TeamLibrary::maxDescription
    NoRows,         // nothing to publish
    NotAllowed,     // the account may not change this version (not its author, not a keeper)
    NoSuchVersion,  // the version is not there, or is retracted already
};

template <class T>
struct LibraryReply
{
    using Refusal = LibraryRefusal;
    enum class Status { Ok, Lost, Refused };

    Status status = Status::Lost;
    T value{};
    Refusal refusal = Refusal::None;
    QString error; // the driver's text for Lost; the server's for a refusal it made

    bool ok() const { return status == Status::Ok; }
    bool lost() const { return status == Status::Lost; }

    static LibraryReply answered(T v) { return {Status::Ok, std::move(v), Refusal::None, {}}; }
    static LibraryReply failed(QString text) { return {Status::Lost, T{}, Refusal::None, std::move(text)}; }
    static LibraryReply refused(Refusal why, QString text = {}) { return {Status::Refused, T{}, why, std::move(text)}; }
};

} // namespace pu::server
