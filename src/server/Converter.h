#pragma once

#include "CalcServer.h"

#include <functional>
#include <optional>

namespace pu::server {

// The way every screen calls the conversions of the calculation server, so that the
// connection-lost rule is applied in one place: the first failed call runs `onLost` once
// (which tells the user, marks the run to end and closes the screen), and from then on no
// call reaches the server; every later call answers std::nullopt at once. Callers stop
// their work on std::nullopt. A figure too wide for its argument is not a lost connection:
// it answers TooWide and the connection stays.
//
// The batch entries convert many rows in one statement where the server allows: the batch
// either answers every row or fails as a whole, so a caller changes no row of a failed batch,
// and a failed batch counts as the one failed call (one onLost, nothing sent after it).
class Converter
{
public:
    template <class Row>
    using Answer = std::optional<ServerReply<Row>>; // nullopt: the connection is lost

    Converter(CalcServer& server, std::function<void()> onLost);

    [[nodiscard]] Answer<OhFigures> puOh(int mode, const OhFigures& given, CalcServer::Widths widths);
    [[nodiscard]] Answer<NcoFigures> puNco(int mode, const NcoFigures& given, CalcServer::Widths widths);
    // No rows: answered at once, nothing sent.
    [[nodiscard]] Answer<std::vector<OhFigures>> puOhRows(int mode, const std::vector<OhFigures>& given,
                                                          CalcServer::Widths widths);
    [[nodiscard]] Answer<std::vector<NcoFigures>> puNcoRows(int mode, const std::vector<NcoFigures>& given,
                                                            CalcServer::Widths widths);
    [[nodiscard]] Answer<core::Figure> mixcc(const core::Figure& newRatio, const core::Figure& originalRatio);
    [[nodiscard]] Answer<PperFigures> pper(const core::Figure& quantity, const core::Figure& paintGravity,
                                           const core::Figure& ratio, const core::Figure& curingGravity);

    bool lost() const { return m_lost; }

private:
    template <class Row, class Call>
    Answer<Row> guarded(Call call);

    CalcServer& m_server;
    std::function<void()> m_onLost;
    bool m_lost = false;
};

} // namespace pu::server
