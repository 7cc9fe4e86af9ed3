/*
 * Supplies the default batch conversions on top of the single-row calls that a backend implements.
 * Both go through rowByRow, which checks the widths of all rows first, then calls the server row
 * by row and gathers the answers in the given order.
 */
#include "CalcServer.h"

#include "ArgumentWidths.h"

namespace pu::server {

namespace {

// One call per row, after every row's figures were found to fit.
template <class Row, class Texts, class Call>
ServerReply<std::vector<Row>> rowByRow(const std::vector<Row>& given, Texts texts, Call call)
{
    using Reply = ServerReply<std::vector<Row>>;
    // This pass is separate so that a third row that is too wide is found before rows one and two
    // have run at the server.
    for (const Row& row : given) {
        const ArgumentWidths::Texts fitted = texts(row);
        if (!fitted.fits())
            return Reply::tooWide(fitted.tooWide);
    }
    std::vector<Row> answers;
    answers.reserve(given.size());
    for (const Row& row : given) {
        ServerReply<Row> reply = call(row);
        // A refusal by the call itself stays TooWide; turned into Failed, it would make Converter
        // give up the connection.
        if (reply.status == ServerReply<Row>::Status::TooWide)
            return Reply::tooWide(reply.argument);
        if (!reply.ok())
            return Reply::failed(reply.error);
        answers.push_back(std::move(reply.row));
    }
    return Reply::answered(std::move(answers));
}

} // namespace

ServerReply<std::vector<OhFigures>> CalcServer::puOhRows(int mode, const std::vector<OhFigures>& given, Widths widths)
{
    return rowByRow(
        given, [&](const OhFigures& row) { return ArgumentWidths::puOh(row, widths); },
        [&](const OhFigures& row) { return puOh(mode, row, widths); });
}

ServerReply<std::vector<NcoFigures>> CalcServer::puNcoRows(int mode, const std::vector<NcoFigures>& given,
                                                           Widths widths)
{
    return rowByRow(
        given, [&](const NcoFigures& row) { return ArgumentWidths::puNco(row, widths); },
        [&](const NcoFigures& row) { return puNco(mode, row, widths); });
}

} // namespace pu::server
