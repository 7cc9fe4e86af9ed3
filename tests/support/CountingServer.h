/*
 * Stands in front of another calculation server and forwards each call to it, counting the
 * conversions and ratio calls on the way. Counters and hooks come before the forwarding, so a test
 * can change something between the program's call and the server's work. Calls about the account
 * and the library pass through uncounted.
 */
#pragma once

#include "core/deletezero.h"
#include "server/CalcServer.h"

#include <QStringList>

#include <functional>
#include <memory>

// A calculation server seen through a counter of the conversions the program sends: a batch
// of rows counts as one statement, and rows() counts the rows of them all; `beforeConversion`
// runs with the statement's number (from 1) before it is sent. The ratio calls are also kept
// as they are sent ("pper 100 1.2 0.7487 1", "mixcc 1.5 1.113"), `beforeRatioCall` running
// before each.
class CountingServer : public pu::server::CalcServer
{
public:
    // Takes over the wrapped server, which must not be null: the methods use it without a check. A
    // test that still needs the inner server keeps a raw pointer before moving it in.
    explicit CountingServer(std::unique_ptr<pu::server::CalcServer> server) : m_server(std::move(server)) { }

    // Includes the ratio calls, since ratioCall also goes through counted.
    int conversions() const { return m_conversions; }
    int rows() const { return m_rows; }
    std::function<void(int)> beforeConversion;
    QStringList ratioCalls;
    std::function<void(const QString&)> beforeRatioCall;

    pu::server::ServerReply<std::optional<pu::server::AccountRow>> accountRow() override
    {
        return m_server->accountRow();
    }
    pu::server::ServerReply<int> loginCount() override { return m_server->loginCount(); }
    pu::server::ServerReply<bool> recordLogin() override { return m_server->recordLogin(); }
    pu::server::ServerReply<bool> recordLogout() override { return m_server->recordLogout(); }
    pu::server::ServerReply<pu::server::OhFigures> puOh(int mode, const pu::server::OhFigures& given,
                                                        Widths widths) override
    {
        counted();
        return m_server->puOh(mode, given, widths);
    }
    pu::server::ServerReply<pu::server::NcoFigures> puNco(int mode, const pu::server::NcoFigures& given,
                                                          Widths widths) override
    {
        counted();
        return m_server->puNco(mode, given, widths);
    }
    pu::server::ServerReply<std::vector<pu::server::OhFigures>>
    puOhRows(int mode, const std::vector<pu::server::OhFigures>& given, Widths widths) override
    {
        // A batch of three rows adds 1 to conversions() and 3 to rows(); an empty batch adds 1 and
        // 0.
        counted(int(given.size()));
        return m_server->puOhRows(mode, given, widths);
    }
    pu::server::ServerReply<std::vector<pu::server::NcoFigures>>
    puNcoRows(int mode, const std::vector<pu::server::NcoFigures>& given, Widths widths) override
    {
        counted(int(given.size()));
        return m_server->puNcoRows(mode, given, widths);
    }
    pu::server::ServerReply<pu::core::Figure> mixcc(const pu::core::Figure& newRatio,
                                                    const pu::core::Figure& originalRatio) override
    {
        // The figures are written as deletezero gives them, so expected texts must use that form.
        ratioCall(
            QStringLiteral("mixcc %1 %2").arg(pu::core::deletezero(newRatio), pu::core::deletezero(originalRatio)));
        return m_server->mixcc(newRatio, originalRatio);
    }
    pu::server::ServerReply<pu::server::PperFigures> pper(const pu::core::Figure& quantity,
                                                          const pu::core::Figure& paintGravity,
                                                          const pu::core::Figure& ratio,
                                                          const pu::core::Figure& curingGravity) override
    {
        ratioCall(QStringLiteral("pper %1 %2 %3 %4")
                      .arg(pu::core::deletezero(quantity), pu::core::deletezero(paintGravity),
                           pu::core::deletezero(ratio), pu::core::deletezero(curingGravity)));
        return m_server->pper(quantity, paintGravity, ratio, curingGravity);
    }

    // Hands out the wrapped server's own library, so what is done through it is not seen by the
    // counters.
    pu::server::TeamLibrary* library() override { return m_server->library(); }

private:
    // The order is fixed: the counters, beforeConversion, beforeRatioCall, then the list. Inside
    // either hook ratioCalls therefore holds only the earlier calls.
    void ratioCall(const QString& call)
    {
        counted();
        if (beforeRatioCall)
            beforeRatioCall(call);
        ratioCalls << call;
    }
    void counted(int rows = 1)
    {
        ++m_conversions;
        m_rows += rows;
        // Runs after the count is raised, so the number passed equals conversions(). The check is
        // needed because calling an empty std::function throws.
        if (beforeConversion)
            beforeConversion(m_conversions);
    }

    std::unique_ptr<pu::server::CalcServer> m_server;
    int m_conversions = 0;
    int m_rows = 0;
};
