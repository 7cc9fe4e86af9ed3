/*
 * Logs an account in against the SQLite store of the working folder, then answers journal writes,
 * session counts and calculations from that one connection. A login passes the name, the store,
 * the pace, the password and the session slot in that order, and the server object is built once
 * all five have succeeded. After that the calls share m_store and ask lostReason() before they
 * touch it. The calculations first fit their figures to argument texts and compute from what those
 * texts carry, so a too wide argument is answered even when the store is gone.
 */
#include "EmbeddedCalcServer.h"

#include "EmbeddedAccounts.h"
#include "EmbeddedLibrary.h"
#include "EmbeddedProcedures.h"
#include "EmbeddedStore.h"
#include "PasswordHasher.h"
#include "SessionSlot.h"
#include "server/ArgumentWidths.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pu::server {

using core::Figure;

namespace {
// An invalid name, an unknown account and a wrong password all get this one text, with the account
// as it was typed, so the reply does not tell which of them it was.
QString loginFailed(const QString& account)
{
    return QCoreApplication::translate("EmbeddedCalcServer", "Login failed for user '%1'.").arg(account);
}

// Row cannot be deduced from the reason, so each caller names it, the optional or vector around it
// included.
template <class Row>
ServerReply<Row> lost(const QString& reason)
{
    return ServerReply<Row>::failed(reason);
}

// Every row's figures as their argument texts carry them, or the first argument too wide.
template <class Row, class Texts>
std::optional<QString> allTexts(const std::vector<Row>& given, Texts texts, std::vector<QList<Figure>>& out)
{
    out.reserve(given.size());
    for (const Row& row : given) {
        const ArgumentWidths::Texts fitted = texts(row);
        // Stops at the first row that does not fit. If the third of five rows is too wide, out
        // holds two rows, so a caller must drop out whenever a text comes back.
        if (!fitted.fits())
            return fitted.tooWide;
        out.push_back(fitted.figures());
    }
    return std::nullopt;
}
} // namespace

ServerConnector::Result EmbeddedCalcServer::connect(const QDir& workFolder, const QString& account,
                                                    const QString& password, const LoginPace& pace,
                                                    std::chrono::seconds statementLimit)
{
    // From here on the stored form is used for the query, the pace and the slot, so "abc" and "
    // ABC " are one account to all three.
    const QString code = EmbeddedAccounts::storedName(account);
    if (code.isEmpty())
        return {nullptr, loginFailed(account)};
    EmbeddedStore::Opened opened = EmbeddedStore::open(workFolder, EmbeddedStore::Opening::Existing, statementLimit);
    if (!opened.store)
        return {nullptr, opened.error};

    // Asked before the password is checked: an attempt that comes too early costs no hashing and
    // calls neither failed() nor succeeded(). It goes back with retryIn set and no error text.
    if (const std::chrono::milliseconds notYet = pace.awaitTurn(opened.store->database(), code); notYet.count() > 0) {
        ServerConnector::Result wait;
        wait.retryIn = notYet;
        return wait;
    }
    QString hash;
    {
        // The block ends the query before the pace is told the outcome, so its read does not stay
        // open on the connection.
        QSqlQuery query(opened.store->database());
        query.prepare(QStringLiteral("SELECT pwhash FROM sys_project WHERE code = ?"));
        query.addBindValue(code);
        if (!query.exec())
            return {nullptr,
                    QCoreApplication::translate("EmbeddedCalcServer",
                                                "The calculation server's store %1 cannot be read: %2")
                        .arg(QDir::toNativeSeparators(opened.store->path()), query.lastError().text())};
        if (query.next())
            hash = query.value(0).toString();
    }
    // An unknown account leaves the hash empty and takes the same way as a wrong password, the
    // call of failed() included.
    if (hash.isEmpty() || !PasswordHasher::verify(hash, password)) {
        pace.failed(opened.store->database(), code);
        return {nullptr, loginFailed(account)};
    }
    pace.succeeded(opened.store->database(), code);

    // Taken last, so that a refused login never occupies a slot. The success is already reported
    // to the pace even if this fails.
    std::unique_ptr<SessionSlot> slot = SessionSlot::take(workFolder, code);
    if (!slot)
        return {nullptr,
                QCoreApplication::translate("EmbeddedCalcServer", "The session folder %1 cannot be used.")
                    .arg(QDir::toNativeSeparators(workFolder.absoluteFilePath(SessionSlot::folderName())))};
    // The constructor is private and out of reach for make_unique, hence the plain new.
    return {
        std::unique_ptr<CalcServer>(new EmbeddedCalcServer(workFolder, code, std::move(opened.store), std::move(slot))),
        {}};
}

// The library borrows the store and calls back into this object, so it reads the members, not the
// parameters that were moved from. m_library is declared last in the class: it is built after the
// store and destroyed before it, and that order must stay.
EmbeddedCalcServer::EmbeddedCalcServer(QDir workFolder, QString login, std::unique_ptr<EmbeddedStore> store,
                                       std::unique_ptr<SessionSlot> slot)
    : m_workFolder(std::move(workFolder)),
      m_login(std::move(login)),
      m_store(std::move(store)),
      m_slot(std::move(slot)),
      m_library(std::make_unique<EmbeddedLibrary>(*m_store, m_login, [this] { return lostReason(); }))
{ }

TeamLibrary* EmbeddedCalcServer::library() { return m_library.get(); }

// Defined here because the header only forward-declares the types its unique_ptr members must
// delete.
EmbeddedCalcServer::~EmbeddedCalcServer() = default;

QString EmbeddedCalcServer::lostReason() const
{
    // Reports only a file removed or replaced. A lock held too long or a failed write shows in the
    // error of the statement itself.
    if (m_store->stillThere())
        return {};
    return QCoreApplication::translate("EmbeddedCalcServer", "The calculation server's store %1 is gone.")
        .arg(QDir::toNativeSeparators(m_store->path()));
}

ServerReply<std::optional<AccountRow>> EmbeddedCalcServer::accountRow()
{
    using Reply = ServerReply<std::optional<AccountRow>>;
    if (const QString reason = lostReason(); !reason.isEmpty())
        return lost<std::optional<AccountRow>>(reason);
    QSqlQuery query(m_store->database());
    query.prepare(QStringLiteral("SELECT l, faillock FROM sys_project WHERE code = ?"));
    query.addBindValue(m_login);
    if (!query.exec())
        return Reply::failed(query.lastError().text());
    // No row is an answer, not a failure: the account is no longer in the store.
    if (!query.next())
        return Reply::answered(std::nullopt);
    return Reply::answered(AccountRow{query.value(0).toInt(), query.value(1).toInt()});
}

ServerReply<int> EmbeddedCalcServer::loginCount()
{
    if (const QString reason = lostReason(); !reason.isEmpty())
        return lost<int>(reason);
    // Counts the slots held for this login, not journal rows, so a login without a recorded logout
    // does not raise it.
    return ServerReply<int>::answered(SessionSlot::held(m_workFolder, m_login));
}

// Adds a new row on each call with just the one time column filled; a logout does not complete the
// row of its login. A column name cannot be bound, so it is put into the SQL text and must be a
// fixed name from this class.
ServerReply<bool> EmbeddedCalcServer::record(const char* column)
{
    if (const QString reason = lostReason(); !reason.isEmpty())
        return lost<bool>(reason);
    QSqlQuery query(m_store->database());
    query.prepare(QStringLiteral("INSERT INTO sys_record (code, %1) VALUES (?, datetime('now', 'localtime'))")
                      .arg(QLatin1String(column)));
    query.addBindValue(m_login);
    if (!query.exec())
        return ServerReply<bool>::failed(query.lastError().text());
    return ServerReply<bool>::answered(true);
}

ServerReply<bool> EmbeddedCalcServer::recordLogin() { return record("login"); }
ServerReply<bool> EmbeddedCalcServer::recordLogout() { return record("logout"); }

ServerReply<OhFigures> EmbeddedCalcServer::puOh(int mode, const OhFigures& given, Widths widths)
{
    const ArgumentWidths::Texts texts = ArgumentWidths::puOh(given, widths);
    if (!texts.fits())
        return ServerReply<OhFigures>::tooWide(texts.tooWide);
    if (const QString reason = lostReason(); !reason.isEmpty())
        return lost<OhFigures>(reason);
    // The figures stand in the order of the arguments and are the ones the texts carry, which can
    // differ from those in given.
    const QList<Figure> f = texts.figures();
    const std::optional<OhFigures> answer = EmbeddedProcedures::puOh(mode, {f[0], f[1], f[2]});
    // The mode is judged here, after the widths and the store: mode 4 with figures that fit ends
    // as "PU_OH has no mode 4."
    if (!answer)
        return ServerReply<OhFigures>::failed(
            QCoreApplication::translate("EmbeddedCalcServer", "PU_OH has no mode %1.").arg(mode));
    return ServerReply<OhFigures>::answered(*answer);
}

ServerReply<NcoFigures> EmbeddedCalcServer::puNco(int mode, const NcoFigures& given, Widths widths)
{
    const ArgumentWidths::Texts texts = ArgumentWidths::puNco(given, widths);
    if (!texts.fits())
        return ServerReply<NcoFigures>::tooWide(texts.tooWide);
    if (const QString reason = lostReason(); !reason.isEmpty())
        return lost<NcoFigures>(reason);
    const QList<Figure> f = texts.figures();
    // Two figures and modes 1 and 2 only, so mode 3, which puOh takes, fails here.
    const std::optional<NcoFigures> answer = EmbeddedProcedures::puNco(mode, {f[0], f[1]});
    if (!answer)
        return ServerReply<NcoFigures>::failed(
            QCoreApplication::translate("EmbeddedCalcServer", "PU_NCO has no mode %1.").arg(mode));
    return ServerReply<NcoFigures>::answered(*answer);
}

ServerReply<std::vector<OhFigures>> EmbeddedCalcServer::puOhRows(int mode, const std::vector<OhFigures>& given,
                                                                 Widths widths)
{
    using Reply = ServerReply<std::vector<OhFigures>>;
    std::vector<QList<Figure>> figures;
    // All rows are fitted before the first is computed, so one too wide row anywhere means no
    // answers at all.
    if (const auto tooWide = allTexts(
            given, [&](const OhFigures& row) { return ArgumentWidths::puOh(row, widths); }, figures))
        return Reply::tooWide(*tooWide);
    if (const QString reason = lostReason(); !reason.isEmpty())
        return lost<std::vector<OhFigures>>(reason);
    std::vector<OhFigures> answers;
    answers.reserve(figures.size());
    // Answers keep the order and number of the given rows. The mode is looked at only inside the
    // loop, so an empty list is answered with an empty list whatever the mode.
    for (const QList<Figure>& f : figures) {
        std::optional<OhFigures> answer = EmbeddedProcedures::puOh(mode, {f[0], f[1], f[2]});
        if (!answer)
            return Reply::failed(QCoreApplication::translate("EmbeddedCalcServer", "PU_OH has no mode %1.").arg(mode));
        answers.push_back(std::move(*answer));
    }
    return Reply::answered(std::move(answers));
}

ServerReply<std::vector<NcoFigures>> EmbeddedCalcServer::puNcoRows(int mode, const std::vector<NcoFigures>& given,
                                                                   Widths widths)
{
    using Reply = ServerReply<std::vector<NcoFigures>>;
    std::vector<QList<Figure>> figures;
    if (const auto tooWide = allTexts(
            given, [&](const NcoFigures& row) { return ArgumentWidths::puNco(row, widths); }, figures))
        return Reply::tooWide(*tooWide);
    if (const QString reason = lostReason(); !reason.isEmpty())
        return lost<std::vector<NcoFigures>>(reason);
    std::vector<NcoFigures> answers;
    answers.reserve(figures.size());
    for (const QList<Figure>& f : figures) {
        // The mode is the same for all rows, so an unknown one fails at the first row and no
        // partial list goes out.
        std::optional<NcoFigures> answer = EmbeddedProcedures::puNco(mode, {f[0], f[1]});
        if (!answer)
            return Reply::failed(QCoreApplication::translate("EmbeddedCalcServer", "PU_NCO has no mode %1.").arg(mode));
        answers.push_back(std::move(*answer));
    }
    return Reply::answered(std::move(answers));
}

ServerReply<Figure> EmbeddedCalcServer::mixcc(const Figure& newRatio, const Figure& originalRatio)
{
    const ArgumentWidths::Texts texts = ArgumentWidths::mixcc(newRatio, originalRatio);
    if (!texts.fits())
        return ServerReply<Figure>::tooWide(texts.tooWide);
    if (const QString reason = lostReason(); !reason.isEmpty())
        return lost<Figure>(reason);
    const QList<Figure> f = texts.figures();
    // The order matters: a new ratio of 3 over an original of 2 gives 1.5, swapped it would give
    // 0.6667. There is no mode, so no case without an answer.
    return ServerReply<Figure>::answered(EmbeddedProcedures::mixcc(f[0], f[1]));
}

ServerReply<PperFigures> EmbeddedCalcServer::pper(const Figure& quantity, const Figure& paintGravity,
                                                  const Figure& ratio, const Figure& curingGravity)
{
    const ArgumentWidths::Texts texts = ArgumentWidths::pper(quantity, paintGravity, ratio, curingGravity);
    if (!texts.fits())
        return ServerReply<PperFigures>::tooWide(texts.tooWide);
    if (const QString reason = lostReason(); !reason.isEmpty())
        return lost<PperFigures>(reason);
    const QList<Figure> f = texts.figures();
    // With quantity 100, paint gravity 1.25, ratio 0.5 and curing gravity 1, aa is 80, bb is 50
    // and cc is 1.6. A ratio of 0 makes bb 0, and cc is then 0 as well.
    return ServerReply<PperFigures>::answered(EmbeddedProcedures::pper(f[0], f[1], f[2], f[3]));
}

} // namespace pu::server
