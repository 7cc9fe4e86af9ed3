#pragma once

#include <QString>

namespace pu::server {

// What one statement to the calculation server gave.
//   Ok       the server answered; `row` holds its answer.
//   Failed   the call failed (the result below 1): the connection is to be taken as lost.
//   TooWide  refused before anything was sent: an argument does not fit its width;
//            `argument` names it. Nothing reached the server, so nothing is lost.
template <class Row>
struct ServerReply
{
    enum class Status { Ok, Failed, TooWide };

    Status status = Status::Failed;
    Row row{};
    QString error;    // the driver's text for Failed (never holds a password)
    QString argument; // the argument's name for TooWide

    bool ok() const { return status == Status::Ok; }

    static ServerReply answered(Row value) { return {Status::Ok, std::move(value), {}, {}}; }
    static ServerReply failed(QString text) { return {Status::Failed, Row{}, std::move(text), {}}; }
    static ServerReply tooWide(QString name) { return {Status::TooWide, Row{}, {}, std::move(name)}; }
};

} // namespace pu::server
