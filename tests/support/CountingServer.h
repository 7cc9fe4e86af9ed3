/*
 * Wraps a calculation server and passes each call on unchanged, returning the reply as it came.
 * The conversion methods go through counted() first, which raises the totals and runs the hook,
 * and only then forward the request; a conversion thus counts even if its reply is an error.
 * Account and login calls are forwarded uncounted.
 */
#pragma once

#include "server/CalcServer.h"

#include <functional>
#include <memory>

using namespace pu::core;
using namespace pu::server;

// A calculation server seen through a counter of the conversions the program sends: a batch
// of rows counts as one statement, and rows() counts the rows of them all; `beforeConversion`
// runs with the statement's number (from 1) before it is sent.
class CountingServer : public CalcServer
{
public:
    // Takes ownership of the server, which must not be null: each call goes through it without a
    // check.
    explicit CountingServer(std::unique_ptr<CalcServer> server) : m_server(std::move(server)) { }

    int conversions() const { return m_conversions; }
    int rows() const { return m_rows; }
    // May stay empty, in which case nothing runs.
    std::function<void(int)> beforeConversion;

    ServerReply<std::optional<AccountRow>> accountRow() override { return m_server->accountRow(); }
    ServerReply<int> loginCount() override { return m_server->loginCount(); }
    ServerReply<bool> recordLogin() override { return m_server->recordLogin(); }
    ServerReply<bool> recordLogout() override { return m_server->recordLogout(); }
    ServerReply<OhFigures> puOh(int mode, const OhFigures& given, Widths widths) override
    {
        counted();
        return m_server->puOh(mode, given, widths);
    }
    ServerReply<NcoFigures> puNco(int mode, const NcoFigures& given, Widths widths) override
    {
        counted();
        return m_server->puNco(mode, given, widths);
    }
    ServerReply<std::vector<OhFigures>> puOhRows(int mode, const std::vector<OhFigures>& given, Widths widths) override
    {
        // A batch of three rows adds 1 to the conversions and 3 to the rows; an empty batch adds 1
        // and 0.
        counted(int(given.size()));
        return m_server->puOhRows(mode, given, widths);
    }
    ServerReply<std::vector<NcoFigures>> puNcoRows(int mode, const std::vector<NcoFigures>& given,
                                                   Widths widths) override
    {
        counted(int(given.size()));
        return m_server->puNcoRows(mode, given, widths);
    }
    ServerReply<Figure> mixcc(const Figure& newRatio, const Figure& originalRatio) override
    {
        counted();
        return m_server->mixcc(newRatio, originalRatio);
    }
    ServerReply<PperFigures> pper(const Figure& quantity, const Figure& paintGravity, const Figure& ratio,
                                  const Figure& curingGravity) override
    {
        counted();
        return m_server->pper(quantity, paintGravity, ratio, curingGravity);
    }

private:
    // The totals are raised before the hook runs, so within it conversions() already includes the
    // statement about to be sent and equals the number passed in.
    void counted(int rows = 1)
    {
        ++m_conversions;
        m_rows += rows;
        if (beforeConversion)
            beforeConversion(m_conversions);
    }

    std::unique_ptr<CalcServer> m_server;
    int m_conversions = 0;
    int m_rows = 0;
};
