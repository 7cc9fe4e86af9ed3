/*
 * Runs the embedded calculation server against a real SQLite store in a temporary folder, which is
 * made anew with one account before each test. The tests log in through connect, use the
 * CalcServer it returns, and check answers, login pacing, journal rows, session counts and
 * failures of the store. Where the server's own word is not enough, StoreReader looks into the
 * tables over a separate connection. Sessions of other processes are tested by starting this same
 * program with --hold-session, which main handles before the test runner sees the arguments.
 */
#include "server/LoginPassword.h"
#include "server/ServerConnector.h"
#include "server/embedded/EmbeddedAccounts.h"
#include "server/embedded/EmbeddedCalcServer.h"
#include "server/embedded/EmbeddedStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sodium.h>

#include <cstdio>
#include <iostream>

using namespace pu::core;
using namespace pu::server;

namespace {
// Cheap hashes, so tests that make accounts stay quick; verification reads them from the hash.
PasswordHasher cheapHasher() { return PasswordHasher({crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}); }

// The text must parse, as the result is dereferenced without a test.
Figure fig(const QString& text) { return *Figure::parse(text); }

// Reads the store from outside the server, under a connection of its own.
class StoreReader
{
public:
    // The connection name is fixed, so only one reader may be alive at a time: adding a second
    // connection of that name would replace the first. The local handle ends with the constructor,
    // which leaves none behind when the connection is removed.
    explicit StoreReader(const QDir& folder)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(EmbeddedStore::path(folder));
        db.open();
    }
    // Qt wants no handle or query left on a connection when it is removed; rows() keeps both local
    // for that reason.
    ~StoreReader() { QSqlDatabase::removeDatabase(m_name); }
    // Gives each row as texts in the order of the selected columns. A query that fails gives an
    // empty list, so a caller should check the number of rows before indexing them.
    QList<QStringList> rows(const QString& sql)
    {
        QList<QStringList> out;
        {
            QSqlQuery query(QSqlDatabase::database(m_name));
            if (!query.exec(sql))
                return out;
            while (query.next()) {
                QStringList row;
                // NULL gets a text of its own, as toString() would make it look the same as an
                // empty string.
                for (int i = 0; i < query.record().count(); ++i)
                    row << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
                out << row;
            }
        }
        return out;
    }

private:
    QString m_name = QStringLiteral("reader");
};

// The child's part: connects and holds the session until stdin closes or it is killed.
int holdSession(const QString& folder, const QString& account, const QString& password)
{
    auto result = EmbeddedCalcServer::connect(QDir(folder), account, password);
    if (!result.server) {
        std::cout << "refused " << result.error.toStdString() << std::endl;
        return 1;
    }
    // The flush of std::endl matters: the parent waits for this line before it counts sessions,
    // and text left in the buffer would keep it waiting.
    std::cout << "held" << std::endl;
    // Blocks until a byte or the end of input arrives. Returning then destroys result, and with it
    // the server and its session.
    std::getchar();
    return 0;
}
} // namespace

class TestEmbeddedCalcServer : public QObject
{
    Q_OBJECT

public:
    // The program path is this executable's own, needed to start a second copy of it as the child
    // process.
    explicit TestEmbeddedCalcServer(QString program) : m_program(std::move(program)) { }

private:
    QString m_program;
    // Replaced by init() before each test, which deletes the previous folder with its store.
    // Servers are locals of the test functions, so they are gone by then.
    std::unique_ptr<QTemporaryDir> m_dir;

    QDir folder() const { return QDir(m_dir->path()); }
    // Logs in to the store of the current test. A refusal gives a null pointer and prints the
    // reason as a warning, so the caller must test the pointer before using it.
    std::unique_ptr<CalcServer> connected(const QString& account = QStringLiteral("ALICE"),
                                          const QString& password = QStringLiteral("secret"))
    {
        auto result = EmbeddedCalcServer::connect(folder(), account, password);
        if (!result.server)
            qWarning() << result.error;
        return std::move(result.server);
    }

private slots:
    // Qt Test calls this before every data row as well as every plain test, so wrong passwords
    // counted in one row cannot slow down the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The account is made as alice with Secret, yet the tests log in as ALICE with secret:
        // they rely on the account's case being ignored and on the password being kept in lower
        // case.
        QCOMPARE(
            EmbeddedAccounts::create(folder(), QStringLiteral("alice"), QStringLiteral("Secret"), 1, cheapHasher()),
            EmbeddedAccounts::Created);
    }

    void conversions_data()
    {
        // mode says which figure of the call is the given one, counted from 1. mixcc and pper have
        // no mode, and their rows carry an unused 0.
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("answer");
        // The OH rows agree with OH value = 33 x OH % and OH value x OH(EW) = 56100: here 56.1 /
        // 33 = 1.7 and 56100 / 56.1 = 1000.
        QTest::newRow("PU_OH OH value given")
            << "oh" << 1 << QStringList{"56.1", "0", "0"} << QStringList{"56.1", "1.7", "1000"};
        // The argument is rounded before it is used. Calculating with 56.10004 itself would give
        // an OH(EW) of 999.9993 instead of 1000.
        QTest::newRow("PU_OH OH value taken as its 4-decimal text")
            << "oh" << 1 << QStringList{"56.10004", "0", "0"} << QStringList{"56.1", "1.7", "1000"};
        QTest::newRow("PU_OH OH % given")
            << "oh" << 2 << QStringList{"0", "3.4", "0"} << QStringList{"112.2", "3.4", "500"};
        // 56100 / 3 = 18700 for the OH value, and 1700 / 3 = 566.6667 for OH %.
        QTest::newRow("PU_OH OH(EW) given, OH % straight from it")
            << "oh" << 3 << QStringList{"0", "0", "3"} << QStringList{"18700", "566.6667", "3"};
        // A given figure of zero cannot be divided by, so all three answers are zero. The nines in
        // the other places show that figures which are not the given one are neither used nor
        // handed back.
        QTest::newRow("PU_OH zero OH value answers zeros")
            << "oh" << 1 << QStringList{"0", "9", "9"} << QStringList{"0", "0", "0"};
        QTest::newRow("PU_OH zero OH(EW) answers zeros")
            << "oh" << 3 << QStringList{"9", "9", "0"} << QStringList{"0", "0", "0"};
        // The NCO rows agree with NCO % x NCO(EW) = 4200: 4200 / 12.5 = 336, and 4200 / 7 = 600 in
        // the next row.
        QTest::newRow("PU_NCO NCO % given") << "nco" << 1 << QStringList{"12.5", "0"} << QStringList{"12.5", "336"};
        QTest::newRow("PU_NCO NCO(EW) given") << "nco" << 2 << QStringList{"0", "7"} << QStringList{"600", "7"};
        QTest::newRow("PU_NCO zero NCO % answers zero") << "nco" << 1 << QStringList{"0", "5"} << QStringList{"0", "0"};
        QTest::newRow("mixcc") << "mixcc" << 0 << QStringList{"3", "4"} << QStringList{"0.75"};
        // 0.0001 / 2 = 0.00005 lies exactly halfway between two four-decimal figures and goes to
        // 0.0001; the negative row mirrors it.
        QTest::newRow("mixcc half rounds away from zero")
            << "mixcc" << 0 << QStringList{"0.0001", "2"} << QStringList{"0.0001"};
        QTest::newRow("mixcc negative half rounds away from zero")
            << "mixcc" << 0 << QStringList{"-0.0001", "2"} << QStringList{"-0.0001"};
        QTest::newRow("mixcc original ratio zero") << "mixcc" << 0 << QStringList{"3", "0"} << QStringList{"0"};
        // aa = 100 / 1.25 = 80, bb = 100 x 0.5 / 1 = 50, and cc = aa / bb = 1.6.
        QTest::newRow("pper") << "pper" << 0 << QStringList{"100", "1.25", "0.5", "1"}
                              << QStringList{"80", "50", "1.6"};
        // The exact quotient is 11/13 = 0.84615..., which rounds to 0.8462. Dividing the rounded
        // answers, 2.3077 / 2.7273, would give 0.8461.
        QTest::newRow("pper cc from exact aa and bb, rounded once")
            << "pper" << 0 << QStringList{"3", "1.3", "1", "1.1"} << QStringList{"2.3077", "2.7273", "0.8462"};
        QTest::newRow("pper all zeros") << "pper" << 0 << QStringList{"0", "0", "0", "0"} << QStringList{"0", "0", "0"};
        // Only what depends on the zero gravity becomes zero: bb cannot be formed and cc would
        // divide by it, while aa is still 100 / 1.25 = 80.
        QTest::newRow("pper zero curing agent gravity")
            << "pper" << 0 << QStringList{"100", "1.25", "0.5", "0"} << QStringList{"80", "0", "0"};
    }
    void conversions()
    {
        QFETCH(QString, call);
        QFETCH(int, mode);
        QFETCH(QStringList, given);
        QFETCH(QStringList, answer);
        auto server = connected();
        QVERIFY(server);
        // The calls below index this list directly, so each data row must give as many figures as
        // its call takes: three for oh, two for nco and mixcc, four for pper.
        QList<Figure> g;
        for (const QString& t : given)
            g << fig(t);
        QList<Figure> got;
        if (call == u"oh") {
            const auto r = server->puOh(mode, {g[0], g[1], g[2]}, CalcServer::Widths::Calculation);
            QVERIFY(r.ok());
            got = {r.row.ohvalue, r.row.oh, r.row.ohew};
        } else if (call == u"nco") {
            const auto r = server->puNco(mode, {g[0], g[1]}, CalcServer::Widths::Calculation);
            QVERIFY(r.ok());
            got = {r.row.nco, r.row.ncoew};
        } else if (call == u"mixcc") {
            const auto r = server->mixcc(g[0], g[1]);
            QVERIFY(r.ok());
            got = {r.row};
        } else {
            const auto r = server->pper(g[0], g[1], g[2], g[3]);
            QVERIFY(r.ok());
            got = {r.row.aa, r.row.bb, r.row.cc};
        }
        // Both sides are brought to four decimals before comparing, so 0.75 in the table matches
        // an answer of 0.7500, and a mismatch prints readable figures.
        QStringList texts;
        for (const Figure& f : got)
            texts << f.toText(4);
        QStringList expected;
        for (const QString& t : answer)
            expected << fig(t).toText(4);
        QCOMPARE(texts, expected);
    }

    void tooWideIsRefusedAndTheConnectionStays()
    {
        auto server = connected();
        QVERIFY(server);
        // 100000.0000 has 11 characters, one more than the OH value may take. The reply has a
        // status of its own for this, apart from Failed, and names the argument.
        const auto wide = server->puOh(1, {fig("100000"), 0, 0}, CalcServer::Widths::Calculation);
        QCOMPARE(wide.status, ServerReply<OhFigures>::Status::TooWide);
        QCOMPARE(wide.argument, QStringLiteral("ohvalue"));
        // 1000000.0000 has 12 characters: the recalculation takes it, while the same call with the
        // calculation's widths refuses it just below.
        const auto recalculated = server->puNco(1, {fig("1000000"), 0}, CalcServer::Widths::Recalculation);
        QVERIFY(recalculated.ok());
        QCOMPARE(server->puNco(1, {fig("1000000"), 0}, CalcServer::Widths::Calculation).argument,
                 QStringLiteral("nco"));
        // The refusals above must leave the session usable, which an ordinary call on the same
        // server shows.
        QVERIFY(server->mixcc(1, 1).ok());
    }

    void unknownModeFails()
    {
        auto server = connected();
        // puOh is used with modes 1 to 3 and puNco with 1 and 2, so 4 and 3 are the first values
        // beyond them. They come back as a failed reply, not as zeros.
        QCOMPARE(server->puOh(4, {}, CalcServer::Widths::Calculation).status, ServerReply<OhFigures>::Status::Failed);
        QCOMPARE(server->puNco(3, {}, CalcServer::Widths::Calculation).status, ServerReply<NcoFigures>::Status::Failed);
    }

    void logins_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as the login screen sends it") << "ALICE"
                                                      << "secret" << true;
        QTest::newRow("account case ignored, blanks trimmed") << " alice "
                                                              << "secret" << true;
        // connect compares the password as it is given and does not lower-case it; that is left to
        // the caller.
        QTest::newRow("password in capitals was stored lower-cased") << "ALICE"
                                                                     << "Secret" << false;
        QTest::newRow("wrong password") << "ALICE"
                                        << "secrets" << false;
        QTest::newRow("empty password") << "ALICE"
                                        << "" << false;
        QTest::newRow("unknown account") << "BOB"
                                         << "secret" << false;
        QTest::newRow("empty account") << ""
                                       << "secret" << false;
    }
    void logins()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        const auto result = EmbeddedCalcServer::connect(folder(), account, password);
        QCOMPARE(bool(result.server), accepted);
        if (accepted) {
            QVERIFY(result.error.isEmpty());
            return;
        }
        // The message repeats the account as it was typed, blanks and case included, and opens the
        // same way for an unknown account as for a wrong password.
        QVERIFY2(result.error.startsWith(QStringLiteral("Login failed for user '%1'").arg(account)),
                 qPrintable(result.error));
        // An empty password is left out because every string contains the empty string, so the
        // check would fail for it.
        if (!password.isEmpty())
            QVERIFY(!result.error.contains(password, Qt::CaseInsensitive));
    }

    void brokenStores_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no store file
        QTest::addColumn<QString>("says");
        QTest::newRow("missing store") << QByteArray() << "There is no calculation server store";
        QTest::newRow("not a database") << QByteArray("not a database, just text\n").repeated(100) << "cannot be used";
        // This text is a marker, not file content: the test sees it and builds a real SQLite
        // database that lacks the server's tables.
        QTest::newRow("database without the tables") << QByteArray("sqlite-without-tables") << "cannot be used";
    }
    void brokenStores()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        // A folder of its own is needed, since init() has already put a working store into
        // folder().
        QTemporaryDir dir;
        const QString path = EmbeddedStore::path(QDir(dir.path()));
        if (content == "sqlite-without-tables") {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // The table is there to get a valid database file written: SQLite leaves a new file
            // empty until something is stored in it.
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE other (x INTEGER)"));
            db.close();
            // The handle is let go before its connection is removed; otherwise Qt would warn that
            // the connection is still in use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("maker"));
        } else if (!content.isEmpty()) {
            // The file object ends with this block, which flushes and closes it before connect
            // reads the content.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const auto result
            = EmbeddedCalcServer::connect(QDir(dir.path()), QStringLiteral("ALICE"), QStringLiteral("secret"));
        QVERIFY(!result.server);
        // The message has to name the store's path as well as the trouble, so that the user can
        // tell which file is meant.
        QVERIFY2(result.error.contains(says) && result.error.contains(path), qPrintable(result.error));
        QCOMPARE(QFileInfo::exists(path), !content.isEmpty()); // connecting never makes a store
        QVERIFY(!EmbeddedAccounts::hasAny(QDir(dir.path())));
    }

    void passwordsAreSaltedHashes()
    {
        // The same password is stored three times: for alice in two stores and for bob beside her
        // in one. Three different hashes then show that the salt comes neither from the password,
        // nor the account name, nor the store.
        QTemporaryDir other;
        QCOMPARE(EmbeddedAccounts::create(QDir(other.path()), QStringLiteral("alice"), QStringLiteral("Secret"), 1,
                                          cheapHasher()),
                 EmbeddedAccounts::Created);
        QCOMPARE(EmbeddedAccounts::create(folder(), QStringLiteral("bob"), QStringLiteral("Secret"), 0, cheapHasher()),
                 EmbeddedAccounts::Created);
        QStringList hashes;
        for (const QDir& dir : {folder(), QDir(other.path())}) {
            // Declared inside the loop so that each reader is gone before the next one takes the
            // same connection name.
            StoreReader reader(dir);
            for (const QStringList& row : reader.rows(QStringLiteral("SELECT code, pwhash FROM sys_project")))
                hashes << row[1];
        }
        QCOMPARE(hashes.size(), 3);
        QCOMPARE(QSet<QString>(hashes.begin(), hashes.end()).size(), 3);
        // libsodium writes the algorithm and its cost settings into the hash text, which is why
        // logins work on accounts made with the cheap settings.
        for (const QString& hash : hashes)
            QVERIFY2(hash.startsWith(QStringLiteral("$argon2id$")), qPrintable(hash));

        QFile store(EmbeddedStore::path(folder()));
        QVERIFY(store.open(QIODevice::ReadOnly));
        // The raw bytes are searched, not the tables, so a password left anywhere in the file
        // would be found, in the form typed or the form kept.
        const QByteArray bytes = store.readAll();
        QVERIFY(!bytes.contains("secret") && !bytes.contains("Secret"));
        // Neither the group nor others may read the store; the masked permissions must come out
        // empty.
        QCOMPARE(store.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    void creatingAccounts_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("status");
        // Ten characters is the longest account name accepted; the next row has eleven.
        QTest::newRow("ten characters") << "ABCDEFGHIJ"
                                        << "pw" << 0 << int(EmbeddedAccounts::Created);
        QTest::newRow("eleven characters") << "ABCDEFGHIJK"
                                           << "pw" << 0 << int(EmbeddedAccounts::Invalid);
        // init() has already made alice, and names that differ only in case count as one account.
        QTest::newRow("same account in another case") << "Alice"
                                                      << "pw" << 0 << int(EmbeddedAccounts::Exists);
        QTest::newRow("blank account") << "   "
                                       << "pw" << 0 << int(EmbeddedAccounts::Invalid);
        QTest::newRow("control character") << "BO\tB"
                                           << "pw" << 0 << int(EmbeddedAccounts::Invalid);
        QTest::newRow("empty password") << "BOB"
                                        << "" << 0 << int(EmbeddedAccounts::Invalid);
        // The password is trimmed before it is kept, so one made only of blanks is as empty as the
        // row above.
        QTest::newRow("password of blanks only") << "BOB"
                                                 << " \t  " << 0 << int(EmbeddedAccounts::Invalid);
        // The other rows use 0 and 1, which are accepted; 2 is the first value above them.
        QTest::newRow("language 2") << "BOB"
                                    << "pw" << 2 << int(EmbeddedAccounts::Invalid);
        // An account name is only a value in the store, so one that looks like a path is accepted
        // and must be able to log in.
        QTest::newRow("name of a path") << "../x"
                                        << "pw" << 1 << int(EmbeddedAccounts::Created);
    }
    void creatingAccounts()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(int, language);
        QFETCH(int, status);
        QCOMPARE(int(EmbeddedAccounts::create(folder(), account, password, language, cheapHasher())), status);
        // Being told that the account was created is not enough: it must also log in with the very
        // texts it was made with, carry its language, and count its own session as the only one.
        if (status == EmbeddedAccounts::Created) {
            auto server = connected(account, password);
            QVERIFY(server);
            QCOMPARE(server->accountRow().row->l, language);
            QCOMPARE(server->loginCount().row, 1);
        }
    }

    // The login screen sends the password trimmed and in lower case: that is the form kept.
    void passwordKeptAsTheLoginSendsIt()
    {
        // Kept as "pass word": the blanks at the ends go and the capitals are lowered, but the
        // blank in the middle is part of the password.
        QCOMPARE(EmbeddedAccounts::create(folder(), QStringLiteral("BOB"), QStringLiteral("  Pass Word\t"), 0,
                                          cheapHasher()),
                 EmbeddedAccounts::Created);
        // Typed into the upper-casing box, with the same blanks.
        QVERIFY(connected(QStringLiteral("BOB"), LoginPassword::sent(QStringLiteral("  PASS WORD\t"))));
        // connect itself does not trim, so the same password with its outer blanks is refused.
        // Callers have to pass it through LoginPassword::sent first.
        QVERIFY(!EmbeddedCalcServer::connect(folder(), QStringLiteral("BOB"), QStringLiteral("  pass word\t")).server);
    }

    // Wrong passwords in a row are answered ever more slowly, from 0.5 s doubling up to 8 s,
    // counted in the store whichever copy of the program tries; a right password clears the
    // count. Nothing is locked.
    void wrongPasswordsArePaced()
    {
        // A clock in milliseconds that moves only when the test or the replaced sleep moves it, so
        // the waits can be compared exactly and take no real time.
        qint64 now = 1'000'000;
        QList<qint64> waits;
        const LoginPace pace([&now] { return now; },
                             [&](std::chrono::milliseconds wait) {
                                 waits << wait.count();
                                 now += wait.count();
                             });
        // Logs in with the shared pace and tells only whether it worked; the server, if there is
        // one, is destroyed at once.
        const auto attempt = [&](const QString& account, const QString& password) {
            return bool(EmbeddedCalcServer::connect(folder(), account, password, pace).server);
        };
        for (int i = 0; i < 10; ++i)
            QVERIFY(!attempt(QStringLiteral("ALICE"), QStringLiteral("guess")));
        QCOMPARE(waits, (QList<qint64>{500, 1000, 2000, 4000, 8000, 8000, 8000, 8000, 8000})); // the first is not held
        waits.clear();

        // Time that passed already counts; a new copy of the program waits as well.
        now += 3000;
        // Shares the clock but has its own sleep, which records the wait without moving the clock
        // on.
        const LoginPace otherCopy([&now] { return now; },
                                  [&](std::chrono::milliseconds wait) { waits << wait.count(); });
        QVERIFY(
            !EmbeddedCalcServer::connect(folder(), QStringLiteral("alice"), QStringLiteral("guess"), otherCopy).server);
        // 8000 are due after the last failure and 3000 have passed, which leaves 5000. The account
        // was typed as alice this time and still met the count of ALICE.
        QCOMPARE(waits, QList<qint64>{5000});
        waits.clear();

        // The right password waits its turn too, then clears the count; no lock was set.
        auto server = EmbeddedCalcServer::connect(folder(), QStringLiteral("ALICE"), QStringLiteral("secret"), pace);
        QVERIFY(server.server);
        // The sleep of otherCopy did not move the clock, so no time has passed since its failure
        // and the full 8000 are due.
        QCOMPARE(waits, QList<qint64>{8000});
        QCOMPARE(server.server->accountRow().row->faillock, 0);
        waits.clear();
        QVERIFY(!attempt(QStringLiteral("ALICE"), QStringLiteral("guess")));
        QVERIFY(!attempt(QStringLiteral("ALICE"), QStringLiteral("guess")));
        // Two failures give one wait of 500: the first after a success is not held, and the
        // doubling starts again from the bottom.
        QCOMPARE(waits, QList<qint64>{500});
        waits.clear();

        // Each account has its own count, those that do not exist too: the wait tells nothing.
        QVERIFY(!attempt(QStringLiteral("NOBODY"), QStringLiteral("guess")));
        QVERIFY(!attempt(QStringLiteral("NOBODY"), QStringLiteral("guess")));
        QCOMPARE(waits, QList<qint64>{500});
    }

    // Uses the default pace, so here the 500 ms are really waited. The bound of 450 leaves room
    // for the time between the recorded failure and the start of the timer.
    void wrongPasswordDelaysTheNextAttempt()
    {
        QVERIFY(!EmbeddedCalcServer::connect(folder(), QStringLiteral("ALICE"), QStringLiteral("guess")).server);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(connected());
        QVERIFY2(timer.elapsed() >= 450, qPrintable(QString::number(timer.elapsed())));
    }

    void storeThatCannotBeMade()
    {
        // Several levels of the path are absent. Neither making an account nor locking one creates
        // folders; both report the store as the trouble, not the account.
        const QDir missing(folder().filePath(QStringLiteral("no/such/folder")));
        QCOMPARE(EmbeddedAccounts::create(missing, QStringLiteral("BOB"), QStringLiteral("pw"), 0, cheapHasher()),
                 EmbeddedAccounts::StoreError);
        QCOMPARE(EmbeddedAccounts::setLocked(missing, QStringLiteral("BOB"), true), EmbeddedAccounts::StoreError);
    }

    void lockedAccountRow()
    {
        // Exists is the success answer of setLocked: the account was found and changed. An account
        // that is not in the store gives Invalid.
        QCOMPARE(EmbeddedAccounts::setLocked(folder(), QStringLiteral("alice"), true), EmbeddedAccounts::Exists);
        QCOMPARE(EmbeddedAccounts::setLocked(folder(), QStringLiteral("BOB"), true), EmbeddedAccounts::Invalid);
        auto server = connected();
        QVERIFY(server); // the login screen reads the lock from the row
        auto row = server->accountRow();
        QVERIFY(row.ok() && row.row);
        QCOMPARE(row.row->faillock, 1);
        QCOMPARE(row.row->l, 1);
        // The lock is lifted while the session is open and the next accountRow() shows it, so the
        // row has to be read from the store on each call and not kept from the login.
        QCOMPARE(EmbeddedAccounts::setLocked(folder(), QStringLiteral("ALICE"), false), EmbeddedAccounts::Exists);
        QCOMPARE(server->accountRow().row->faillock, 0);
        QVERIFY(EmbeddedAccounts::hasAny(folder()));
    }

    void journalRows()
    {
        auto server = connected(QStringLiteral("alice"));
        QVERIFY(server);
        // The journal keeps whole seconds: a login at 12:00:00.7 is stored as 12:00:00 and would
        // seem to lie before the test began. The second taken off makes up for that.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(server->recordLogin().ok());
        QVERIFY(server->recordLogout().ok());
        StoreReader reader(folder());
        // Login and logout are separate rows, each with the other time left NULL, and not one row
        // that the logout completes. The account is in capitals although the login used alice.
        const auto rows = reader.rows(QStringLiteral("SELECT code, login, logout FROM sys_record ORDER BY id"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][0], QStringLiteral("ALICE"));
        QCOMPARE(rows[1][0], QStringLiteral("ALICE"));
        QCOMPARE(rows[0][2], QStringLiteral("<null>"));
        QCOMPARE(rows[1][1], QStringLiteral("<null>"));
        for (const QString& when : {rows[0][1], rows[1][2]}) {
            const QDateTime at = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            QVERIFY2(at.isValid() && at >= before && at <= QDateTime::currentDateTime().addSecs(1), qPrintable(when));
        }
    }

    void storeGoneFailsEveryCall_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("file removed") << false;
        QTest::newRow("file replaced by another store") << true;
    }
    void storeGoneFailsEveryCall()
    {
        QFETCH(bool, replaced);
        auto server = connected();
        QVERIFY(server);
        // The session must work first, so that the failures below can only come from the store's
        // removal.
        QVERIFY(server->accountRow().ok());
        // On systems that let an open file be removed, it stays readable through the connection
        // that holds it. A query that still succeeds would therefore not prove that the store is
        // there.
        QVERIFY(QFile::remove(EmbeddedStore::path(folder())));
        // The new store has the same account and password at the same path, so a check that the
        // file merely exists would not notice the change. The session belongs to the old store and
        // must not move over.
        if (replaced)
            QCOMPARE(
                EmbeddedAccounts::create(folder(), QStringLiteral("alice"), QStringLiteral("secret"), 0, cheapHasher()),
                EmbeddedAccounts::Created);
        const auto row = server->accountRow();
        QCOMPARE(row.status, ServerReply<std::optional<AccountRow>>::Status::Failed);
        QVERIFY2(row.error.contains(EmbeddedStore::path(folder())), qPrintable(row.error));
        QCOMPARE(server->recordLogin().status, ServerReply<bool>::Status::Failed);
        QCOMPARE(server->loginCount().status, ServerReply<int>::Status::Failed);
        // The calculations must fail too, single and by rows, although their arguments are valid.
        QCOMPARE(server->puOh(1, {1, 0, 0}, CalcServer::Widths::Calculation).status,
                 ServerReply<OhFigures>::Status::Failed);
        QCOMPARE(server->pper(1, 1, 1, 1).status, ServerReply<PperFigures>::Status::Failed);
        QCOMPARE(server->puOhRows(1, {{1, 0, 0}}, CalcServer::Widths::Calculation).status,
                 ServerReply<std::vector<OhFigures>>::Status::Failed);
    }

    // A statement that waits for the store's lock, held by another connection, fails at the
    // line's statement limit, and the next one after the lock is gone goes through.
    void aLockedStoreFailsAtTheLimit()
    {
        // Connects through ServerConnector because the statement limit belongs to the line;
        // connect of the server class is not given one in these tests.
        ServerLine line;
        line.kind = ServerLine::Kind::Embedded;
        line.statementLimit = std::chrono::seconds(1);
        auto result = ServerConnector::connect(line, QStringLiteral("ALICE"), QStringLiteral("secret"), folder());
        QVERIFY2(result.server, qPrintable(result.error));
        const QString name = QStringLiteral("holder");
        {
            // The handle and the query live in this block, so both are gone when the connection is
            // removed after it.
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            holder.setDatabaseName(EmbeddedStore::path(folder()));
            QVERIFY(holder.open());
            QSqlQuery lock(holder);
            // An exclusive transaction keeps other connections from writing, and recordLogin has
            // to write a row.
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(result.server->recordLogin().status, ServerReply<bool>::Status::Failed);
            // The limit is one second. The lower bound shows that the call waited for the lock and
            // did not give up at once, the wide upper one that it stopped at the limit even on a
            // slow machine.
            QVERIFY2(clock.elapsed() >= 900 && clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(name);
        QVERIFY(result.server->recordLogin().ok());
    }

    void sessionsInOneProcess()
    {
        QCOMPARE(EmbeddedAccounts::create(folder(), QStringLiteral("BOB"), QStringLiteral("pw"), 0, cheapHasher()),
                 EmbeddedAccounts::Created);
        auto first = connected();
        QCOMPARE(first->loginCount().row, 1);
        auto bob = connected(QStringLiteral("BOB"), QStringLiteral("pw"));
        // Sessions are counted per account, so bob's login leaves the count of ALICE alone.
        QCOMPARE(first->loginCount().row, 1);
        {
            // A login as alice adds to the count of ALICE, and both servers see it. Its slot is
            // freed when the server is destroyed at the end of the block.
            auto second = connected(QStringLiteral("alice"));
            QCOMPARE(first->loginCount().row, 2);
            QCOMPARE(second->loginCount().row, 2);
        }
        QCOMPARE(first->loginCount().row, 1);
        // A refused login holds no slot.
        QVERIFY(!EmbeddedCalcServer::connect(folder(), QStringLiteral("ALICE"), QStringLiteral("wrong")).server);
        QCOMPARE(first->loginCount().row, 1);
    }

    void connectionNamesGoWithTheServer()
    {
        // Each server has one database connection under a name of its own. Qt keeps such names for
        // the whole process, so a server that did not remove its name would show up in the
        // comparison at the end.
        const QStringList before = QSqlDatabase::connectionNames();
        {
            auto a = connected();
            auto b = connected();
            QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 2);
        }
        QCOMPARE(QSqlDatabase::connectionNames(), before);
    }

    void sessionOfAnotherProcess()
    {
        QProcess child;
        // The child's error output goes straight to that of the test, which leaves standard output
        // to the one line read below.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(
            m_program,
            {QStringLiteral("--hold-session"), m_dir->path(), QStringLiteral("ALICE"), QStringLiteral("secret")});
        QVERIFY(child.waitForStarted());
        // The child prints only after it has logged in, so its session is certain to exist before
        // the sessions are counted.
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("held"));

        auto server = connected();
        QVERIFY(server);
        QCOMPARE(server->loginCount().row, 2);

        // A killed process gets no chance to clean up, so the count may not rely on the session
        // being signed off.
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(server->loginCount().row, 1);

        // A second copy that ends on its own releases its slot as well.
        child.start(
            m_program,
            {QStringLiteral("--hold-session"), m_dir->path(), QStringLiteral("ALICE"), QStringLiteral("secret")});
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(server->loginCount().row, 2);
        // Closing the child's input ends its wait in holdSession, and it leaves the ordinary way.
        // Exit code 0 tells this apart from a refused login, which returns 1.
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(server->loginCount().row, 1);
    }
};

int main(int argc, char* argv[])
{
    // The application object comes first: Qt needs it to find the SQLite driver and to know the
    // path of this program.
    QCoreApplication app(argc, argv);
    // The five arguments are the program, the switch, the folder, the account and the password.
    // This has to come before qExec, which would take the switch for an option of its own.
    if (argc == 5 && qstrcmp(argv[1], "--hold-session") == 0)
        return holdSession(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QString::fromLocal8Bit(argv[4]));
    TestEmbeddedCalcServer test(QCoreApplication::applicationFilePath());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_EmbeddedCalcServer.moc"
