#pragma once

#include "LoginPace.h"
#include "server/CalcServer.h"
#include "server/ServerConnector.h"
#include "server/ServerLine.h"

#include <QDir>
#include <QString>

#include <memory>

namespace pu::server {

class EmbeddedLibrary;
class EmbeddedStore;
class SessionSlot;

// The calculation server of a desktop without a central server, kept in the working folder:
// the accounts and the login journal in the SQLite store (EmbeddedStore), the procedures
// computed in-process (EmbeddedProcedures), one session slot (SessionSlot) held while the
// object lives. Every statement first makes sure the store is still the file that was
// opened; once it is gone or cannot be written, statements fail as on a lost connection.
// A statement that waits for the store's lock longer than the line's statement limit fails
// the same way.
class EmbeddedCalcServer : public CalcServer
{
public:
    // Refused: a null server and a text naming the account or the store, never the password.
    // `pace` slows the attempts that follow wrong passwords; `statementLimit` bounds the wait for
    // the store's lock of every statement.
    static ServerConnector::Result connect(const QDir& workFolder, const QString& account, const QString& password,
                                           const LoginPace& pace = LoginPace(),
                                           std::chrono::seconds statementLimit = ServerLine::defaultStatementLimit);
    ~EmbeddedCalcServer() override;
    EmbeddedCalcServer(const EmbeddedCalcServer&) = delete;
    EmbeddedCalcServer& operator=(const EmbeddedCalcServer&) = delete;

    ServerReply<std::optional<AccountRow>> accountRow() override;
    ServerReply<int> loginCount() override;
    ServerReply<bool> recordLogin() override;
    ServerReply<bool> recordLogout() override;
    ServerReply<OhFigures> puOh(int mode, const OhFigures& given, Widths widths) override;
    ServerReply<NcoFigures> puNco(int mode, const NcoFigures& given, Widths widths) override;
    // In process: one loop over the rows, the store checked once.
    ServerReply<std::vector<OhFigures>> puOhRows(int mode, const std::vector<OhFigures>& given, Widths widths) override;
    ServerReply<std::vector<NcoFigures>> puNcoRows(int mode, const std::vector<NcoFigures>& given,
                                                   Widths widths) override;
    ServerReply<core::Figure> mixcc(const core::Figure& newRatio, const core::Figure& originalRatio) override;
    ServerReply<PperFigures> pper(const core::Figure& quantity, const core::Figure& paintGravity,
                                  const core::Figure& ratio, const core::Figure& curingGravity) override;
    TeamLibrary* library() override;

private:
    EmbeddedCalcServer(QDir workFolder, QString login, std::unique_ptr<EmbeddedStore> store,
                       std::unique_ptr<SessionSlot> slot);
    // Why the store cannot be used any more; empty while it can.
    QString lostReason() const;
    ServerReply<bool> record(const char* column);

    QDir m_workFolder;
    QString m_login; // the connection's login name, upper-cased
    std::unique_ptr<EmbeddedStore> m_store;
    std::unique_ptr<SessionSlot> m_slot;
    std::unique_ptr<EmbeddedLibrary> m_library;
};

} // namespace pu::server
