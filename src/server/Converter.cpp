/*
 * Passes each conversion to the server through guarded(), which keeps the one-way m_lost flag. The
 * public methods wrap their server call in a lambda, so nothing runs until guarded() has seen that
 * the connection still stands. A Failed reply sets the flag and becomes std::nullopt, while Ok and
 * TooWide replies go back to the caller unchanged.
 */
#include "Converter.h"

namespace pu::server {

using core::Figure;

// Only a reference to the server is kept, so the server must outlive this object.
Converter::Converter(CalcServer& server, std::function<void()> onLost) : m_server(server), m_onLost(std::move(onLost))
{ }

template <class Row, class Call>
Converter::Answer<Row> Converter::guarded(Call call)
{
    if (m_lost)
        return std::nullopt;
    ServerReply<Row> reply = call();
    if (reply.status == ServerReply<Row>::Status::Failed) {
        // Set before the callback runs, so a conversion tried from inside onLost gets std::nullopt
        // instead of reaching the server and notifying a second time.
        m_lost = true;
        if (m_onLost)
            m_onLost();
        return std::nullopt;
    }
    return reply;
}

Converter::Answer<OhFigures> Converter::puOh(int mode, const OhFigures& given, CalcServer::Widths widths)
{
    return guarded<OhFigures>([&] { return m_server.puOh(mode, given, widths); });
}

Converter::Answer<NcoFigures> Converter::puNco(int mode, const NcoFigures& given, CalcServer::Widths widths)
{
    return guarded<NcoFigures>([&] { return m_server.puNco(mode, given, widths); });
}

Converter::Answer<std::vector<OhFigures>> Converter::puOhRows(int mode, const std::vector<OhFigures>& given,
                                                              CalcServer::Widths widths)
{
    return guarded<std::vector<OhFigures>>([&] {
        // The empty check sits inside the lambda so that, once the connection is lost, even a
        // batch without rows answers std::nullopt.
        return given.empty() ? ServerReply<std::vector<OhFigures>>::answered({})
                             : m_server.puOhRows(mode, given, widths);
    });
}

Converter::Answer<std::vector<NcoFigures>> Converter::puNcoRows(int mode, const std::vector<NcoFigures>& given,
                                                                CalcServer::Widths widths)
{
    return guarded<std::vector<NcoFigures>>([&] {
        return given.empty() ? ServerReply<std::vector<NcoFigures>>::answered({})
                             : m_server.puNcoRows(mode, given, widths);
    });
}

Converter::Answer<Figure> Converter::mixcc(const Figure& newRatio, const Figure& originalRatio)
{
    return guarded<Figure>([&] { return m_server.mixcc(newRatio, originalRatio); });
}

Converter::Answer<PperFigures> Converter::pper(const Figure& quantity, const Figure& paintGravity, const Figure& ratio,
                                               const Figure& curingGravity)
{
    return guarded<PperFigures>([&] { return m_server.pper(quantity, paintGravity, ratio, curingGravity); });
}

} // namespace pu::server
