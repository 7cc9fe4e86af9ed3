#pragma once

#include "server/CalcServer.h"

#include <QStringList>

using namespace pu::core;
using namespace pu::server;

// A calculation server in memory for unit tests of the callers: answers the conversions
// with the program's relations, logs every call, and fails from a chosen call on.
class FakeCalcServer : public CalcServer
{
public:
    // Calls numbered from 1; from call `n` on every call fails. 0: never.
    void failFromCall(int n) { m_failFrom = n; }
    const QStringList& calls() const { return m_calls; }

    ServerReply<std::optional<AccountRow>> accountRow() override;
    ServerReply<int> loginCount() override;
    ServerReply<bool> recordLogin() override;
    ServerReply<bool> recordLogout() override;
    ServerReply<OhFigures> puOh(int mode, const OhFigures& given, Widths widths) override;
    ServerReply<NcoFigures> puNco(int mode, const NcoFigures& given, Widths widths) override;
    ServerReply<Figure> mixcc(const Figure& newRatio, const Figure& originalRatio) override;
    ServerReply<PperFigures> pper(const Figure& quantity, const Figure& paintGravity, const Figure& ratio,
                                  const Figure& curingGravity) override;

    std::optional<AccountRow> account = AccountRow{};
    int sessions = 1;

private:
    bool failing(const QString& call);
    QStringList m_calls;
    int m_failFrom = 0;
};
