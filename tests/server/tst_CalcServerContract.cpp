/*
 * Puts the same questions to the embedded and the PostgreSQL backend through CalcServer and
 * expects the same answers from both. initTestCase() sets up one backend, one account and one
 * session for each kind and keeps them in m_peers; the data functions then multiply each case by
 * the two kinds. conversions() and batches() share the prepared session, while the tests that
 * count, end or refuse sessions open their own. A backend that could not be set up fails its own
 * rows with the reason and leaves those of the other to run.
 */
#include "TestBackends.h"

#include "server/CalcServer.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QTest>

#include <map>

using namespace pu::core;
using namespace pu::server;

using Kind = TestBackend::Kind;
using Status = ServerReply<OhFigures>::Status;
using RowsStatus = ServerReply<std::vector<OhFigures>>::Status;

// What every calculation server answers, run through the public interface against each
// backend: the rows of every test are the backends.
class tst_CalcServerContract : public QObject
{
    Q_OBJECT

    struct Peer
    {
        // Declared before server on purpose: members are destroyed in reverse order, so the
        // session closes while its backend still exists. Null when the backend could not be
        // created.
        std::unique_ptr<TestBackend> backend;
        // The reason from whichever step of initTestCase() failed, reported later by backendOf()
        // and sessionOf().
        QString setupError;
        // Kept with its password so that a test can open a further session of the same account.
        QString account;
        QString password;
        std::unique_ptr<CalcServer> server; // one logged-in session for the conversions
    };
    // References into a std::map stay valid when other entries are added, so a test may hold on to
    // its Peer.
    std::map<Kind, Peer> m_peers;

    static QString kindName(Kind kind) { return kind == Kind::Embedded ? "embedded" : "postgres"; }

    // The backend of the current row, or a failed test that names what is missing.
    TestBackend* backendOf(Kind kind)
    {
        // qFail() only records the failure and then carries on, so null is returned as well and
        // the calling test has to return by itself.
        Peer& peer = m_peers[kind];
        if (!peer.backend)
            QTest::qFail(qPrintable(peer.setupError), __FILE__, __LINE__);
        return peer.backend.get();
    }

    // The shared session of the row's backend. It can be missing although the backend exists, when
    // the account was not created or the login was refused; setupError tells which.
    CalcServer* sessionOf(Kind kind)
    {
        Peer& peer = m_peers[kind];
        if (!peer.server)
            QTest::qFail(qPrintable(QStringLiteral("no session: %1").arg(peer.setupError)), __FILE__, __LINE__);
        return peer.server.get();
    }

    // A session of the account, or a failed test that says why.
    static std::unique_ptr<CalcServer> login(TestBackend& backend, const QString& account, const QString& password)
    {
        QString error;
        // Unlike the session in Peer, this one belongs to the caller and closes when the caller's
        // pointer goes.
        std::unique_ptr<CalcServer> server = backend.connect(account, password, &error);
        if (!server)
            QTest::qFail(qPrintable(QStringLiteral("%1 not logged in: %2").arg(account, error)), __FILE__, __LINE__);
        return server;
    }

    // A session of a new account, password "secret".
    static std::unique_ptr<CalcServer> freshSession(TestBackend& backend, QString& account)
    {
        // The name is handed back through the reference, because the caller needs it for a second
        // login, for counting records or for ending the session.
        account = TestBackend::freshAccount();
        if (!backend.createAccount(account, "secret")) {
            QTest::qFail(qPrintable(QStringLiteral("%1 not created").arg(account)), __FILE__, __LINE__);
            return nullptr;
        }
        return login(backend, account, "secret");
    }

    // To be called before the other columns are added, since addRows() puts the kind first in each
    // row.
    static void addBackendColumn() { QTest::addColumn<Kind>("kind"); }
    // Adds one row per backend, such as "embedded: mixcc original 0" and "postgres: mixcc original
    // 0". The fold expression streams the values after the kind, from left to right, so they must
    // stand in the order in which the columns were added.
    template <class... Columns>
    static void addRows(const char* name, Columns... columns)
    {
        for (Kind kind : {Kind::Embedded, Kind::Postgres})
            ((QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(kindName(kind), QLatin1String(name)))) << kind)
             << ... << columns);
    }

    // For texts written in this test only: the result of parse() is used without a check, so the
    // text must be a valid figure.
    static Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

private slots:
    // A failed step does not fail the run here. It leaves backend or server null and a reason in
    // setupError, and the loop goes on to the other kind.
    void initTestCase()
    {
        for (Kind kind : {Kind::Embedded, Kind::Postgres}) {
            Peer& peer = m_peers[kind];
            peer.backend = TestBackend::create(kind, &peer.setupError);
            if (!peer.backend)
                continue;
            peer.account = TestBackend::freshAccount();
            peer.password = QStringLiteral("pa55word");
            // The last argument is the language, 1 for Chinese.
            if (!peer.backend->createAccount(peer.account, peer.password, 1)) {
                peer.setupError = QStringLiteral("%1: account not created").arg(kindName(kind));
                continue;
            }
            // If the login is refused, connect() fills setupError and server stays null, which
            // sessionOf() reports.
            peer.server = peer.backend->connect(peer.account, peer.password, &peer.setupError);
        }
    }

    // The mode tells which figure is given; the others are worked out from it. For PU_OH these are
    // 1 the OH value, 2 OH % and 3 OH(EW), for PU_NCO 1 NCO % and 2 NCO(EW). mixcc and pper have
    // no mode and carry a 0 that is not used.
    void conversions_data()
    {
        addBackendColumn();
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("expected");

        // A given figure of 0 must answer zeros, not an error from a division by zero.
        const QStringList zeros3{"0", "0", "0"};
        // 12.5 / 33 is 0.37878..., rounded to 0.3788, and 56100 / 12.5 is 4488.
        addRows("PU_OH OH value given", QString("PU_OH"), 1, QStringList{"12.5", "0", "0"},
                QStringList{"12.5", "0.3788", "4488"});
        addRows("PU_OH OH value 0", QString("PU_OH"), 1, zeros3, zeros3);
        addRows("PU_OH others ignored when OH value given", QString("PU_OH"), 1, QStringList{"56.1", "99", "99"},
                QStringList{"56.1", "1.7", "1000"});
        // Backwards from the percentage: 3.4 * 33 is 112.2, and 56100 / 112.2 is 500.
        addRows("PU_OH OH % given", QString("PU_OH"), 2, QStringList{"0", "3.4", "0"},
                QStringList{"112.2", "3.4", "500"});
        addRows("PU_OH OH % 0", QString("PU_OH"), 2, zeros3, zeros3);
        addRows("PU_OH OH(EW) given", QString("PU_OH"), 3, QStringList{"0", "0", "500"},
                QStringList{"112.2", "3.4", "500"});
        addRows("PU_OH OH(EW) given, OH % from it directly", QString("PU_OH"), 3, QStringList{"0", "0", "17"},
                QStringList{"3300", "100", "17"});
        addRows("PU_OH OH(EW) 0", QString("PU_OH"), 3, zeros3, zeros3);
        // 0.0001 / 33 is about 0.000003 and vanishes at 4 decimals, while 56100 / 0.0001 gives the
        // large 561000000.
        addRows("PU_OH OH value rounded to 4 decimals", QString("PU_OH"), 1, QStringList{"0.0001", "0", "0"},
                QStringList{"0.0001", "0", "561000000"});
        // 4200 / 16.5 is 254.54545..., rounded up to 254.5455. The next row goes the other way and
        // gets 16.5 back after rounding.
        addRows("PU_NCO NCO % given", QString("PU_NCO"), 1, QStringList{"16.5", "0"}, QStringList{"16.5", "254.5455"});
        addRows("PU_NCO NCO(EW) given", QString("PU_NCO"), 2, QStringList{"0", "254.5455"},
                QStringList{"16.5", "254.5455"});
        // 4200 / 0.4096 is exactly 10253.90625. Rounding halves to the even digit would give
        // 10253.9062.
        addRows("PU_NCO half rounds away from zero", QString("PU_NCO"), 1, QStringList{"0.4096", "0"},
                QStringList{"0.4096", "10253.9063"});
        addRows("PU_NCO NCO % 0", QString("PU_NCO"), 1, QStringList{"0", "0"}, QStringList{"0", "0"});
        addRows("PU_NCO NCO(EW) 0", QString("PU_NCO"), 2, QStringList{"0", "0"}, QStringList{"0", "0"});
        // 1.0001 / 2 is 0.50005 exactly; in binary floating point it falls just below the half.
        addRows("mixcc half that binary floating point rounds down", QString("mixcc"), 0, QStringList{"1.0001", "2"},
                QStringList{"0.5001"});
        // -0.50005 goes to -0.5001, away from zero, and not up to -0.5.
        addRows("mixcc negative half", QString("mixcc"), 0, QStringList{"-1.0001", "2"}, QStringList{"-0.5001"});
        addRows("mixcc original 0", QString("mixcc"), 0, QStringList{"1.5", "0"}, QStringList{"0"});
        // 100 / 1.2 is 83.3333, 100 * 0.5 / 1.1 is 45.4545, and the third figure is the first
        // divided by the second, 1.8333.
        addRows("pper ordinary", QString("pper"), 0, QStringList{"100", "1.2", "0.5", "1.1"},
                QStringList{"83.3333", "45.4545", "1.8333"});
        addRows("pper all zero", QString("pper"), 0, QStringList{"0", "0", "0", "0"}, zeros3);
        // A gravity of 0 makes its own figure 0 and with it the quotient; the figure of the other
        // component is still worked out.
        addRows("pper paint gravity 0", QString("pper"), 0, QStringList{"100", "0", "0.5", "1.1"},
                QStringList{"0", "45.4545", "0"});
        addRows("pper curing agent gravity 0", QString("pper"), 0, QStringList{"100", "1.2", "0.5", "0"},
                QStringList{"83.3333", "0", "0"});
        // 1/3 divided by 1/7 is 2.3333. Dividing the rounded 0.3333 by 0.1429 would give 2.3324.
        addRows("pper cc from the figures, not from rounded aa and bb", QString("pper"), 0,
                QStringList{"1", "3", "1", "7"}, QStringList{"0.3333", "0.1429", "2.3333"});
    }

    // Turns the texts into figures, makes the call named in the row and collects the answer as a
    // list, so that one comparison serves all four functions.
    void conversions()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, call);
        QFETCH(int, mode);
        QFETCH(QStringList, given);
        QFETCH(QStringList, expected);
        CalcServer* server = sessionOf(kind);
        if (!server)
            return;
        QList<Figure> in;
        for (const QString& text : given)
            in.append(*Figure::parse(text));

        QList<Figure> out;
        bool ok = false;
        QString error;
        // The order in which the figures are put into out must match the order of the expected
        // texts in the data rows.
        if (call == "PU_OH") {
            const auto reply = server->puOh(mode, {in[0], in[1], in[2]}, CalcServer::Widths::Calculation);
            ok = reply.ok(), error = reply.error;
            out = {reply.row.ohvalue, reply.row.oh, reply.row.ohew};
        } else if (call == "PU_NCO") {
            const auto reply = server->puNco(mode, {in[0], in[1]}, CalcServer::Widths::Calculation);
            ok = reply.ok(), error = reply.error;
            out = {reply.row.nco, reply.row.ncoew};
        } else if (call == "mixcc") {
            const auto reply = server->mixcc(in[0], in[1]);
            ok = reply.ok(), error = reply.error;
            out = {reply.row};
        } else {
            const auto reply = server->pper(in[0], in[1], in[2], in[3]);
            ok = reply.ok(), error = reply.error;
            out = {reply.row.aa, reply.row.bb, reply.row.cc};
        }
        // Checked before the figures, so that a failed call shows the server's message and not a
        // difference in numbers.
        QVERIFY2(ok, qPrintable(error));
        QStringList texts;
        for (const Figure& figure : out)
            texts.append(figure.toText(4));
        // The expected texts go through the same conversion to 4 decimals, so a short "4488" in a
        // row still equals the answer.
        QStringList wanted;
        for (const QString& text : expected)
            wanted.append(Figure::parse(text)->toText(4));
        QCOMPARE(texts, wanted);
    }

    // A batch answers what one call per row answers, in the rows' order, in both widths.
    void batches_data()
    {
        // resin chooses between PU_OH with three figures per row and PU_NCO with two.
        // recalculation chooses the wider of the two sets of widths.
        addBackendColumn();
        QTest::addColumn<bool>("resin");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QStringList>>("given");
        QTest::addColumn<bool>("recalculation");

        // The zero row stands in the middle, so a server that skipped it would move the answer for
        // 50 up by one place.
        addRows("PU_OH OH value, a zero among them", true, 1,
                QList<QStringList>{{"200", "0", "0"}, {"100", "0", "0"}, {"0", "0", "0"}, {"50", "0", "0"}}, false);
        // 1000000.0000 fits the 13 places of the recalculation only.
        addRows("PU_OH OH %, widths of the recalculation", true, 2,
                QList<QStringList>{{"0", "6.0606", "0"}, {"0", "1000000", "0"}, {"0", "0", "0"}}, true);
        addRows("PU_OH OH(EW)", true, 3, QList<QStringList>{{"0", "0", "150"}, {"0", "0", "300"}, {"0", "0", "17"}},
                false);
        addRows("PU_NCO NCO %", false, 1, QList<QStringList>{{"40", "0"}, {"20", "0"}, {"0.4096", "0"}}, false);
        // A batch of a single row must work like any longer one.
        addRows("PU_NCO NCO(EW), one row", false, 2, QList<QStringList>{{"0", "420"}}, true);
    }

    // No expected figures are written down here: the single calls, whose results conversions()
    // checks, serve as the measure for the batch.
    void batches()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, resin);
        QFETCH(int, mode);
        QFETCH(QList<QStringList>, given);
        QFETCH(bool, recalculation);
        CalcServer* server = sessionOf(kind);
        if (!server)
            return;
        const auto widths = recalculation ? CalcServer::Widths::Recalculation : CalcServer::Widths::Calculation;
        QList<QStringList> answered;
        QList<QStringList> single;
        if (resin) {
            std::vector<OhFigures> rows;
            for (const QStringList& g : given)
                rows.push_back({*Figure::parse(g[0]), *Figure::parse(g[1]), *Figure::parse(g[2])});
            // The batch goes first as one call; then the same rows are sent one by one over the
            // same session with the same mode and widths.
            const auto reply = server->puOhRows(mode, rows, widths);
            QVERIFY2(reply.ok(), qPrintable(reply.error));
            for (const OhFigures& a : reply.row)
                answered << QStringList{a.ohvalue.toText(), a.oh.toText(), a.ohew.toText()};
            for (const OhFigures& row : rows) {
                const auto one = server->puOh(mode, row, widths);
                single << QStringList{one.row.ohvalue.toText(), one.row.oh.toText(), one.row.ohew.toText()};
            }
        } else {
            std::vector<NcoFigures> rows;
            for (const QStringList& g : given)
                rows.push_back({*Figure::parse(g[0]), *Figure::parse(g[1])});
            const auto reply = server->puNcoRows(mode, rows, widths);
            QVERIFY2(reply.ok(), qPrintable(reply.error));
            for (const NcoFigures& a : reply.row)
                answered << QStringList{a.nco.toText(), a.ncoew.toText()};
            for (const NcoFigures& row : rows) {
                const auto one = server->puNco(mode, row, widths);
                single << QStringList{one.row.nco.toText(), one.row.ncoew.toText()};
            }
        }
        // single has one entry for each given row, so this shows a lost or surplus row before the
        // contents are compared.
        QCOMPARE(answered.size(), given.size());
        QCOMPARE(answered, single);
    }

    // All or nothing: a batch with a row the server refuses answers no row at all; one with
    // a figure too wide is refused before anything is sent, even on an ended session.
    void batchesFailAsAWhole_data()
    {
        addBackendColumn();
        addRows("every backend");
    }

    void batchesFailAsAWhole()
    {
        QFETCH(Kind, kind);
        TestBackend* backend = backendOf(kind);
        if (!backend)
            return;
        const Peer& peer = m_peers[kind];
        // A session of its own, because the test ends it halfway.
        std::unique_ptr<CalcServer> server = login(*backend, peer.account, peer.password);
        if (!server)
            return;
        const CalcServer::Widths calc = CalcServer::Widths::Calculation;
        const std::vector<OhFigures> oh{{fig("12.5"), 0, 0}, {fig("25"), 0, 0}};
        // PU_OH knows the modes 1 to 3, so the server itself refuses mode 4. Below, mode 3 does
        // the same for PU_NCO, which has only 1 and 2.
        const auto noMode = server->puOhRows(4, oh, calc);
        QCOMPARE(noMode.status, RowsStatus::Failed);
        QVERIFY(noMode.row.empty());
        QCOMPARE(server->puNcoRows(3, {{fig("16.5"), 0}}, calc).status,
                 ServerReply<std::vector<NcoFigures>>::Status::Failed);
        QVERIFY2(server->puOhRows(1, oh, calc).ok(), "the session goes on after a refused batch");
        // An empty batch is no error.
        QVERIFY(server->puOhRows(1, {}, calc).ok());

        // This takes an account, not a session, and the shared session in m_peers uses the same
        // account. conversions() and batches(), which need that session, therefore stand earlier
        // in the class, since Qt Test runs the functions in the order of their declaration.
        backend->terminateSessions(peer.account);
        // The first row fits, but oh in the second is 1000000.0000, 12 characters where 11 are
        // allowed. Mode 1 does not calculate from oh, yet its width counts. On the ended session
        // TooWide instead of Failed shows that nothing was sent.
        const auto tooWide = server->puOhRows(1, {{fig("12.5"), 0, 0}, {0, fig("1000000"), 0}}, calc);
        QCOMPARE(tooWide.status, RowsStatus::TooWide);
        QCOMPARE(tooWide.argument, "oh");
        // 100000000.0000 has 14 characters and ncoew takes 13.
        const auto ncoTooWide = server->puNcoRows(2, {{0, fig("100000000")}}, calc);
        QCOMPARE(ncoTooWide.argument, "ncoew");
    }

    // The widths count the characters of the figure with 4 decimals, including the point and a
    // minus sign. The argument column holds the name that the refusal must report.
    void tooWideRefusedBeforeSending_data()
    {
        addBackendColumn();
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("argument");

        addRows("OH value wider than 10", QString("PU_OH ohvalue"), QString("ohvalue"));
        addRows("OH % wider than 11 in a calculation", QString("PU_OH oh"), QString("oh"));
        addRows("OH(EW) wider than 13", QString("PU_OH ohew"), QString("ohew"));
        addRows("NCO % wider than 11 in a calculation", QString("PU_NCO nco"), QString("nco"));
        // 10000.0000 has 10 characters and would fit; with the minus sign it has 11.
        addRows("negative OH value: the sign takes a place", QString("PU_OH -ohvalue"), QString("ohvalue"));
        addRows("mixcc ratio wider than 13", QString("mixcc"), QString("newratio"));
        addRows("pper gravity wider than 13", QString("pper"), QString("curinggravity"));
    }

    // Nothing too wide reaches the server: the refusal comes even on a session the server
    // has already ended, and a figure of the widest allowed text still goes through.
    void tooWideRefusedBeforeSending()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, call);
        QFETCH(QString, argument);
        TestBackend* backend = backendOf(kind);
        if (!backend)
            return;
        const Peer& peer = m_peers[kind];
        // Opened here because the session is ended below.
        std::unique_ptr<CalcServer> server = login(*backend, peer.account, peer.password);
        if (!server)
            return;

        const Figure big = fig("100000");         // 11 characters with 4 decimals
        const Figure huge = fig("100000000");     // 14 characters
        const Figure percentBig = fig("1000000"); // 12 characters
        // Exactly 10, 11 and 13 characters, the full width of each argument. This and the next
        // call need a live session and so come before terminateSessions().
        const auto widest = server->puOh(1, {fig("99999.9999"), fig("999999.9999"), fig("99999999.9999")},
                                         CalcServer::Widths::Calculation);
        QVERIFY2(widest.ok(), qPrintable(widest.error));
        // The same 12 characters that are refused below for a calculation pass with the widths of
        // the recalculation.
        const auto recalculation = server->puNco(1, {percentBig, 0}, CalcServer::Widths::Recalculation);
        QVERIFY2(recalculation.ok(), qPrintable(recalculation.error));

        // From here on a call that reached the server would answer Failed, so TooWide can only
        // come from the check made beforehand.
        backend->terminateSessions(peer.account);
        ServerReply<bool> refused;
        // Each function answers another ServerReply type with a Status of its own. Only the status
        // and the argument's name are carried over into one common type, which allows a single
        // comparison at the end.
        auto take = [&](const auto& reply) {
            refused.status = static_cast<ServerReply<bool>::Status>(reply.status);
            refused.argument = reply.argument;
        };
        const CalcServer::Widths calc = CalcServer::Widths::Calculation;
        // In each call one figure alone is too wide, so the name reported can only be that of this
        // figure.
        if (call == "PU_OH ohvalue")
            take(server->puOh(1, {big, 0, 0}, calc));
        else if (call == "PU_OH -ohvalue")
            take(server->puOh(1, {fig("-10000"), 0, 0}, calc));
        else if (call == "PU_OH oh")
            take(server->puOh(2, {0, percentBig, 0}, calc));
        else if (call == "PU_OH ohew")
            take(server->puOh(3, {0, 0, huge}, calc));
        else if (call == "PU_NCO nco")
            take(server->puNco(1, {percentBig, 0}, calc));
        else if (call == "mixcc")
            take(server->mixcc(huge, 1));
        else
            take(server->pper(1, 1, 1, huge));
        QCOMPARE(refused.status, ServerReply<bool>::Status::TooWide);
        QCOMPARE(refused.argument, argument);
    }

    // "mixed" has the account created partly in small letters, "lower" entirely so. The login uses
    // the name as freshAccount() gave it in both cases.
    void accountRow_data()
    {
        addBackendColumn();
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("locked");
        addRows("English, unlocked", QString("lower"), 0, false);
        addRows("Chinese, locked", QString("lower"), 1, true);
        addRows("created in mixed case, logged in upper case", QString("mixed"), 1, false);
    }

    // The account row is the one of the connection's own login, matched with case ignored.
    void accountRow()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, typed);
        QFETCH(int, language);
        QFETCH(bool, locked);
        TestBackend* backend = backendOf(kind);
        if (!backend)
            return;
        const QString account = TestBackend::freshAccount();
        // Only the first three characters change case for "mixed"; the rest stays as it was.
        const QString created = typed == "mixed" ? account.left(3).toLower() + account.mid(3) : account.toLower();
        QVERIFY(backend->createAccount(created, "secret", language));
        // The neighbour has the other language, so a row taken from the wrong account would show
        // in the comparison of l.
        QVERIFY(backend->createAccount(TestBackend::freshAccount(), "other", 1 - language)); // a neighbour
        // Locked before the login: the connection must still succeed, because the lock is only
        // reported, as faillock 1 in the row.
        if (locked)
            QVERIFY(backend->setLocked(account, true));

        std::unique_ptr<CalcServer> server = login(*backend, account, "secret");
        if (!server)
            return;
        const auto reply = server->accountRow();
        QVERIFY2(reply.ok(), qPrintable(reply.error));
        // A reply can be ok and still carry no row, so both are checked before the row is used.
        QVERIFY(reply.row.has_value());
        QCOMPARE(reply.row->l, language);
        QCOMPARE(reply.row->faillock, locked ? 1 : 0);
    }

    void loginCount_data()
    {
        addBackendColumn();
        addRows("sessions");
    }

    // login_no counts the sessions open now, so a closed session leaves no count behind.
    void loginCount()
    {
        QFETCH(Kind, kind);
        TestBackend* backend = backendOf(kind);
        if (!backend)
            return;
        QString account;
        // A new account, because the shared one already has a session open that would be counted
        // too.
        std::unique_ptr<CalcServer> first = freshSession(*backend, account);
        if (!first)
            return;
        QCOMPARE(first->loginCount().row, 1);

        // Taken while the first session is open, so after the second has closed the list must be
        // the same again.
        const QStringList connectionsBefore = QSqlDatabase::connectionNames();
        std::unique_ptr<CalcServer> second = login(*backend, account, "secret");
        if (!second)
            return;
        // Both sessions must see the same number, whichever of them asks.
        QCOMPARE(first->loginCount().row, 2);
        QCOMPARE(second->loginCount().row, 2);

        second.reset();
        // Tried again for a while, since a server may notice the closed connection a little later.
        QTRY_COMPARE(first->loginCount().row, 1);
        QCOMPARE(QSqlDatabase::connectionNames(), connectionsBefore); // the session's own name is gone
    }

    void journal_data()
    {
        addBackendColumn();
        addRows("login and logout");
    }

    // The records carry the server's own name of the login, upper-cased.
    void journal()
    {
        QFETCH(Kind, kind);
        TestBackend* backend = backendOf(kind);
        if (!backend)
            return;
        QString account;
        // A new account has no records yet, so the counts below come from this test alone.
        std::unique_ptr<CalcServer> server = freshSession(*backend, account);
        if (!server)
            return;
        // Two logins and one logout: the different numbers show that each call writes a record of
        // its own and that the two kinds are not mixed up.
        QVERIFY(server->recordLogin().ok());
        QVERIFY(server->recordLogin().ok());
        QVERIFY(server->recordLogout().ok());
        QCOMPARE(backend->recordCount(account, "login"), 2);
        QCOMPARE(backend->recordCount(account, "logout"), 1);
    }

    // The passwords contain semicolons and braces, characters with a meaning in connection
    // strings, where a driver's message might quote a part of them.
    void refusedLogin_data()
    {
        addBackendColumn();
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        addRows("wrong password", QString("known"), QString("wr0ng;pwd{x}"));
        addRows("unknown account", QString("nobody"), QString("s3cret;pwd"));
    }

    // A refused connection says why in the driver's words, and never shows the password.
    void refusedLogin()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, account);
        QFETCH(QString, password);
        TestBackend* backend = backendOf(kind);
        if (!backend)
            return;
        const QString name = TestBackend::freshAccount();
        // For "nobody" the name is left without an account, so the login fails on the name and not
        // on the password.
        if (account == "known")
            QVERIFY(backend->createAccount(name, "right"));
        QString error;
        const QStringList connectionsBefore = QSqlDatabase::connectionNames();
        std::unique_ptr<CalcServer> server = backend->connect(name, password, &error);
        QVERIFY(!server);
        // A refused attempt must take its connection name out of Qt's list again, or the names
        // would pile up with each failed login.
        QCOMPARE(QSqlDatabase::connectionNames(), connectionsBefore);
        QVERIFY(!error.trimmed().isEmpty());
        QVERIFY2(!error.contains(password), qPrintable(error));
        // A message cut at the semicolon would pass the check for the whole password, so the first
        // piece of each is looked for as well.
        QVERIFY2(!error.contains("wr0ng") && !error.contains("s3cret"), qPrintable(error));
    }

    // Each row holds characters that would end a value or start a new attribute if account and
    // password were put into a connection string as they are.
    void awkwardCharacters_data()
    {
        addBackendColumn();
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        addRows("semicolon", QString("A;B"), QString("p;w"));
        addRows("braces", QString("A{B}C"), QString("p}w{d}}"));
        addRows("attribute look-alike", QString("X;PWD=Y"), QString("a;uid=b;"));
    }

    // Account and password reach the server as one value each, whatever they hold.
    void awkwardCharacters()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, account);
        QFETCH(QString, password);
        TestBackend* backend = backendOf(kind);
        if (!backend)
            return;
        // Fills the name up to at most 10 characters with the end of a fresh one: "A;B" takes the
        // last 7, "X;PWD=Y" the last 3. This keeps the name unique without making it too long.
        const QString unique = account + TestBackend::freshAccount().right(10 - account.size());
        QVERIFY(backend->createAccount(unique, password, 1));
        std::unique_ptr<CalcServer> server = login(*backend, unique, password);
        if (!server)
            return;
        const auto row = server->accountRow();
        QVERIFY2(row.ok() && row.row.has_value(), qPrintable(row.error));
        // The language 1 given at creation shows that the row was found under the complete name.
        QCOMPARE(row.row->l, 1);
        QString error;
        // If the password were cut off at a special character, the longer one would be accepted
        // too.
        QVERIFY(!backend->connect(unique, password + "x", &error));
    }

    // A session the server has ended answers Failed, not a row of zeros.
    void endedSessionFails()
    {
        // Without data rows, as this test concerns the PostgreSQL backend alone.
        TestBackend* backend = backendOf(Kind::Postgres);
        if (!backend)
            return;
        QString account;
        std::unique_ptr<CalcServer> server = freshSession(*backend, account);
        if (!server)
            return;
        // The call works first, so the failures below come from the ended session and not from the
        // arguments.
        QVERIFY(server->puOh(1, {fig("12.5"), 0, 0}, CalcServer::Widths::Calculation).ok());

        backend->terminateSessions(account);
        // Single calls, the logout record and both batches are tried one after the other, and none
        // of them may revive the session or answer ok. A caller can then tell a lost connection
        // from a result of 0.
        QCOMPARE(server->puOh(1, {fig("12.5"), 0, 0}, CalcServer::Widths::Calculation).status, Status::Failed);
        QCOMPARE(server->puNco(1, {fig("16.5"), 0}, CalcServer::Widths::Calculation).status,
                 ServerReply<NcoFigures>::Status::Failed);
        QCOMPARE(server->recordLogout().status, ServerReply<bool>::Status::Failed);
        QCOMPARE(server->puOhRows(1, {{fig("12.5"), 0, 0}}, CalcServer::Widths::Calculation).status,
                 RowsStatus::Failed);
        QCOMPARE(server->puNcoRows(1, {{fig("16.5"), 0}}, CalcServer::Widths::Calculation).status,
                 ServerReply<std::vector<NcoFigures>>::Status::Failed);
    }
};

// The QCoreApplication made here is in place before initTestCase() runs, so Qt can load its SQL
// driver plugins.
QTEST_GUILESS_MAIN(tst_CalcServerContract)
#include "tst_CalcServerContract.moc"
