#pragma once

#include "server/CalcServer.h"

#include <QStringList>

// A calculation server in memory for unit tests of the callers: answers the conversions
// with the program's relations, logs every call, and fails from a chosen call on.
class FakeCalcServer : public pu::server::CalcServer
{
public:
    // Calls numbered from 1; from call `n` on every call fails. 0: never.
    void failFromCall(int n) { m_failFrom = n; }
    const QStringList& calls() const { return m_calls; }

    pu::server::ServerReply<std::optional<pu::server::AccountRow>> accountRow() override;
    pu::server::ServerReply<int> loginCount() override;
    pu::server::ServerReply<bool> recordLogin() override;
    pu::server::ServerReply<bool> recordLogout() override;
    pu::server::ServerReply<pu::server::OhFigures> puOh(int mode, const pu::server::OhFigures& given,
                                                        Widths widths) override;
    pu::server::ServerReply<pu::server::NcoFigures> puNco(int mode, const pu::server::NcoFigures& given,
                                                          Widths widths) override;
    pu::server::ServerReply<pu::core::Figure> mixcc(const pu::core::Figure& newRatio,
                                                    const pu::core::Figure& originalRatio) override;
    pu::server::ServerReply<pu::server::PperFigures> pper(const pu::core::Figure& quantity,
                                                          const pu::core::Figure& paintGravity,
                                                          const pu::core::Figure& ratio,
                                                          const pu::core::Figure& curingGravity) override;

    std::optional<pu::server::AccountRow> account = pu::server::AccountRow{};
    int sessions = 1;

private:
    bool failing(const QString& call);
    QStringList m_calls;
    int m_failFrom = 0;
};
