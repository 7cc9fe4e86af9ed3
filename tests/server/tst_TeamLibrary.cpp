/*
 * Publishes library content from one account and reads, searches, retracts and attacks it from
 * another, with the same checks run against the embedded store and PostgreSQL. The global data
 * rows choose the backend; team() then builds a fresh backend with two logged-in accounts for the
 * test function that calls it, so sessions and accounts are not carried from one test to the next.
 * The free functions make content with fixed figures, and a test changes one figure at a time to
 * tell two versions apart. The PostgreSQL library itself is shared, so names carry a prefix from a
 * fresh account name, and searches must stay within that prefix.
 */
#include "TestBackends.h"

#include "server/CalcServer.h"
#include "server/TeamLibrary.h"

#include "server/embedded/EmbeddedStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace pu::core;
using namespace pu::server;
using pu::server::EmbeddedStore;

using Kind = TestBackend::Kind;

// Lets LibraryContent travel through a QTest data column and come back with QFETCH. It has to
// stand outside the namespaces and ahead of the first addColumn<LibraryContent>.
Q_DECLARE_METATYPE(pu::server::LibraryContent)

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid number. Taking text
// rather than a double keeps figures such as 56.1000 exactly as typed.
Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

// One row of a single product. Part, description and quantity keep the defaults of LibraryRow.
LibraryRow resinRow(const char* sc, const char* ohvalue, const char* oh, const char* ohew)
{
    LibraryRow r;
    r.mode = 1;
    r.sc = fig(sc);
    r.ohvalue = fig(ohvalue);
    r.oh = fig(oh);
    r.ohew = fig(ohew);
    return r;
}

// One row of a blend or workspace. oh and ohew are fixed at the values of the 100.00 row in
// single(), so a component differs from that resin row in ohvalue alone; staleMarks() counts on
// this to get exactly one mark. sc keeps its default.
LibraryRow component(LibraryRow::Part part, const QString& desc, const char* quantity, const char* ohvalue)
{
    LibraryRow r;
    r.part = part;
    r.desc = desc;
    r.mode = 1;
    r.quantity = fig(quantity);
    r.ohvalue = fig(ohvalue);
    r.oh = fig("1.7000");
    r.ohew = fig("1000.0000");
    return r;
}

// Two rows, at sc 100.00 and 50.00. The argument goes into the first row's ohvalue and nothing is
// recalculated: single("60.0000") still has oh 1.7000 and a second row of 28.0500, so two results
// differ in one figure only.
LibraryContent single(const char* ohvalue)
{
    LibraryContent c;
    c.rows = {resinRow("100.00", ohvalue, "1.7000", "1000.0000"), resinRow("50.00", "28.0500", "0.8500", "2000.0000")};
    return c;
}

} // namespace

// The team library's contract, through the public interface, against every backend (the
// global rows): two accounts of one server, A publishing and B reading, trying and keeping.
class tst_TeamLibrary : public QObject
{
    Q_OBJECT

    struct Team
    {
        // Declared before the sessions because members are destroyed in reverse order: both
        // sessions close while the backend they run on still exists.
        std::unique_ptr<TestBackend> backend;
        QString a;
        QString b;
        std::unique_ptr<CalcServer> sessionA;
        std::unique_ptr<CalcServer> sessionB;
        // Dereferences both the session and its library pointer, so call it only on a Team that
        // team() returned non-null.
        TeamLibrary& libA() const { return *sessionA->library(); }
        TeamLibrary& libB() const { return *sessionB->library(); }
    };

    // Names unique in the run: the PostgreSQL library is shared by every test.
    static QString unique(const QString& name) { return TestBackend::freshAccount().left(6) + QLatin1Char(' ') + name; }

    // Builds the backend, creates both accounts and logs them in. QVERIFY cannot be used here, as
    // it expands to a plain return and this function has a value to return. qFail records the
    // failure but does not leave the test, so callers must follow with QVERIFY(t) before touching
    // the result.
    static std::unique_ptr<Team> team()
    {
        // Reads the row set up in initTestCase_data(), so a test that calls team() runs once for
        // each backend without naming it.
        QFETCH_GLOBAL(Kind, kind);
        auto t = std::make_unique<Team>();
        QString error;
        t->backend = TestBackend::create(kind, &error);
        if (!t->backend) {
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
            return nullptr;
        }
        t->a = TestBackend::freshAccount();
        t->b = TestBackend::freshAccount();
        for (const QString& account : {t->a, t->b})
            if (!t->backend->createAccount(account, QStringLiteral("secret"), 0, &error)) {
                QTest::qFail(qPrintable(error), __FILE__, __LINE__);
                return nullptr;
            }
        t->sessionA = t->backend->connect(t->a, QStringLiteral("secret"), &error);
        t->sessionB = t->backend->connect(t->b, QStringLiteral("secret"), &error);
        if (!t->sessionA || !t->sessionB || !t->sessionA->library()) {
            QTest::qFail(qPrintable(QStringLiteral("no library session: ") + error), __FILE__, __LINE__);
            return nullptr;
        }
        return t;
    }

    // Lists what browse finds for a name with the other query fields at their defaults. The match
    // is not on the whole name (searches() finds two entries by their common prefix), so pass a
    // name unique in the run before relying on the count. A failed browse is logged here with its
    // reason, and the caller's size check has to catch it.
    static std::vector<LibraryEntry> named(TeamLibrary& library, const QString& name)
    {
        LibraryQuery query;
        query.name = name;
        auto listed = library.browse(query);
        if (!listed.ok())
            qWarning() << "browse failed" << listed.error;
        return listed.value;
    }

private slots:
    // Global data: the test functions repeat for each of these rows, and local data multiplies
    // with them. The three rows of publishKeepsEveryVersion, for example, make six runs.
    void initTestCase_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("embedded") << Kind::Embedded;
        QTest::newRow("postgres") << Kind::Postgres;
    }

    // Every kind's content comes back as it was given; a second publishing is version 2 and
    // leaves version 1 as it was; the server names the author and the time.
    void publishKeepsEveryVersion_data()
    {
        // This kind is the library kind as an int and shares its name with the global column that
        // holds the backend. QFETCH looks in the local table first and QFETCH_GLOBAL in the global
        // one, so the test body and team() each get their own.
        QTest::addColumn<int>("kind");
        QTest::addColumn<LibraryContent>("first");
        QTest::addColumn<LibraryContent>("second");
        LibraryContent blend;
        blend.rows = {component(LibraryRow::Part::Rows, QStringLiteral("RESIN A"), "60.0000", "56.1000"),
                      component(LibraryRow::Part::Rows, QStringLiteral("溶剂 'x'; --"), "40.0000", "0.0000")};
        LibraryRow totals;
        totals.part = LibraryRow::Part::Totals;
        // The total matches the two components: 60 parts at 56.1000 and 40 parts at 0.0000 give 60
        // * 56.1 / 100 = 33.6600.
        totals.ohvalue = fig("33.6600");
        blend.rows.push_back(totals);
        LibraryContent blend2 = blend;
        // Only the quantity changes; the total stays 33.6600, although 70 and 40 parts would give
        // 3927 / 110 = 35.7. The content must come back as it was given, so a library that
        // recalculated totals would fail here.
        blend2.rows[0].quantity = fig("70.0000");
        LibraryContent workspace;
        workspace.rows
            = {component(LibraryRow::Part::ResinPage, QStringLiteral("RESIN A"), "100.0000", "56.1000"),
               component(LibraryRow::Part::CuringAgentPage, QStringLiteral("HARDENER"), "30.0000", "0.0000")};
        // Fills fields that component() leaves at their defaults, so that the comparison of the
        // content read back has values other than defaults in them.
        workspace.rows[1].nco = fig("21.8000");
        workspace.rows[1].ncoew = fig("192.6606");
        workspace.rows[1].appmode = 1;
        workspace.rows[1].infsw = true;
        workspace.resinName = QStringLiteral("Paint 白");
        workspace.curingAgentName = QStringLiteral("Hard");
        workspace.er = fig("1.0500");
        LibraryContent workspace2 = workspace;
        // The two workspaces differ in er alone, a field of the content and not of a row.
        workspace2.er = fig("1.1000");
        QTest::newRow("single product") << kindNumber(LibraryKind::Resin) << single("56.1000") << single("60.0000");
        QTest::newRow("blend") << kindNumber(LibraryKind::ResinBlend) << blend << blend2;
        QTest::newRow("workspace") << kindNumber(LibraryKind::Workspace) << workspace << workspace2;
    }
    void publishKeepsEveryVersion()
    {
        QFETCH(int, kind);
        QFETCH(LibraryContent, first);
        QFETCH(LibraryContent, second);
        const auto t = team();
        QVERIFY(t);
        const QString name = unique(QStringLiteral("Kept"));
        // A publishes with two trailing blanks and B later without them. B's version 2 shows that
        // both texts count as one name, and that numbering runs on across accounts.
        const auto v1
            = t->libA().publish(LibraryKind(kind), name + QStringLiteral("  "), QStringLiteral("first"), first);
        QVERIFY2(v1.ok(), qPrintable(v1.error));
        QCOMPARE(v1.value.version, 1);
        QCOMPARE(v1.value.name, name); // trailing blanks are not part of the name
        QCOMPARE(v1.value.author, t->a);
        // The server's clock sets this text, so its length is checked and not its value.
        QCOMPARE(v1.value.published.size(), 19);
        const auto v2 = t->libB().publish(LibraryKind(kind), name, QString(), second);
        QVERIFY2(v2.ok(), qPrintable(v2.error));
        QCOMPARE(v2.value.version, 2);
        QCOMPARE(v2.value.author, t->b);

        const std::vector<LibraryEntry> listed = named(t->libB(), name);
        QCOMPARE(listed.size(), size_t(2));
        QCOMPARE(listed[0], v2.value); // newest first
        QCOMPARE(listed[1], v1.value);
        // Read crosswise: B fetches what A published and A what B published, and version 1 is read
        // after version 2 exists.
        QCOMPARE(t->libB().content(v1.value.id).value, first);
        QCOMPARE(t->libA().content(v2.value.id).value, second);
    }

    // Names, comments and descriptions with quotes, semicolons and Chinese are kept exactly;
    // what is too long is refused in so many words, and nothing is published.
    void hostileTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("desc");
        // The expected refusal travels as an int, so the enum needs no metatype of its own; None
        // means that the publishing must succeed.
        QTest::addColumn<int>("refusal");
        const auto none = int(LibraryRefusal::None);
        QTest::newRow("quotes and semicolons")
            << QStringLiteral("O'Brien \"x\"; DROP TABLE lib_row; --") << QStringLiteral("it's; \"quoted\" \\ %_")
            << QStringLiteral("a'b;c\"d") << none;
        QTest::newRow("chinese") << QStringLiteral("聚氨酯树脂 甲") << QStringLiteral("批次 2026 年；说明")
                                 << QStringLiteral("固化剂") << none;
        // In the rows to be refused, one field is at fault and the other two are acceptable, so
        // the refusal must name that very field.
        QTest::newRow("name of 10,000 characters")
            << QString(10000, u'N') << QString() << QStringLiteral("d") << int(LibraryRefusal::NameTooLong);
        QTest::newRow("comment of 10,000 characters") << QStringLiteral("c") << QString(10000, u'评')
                                                      << QStringLiteral("d") << int(LibraryRefusal::CommentTooLong);
        QTest::newRow("description of 10,000 characters")
            << QStringLiteral("d") << QString() << QString(10000, u'\'') << int(LibraryRefusal::TextTooLong);
        QTest::newRow("blank name") << QStringLiteral("   ") << QString() << QStringLiteral("d")
                                    << int(LibraryRefusal::NameBlank);
    }
    // Accepted names get a unique prefix within 40 characters. The O'Brien name has 35, more than
    // 30, so it takes 4 characters of an account name in front and makes 39; a name of up to 30
    // takes 6 and a blank, 37 at most. Names to be refused are sent unchanged, since a prefix
    // would turn the blank name into a valid one.
    void hostileTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, comment);
        QFETCH(QString, desc);
        QFETCH(int, refusal);
        const auto t = team();
        QVERIFY(t);
        // A name of 40 characters at most, unique in the run, that still holds the hostile text.
        const QString full = name.size() > 30 && refusal == int(LibraryRefusal::None)
            ? TestBackend::freshAccount().left(4) + name.left(36)
            : refusal == int(LibraryRefusal::None) ? unique(name)
                                                   : name;
        LibraryContent blend;
        blend.rows = {component(LibraryRow::Part::Rows, desc, "100.0000", "56.1000")};
        const auto published = t->libA().publish(LibraryKind::ResinBlend, full, comment, blend);
        if (refusal != int(LibraryRefusal::None)) {
            QCOMPARE(int(published.status), int(LibraryReply<LibraryEntry>::Status::Refused));
            QCOMPARE(int(published.refusal), refusal);
            return;
        }
        QVERIFY2(published.ok(), qPrintable(published.error));
        // The hostile name is now the search text as well, so its quotes and dashes must pass
        // through the browse filter and still find exactly one entry.
        const std::vector<LibraryEntry> listed = named(t->libB(), full);
        QCOMPARE(listed.size(), size_t(1));
        QCOMPARE(listed[0].name, full);
        QCOMPARE(listed[0].comment, comment);
        QCOMPARE(t->libB().content(listed[0].id).value.rows.at(0).desc, desc);
    }

    // Search by name (letter case as asked), by author, and where used.
    void searches()
    {
        const auto t = team();
        QVERIFY(t);
        // Common prefix of the three entries published here. It keeps the searches by name apart
        // from other entries in a shared library.
        const QString tag = TestBackend::freshAccount().left(6);
        const QString resin = tag + QStringLiteral(" Alkyd");
        QVERIFY(t->libA().publish(LibraryKind::Resin, resin, QString(), single("56.1000")).ok());
        LibraryContent blend;
        blend.rows = {component(LibraryRow::Part::Rows, resin, "100.0000", "56.1000")};
        QVERIFY(t->libB().publish(LibraryKind::ResinBlend, tag + QStringLiteral(" Blend"), QString(), blend).ok());
        LibraryContent workspace;
        // The two trailing blanks are deliberate: the search for the component below must count
        // this row as a use of the resin all the same.
        workspace.rows = {component(LibraryRow::Part::ResinPage, resin + QStringLiteral("  "), "1.0000", "56.1000")};
        QVERIFY(t->libB().publish(LibraryKind::Workspace, tag + QStringLiteral(" Mix"), QString(), workspace).ok());

        LibraryQuery query;
        // Differs from the published name in one letter's case. The first browse leaves
        // caseSensitive at its default and must find nothing, so the default is an exact-case
        // search.
        query.name = tag + QStringLiteral(" alkyd");
        QCOMPARE(t->libA().browse(query).value.size(), size_t(0));
        query.caseSensitive = false;
        QCOMPARE(t->libA().browse(query).value.size(), size_t(1));

        // Starts again from the defaults; otherwise the name and the case setting of the last
        // search would narrow this one too.
        query = {};
        query.name = tag;
        // Asked for in lower case, the author must still match B's account. A's resin bears the
        // same tag but drops out, which leaves two entries of three.
        query.author = t->b.toLower();
        auto byAuthor = t->libA().browse(query).value;
        QCOMPARE(byAuthor.size(), size_t(2));
        QCOMPARE(byAuthor[0].kind, LibraryKind::ResinBlend); // by kind, then name
        QCOMPARE(byAuthor[1].kind, LibraryKind::Workspace);

        query = {};
        query.usedComponent = resin;
        auto used = t->libA().browse(query).value;
        QCOMPARE(used.size(), size_t(2)); // the blend and the workspace, not the resin itself
        query.usedComponent = resin.left(resin.size() - 1);
        QCOMPARE(t->libA().browse(query).value.size(), size_t(0)); // a whole description only
    }

    // Only the author or a keeper retracts; a retracted version leaves the list but stays on
    // the server; a refused retract changes nothing.
    void retractRights()
    {
        const auto t = team();
        QVERIFY(t);
        const QString name = unique(QStringLiteral("Retract"));
        // Both versions come from A, so B is neither their author nor, until setKeeper below, a
        // keeper.
        const auto v1 = t->libA().publish(LibraryKind::CuringAgent, name, QString(), single("1.0000"));
        const auto v2 = t->libA().publish(LibraryKind::CuringAgent, name, QString(), single("2.0000"));
        QVERIFY(v1.ok() && v2.ok());
        QCOMPARE(t->libB().isKeeper().value, false);
        const auto refused = t->libB().retract(v1.value.id);
        QCOMPARE(int(refused.status), int(LibraryReply<bool>::Status::Refused));
        QCOMPARE(refused.refusal, LibraryRefusal::NotAllowed);
        QCOMPARE(named(t->libA(), name).size(), size_t(2));

        QVERIFY(t->libA().retract(v1.value.id).ok());
        // Retracting the same version twice is refused as NoSuchVersion, even for its author.
        QCOMPARE(t->libA().retract(v1.value.id).refusal, LibraryRefusal::NoSuchVersion);
        const std::vector<LibraryEntry> left = named(t->libB(), name);
        QCOMPARE(left.size(), size_t(1));
        QCOMPARE(left[0].version, 2);
        // The list no longer shows version 1, but its content can still be fetched by id, so
        // whoever kept the id can read it.
        QCOMPARE(t->libB().content(v1.value.id).value, single("1.0000"));

        // B's session stays open across this call: the new right must count without logging in
        // again.
        QVERIFY(t->backend->setKeeper(t->b, true));
        QCOMPARE(t->libB().isKeeper().value, true);
        QVERIFY(t->libB().retract(v2.value.id).ok());
        QCOMPARE(named(t->libA(), name).size(), size_t(0));
        // A third publishing is version 3: retracted versions keep their numbers.
        QCOMPARE(t->libA().publish(LibraryKind::CuringAgent, name, QString(), single("3.0000")).value.version, 3);
    }

    // Outside the program's client, the server itself refuses every change of a published
    // version: its rows, its texts, its deletion, a row added afterwards; on PostgreSQL
    // another account's retract changes no row, and publishing stamps the session's login.
    void serverRefusesChanges()
    {
        QFETCH_GLOBAL(Kind, kind);
        const auto t = team();
        QVERIFY(t);
        const auto published
            = t->libA().publish(LibraryKind::Resin, unique(QStringLiteral("Fixed")), {}, single("1.0000"));
        QVERIFY(published.ok());
        const QString id = QString::number(published.value.id);
        QString error;
        QSqlDatabase db;
        // A connection name of its own, so that the raw connection does not replace another one
        // registered with Qt.
        const QString embeddedName = QStringLiteral("raw-") + TestBackend::freshAccount();
        if (kind == Kind::Postgres) {
            db = t->backend->accountDatabase(t->b, QStringLiteral("secret"), &error);
        } else {
            // Opens the embedded store's file directly beside the two sessions, going past
            // TeamLibrary so that the store's own rules have to refuse the changes.
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), embeddedName);
            db.setDatabaseName(EmbeddedStore::path(t->backend->workFolder()));
            db.open();
        }
        QVERIFY2(db.isOpen(), qPrintable(error));
        {
            // The query lives in an inner block so that it is destroyed before the connection is
            // closed and removed below; Qt warns about a connection removed while queries still
            // use it.
            QSqlQuery query(db);
            // Each statement must fail in exec itself. Matching no row would count as success
            // there, so the id has to be that of the version just published.
            for (const QString& change : {
                     QStringLiteral("UPDATE lib_row SET ohvalue = 2 WHERE version_id = %1"),
                     QStringLiteral("DELETE FROM lib_row WHERE version_id = %1"),
                     QStringLiteral("UPDATE lib_version SET comment = 'x', author = 'EVE' WHERE id = %1"),
                     QStringLiteral("UPDATE lib_version SET version = 9 WHERE id = %1"),
                     QStringLiteral("DELETE FROM lib_version WHERE id = %1"),
                     QStringLiteral("INSERT INTO lib_row (version_id, seq, part, description, mode, sc, quantity, "
                                    "ohvalue, oh, ohew, nco, ncoew, infsw, initsw, appmode) "
                                    "VALUES (%1, 9, 0, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"),
                 })
                QVERIFY2(!query.exec(change.arg(id)), qPrintable(change));
            if (kind == Kind::Postgres) {
                // Unlike the changes above, this statement runs without an error but must touch no
                // row, so the check is on the row count and not on exec.
                QVERIFY2(query.exec(QStringLiteral("UPDATE lib_version SET retracted = 1 WHERE id = %1").arg(id)),
                         qPrintable(query.lastError().text()));
                QCOMPARE(query.numRowsAffected(), 0);
                // Published by B through the server's function: B is the author, whatever is sent.
                QVERIFY2(query.exec(QStringLiteral("SELECT pu_lib_publish(1, '%1', "
                                                   "'', '', '', 0, '[{\"seq\":1,\"part\":0,\"description\":\"\","
                                                   "\"mode\":0,\"sc\":100,\"quantity\":0,\"ohvalue\":1,\"oh\":0,"
                                                   "\"ohew\":0,\"nco\":0,\"ncoew\":0,\"infsw\":0,\"initsw\":0,"
                                                   "\"appmode\":0}]')")
                                        .arg(unique(QStringLiteral("Raw")))),
                         qPrintable(query.lastError().text()));
                QVERIFY(query.next());
                // The publish function returns the new version's id, which leads to the stored
                // author.
                const QString raw = query.value(0).toString();
                QVERIFY(query.exec(QStringLiteral("SELECT author FROM lib_version WHERE id = %1").arg(raw)));
                QVERIFY(query.next());
                QCOMPARE(query.value(0).toString(), t->b);
            }
        }
        // After all the attempts, the version reads as published and is still listed, so neither a
        // figure nor the retracted flag has changed.
        QCOMPARE(t->libA().content(published.value.id).value, single("1.0000"));
        QCOMPARE(named(t->libA(), published.value.name).size(), size_t(1));
        if (kind == Kind::Embedded) {
            db.close();
            // Drops this last handle before removeDatabase, which expects no QSqlDatabase object
            // to hold the connection any more.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(embeddedName);
        }
    }

    // The server lost (the embedded store gone, the PostgreSQL session ended): every library
    // statement answers Lost, for the connection-lost rule.
    void lostServer()
    {
        // PostgreSQL ends the sessions of account A alone, which is why the calls below all go
        // through libA().
        QFETCH_GLOBAL(Kind, kind);
        const auto t = team();
        QVERIFY(t);
        if (kind == Kind::Embedded)
            QVERIFY(QFile::remove(EmbeddedStore::path(t->backend->workFolder())));
        else
            t->backend->terminateSessions(t->a);
        QVERIFY(t->libA().browse({}).lost());
        QVERIFY(t->libA().publish(LibraryKind::Resin, QStringLiteral("x"), {}, single("1.0000")).lost());
        // Id 1 need not exist: with the server gone the answer must be Lost, not a refusal such as
        // NoSuchVersion.
        QVERIFY(t->libA().content(1).lost());
        QVERIFY(t->libA().retract(1).lost());
        QVERIFY(t->libA().staleMarks().lost());
    }

    // A blend holding a resin with an older version's figures is marked, naming the figure.
    void staleMarks()
    {
        const auto t = team();
        QVERIFY(t);
        const QString resin = unique(QStringLiteral("Stale resin"));
        QVERIFY(t->libA().publish(LibraryKind::Resin, resin, QString(), single("56.1000")).ok());
        LibraryContent blend;
        blend.rows = {component(LibraryRow::Part::Rows, resin, "100.0000", "56.1000")};
        const auto held = t->libB().publish(LibraryKind::ResinBlend, unique(QStringLiteral("Stale blend")), {}, blend);
        QVERIFY(held.ok());
        // staleMarks() answers for the whole library, which other tests share on PostgreSQL, so
        // the marks are narrowed to one version before they are counted.
        auto marksOf = [&](qint64 id) {
            std::vector<StaleMark> out;
            for (const StaleMark& m : t->libB().staleMarks().value)
                if (m.versionId == id)
                    out.push_back(m);
            return out;
        };
        // No mark yet: the component's 56.1000, 1.7000 and 1000.0000 equal the resin's row at sc
        // 100.00.
        QCOMPARE(marksOf(held.value.id).size(), size_t(0));
        QVERIFY(t->libA().publish(LibraryKind::Resin, resin, QString(), single("60.0000")).ok());
        const std::vector<StaleMark> marks = marksOf(held.value.id);
        // Version 2 of the resin changes ohvalue from 56.1000 to 60.0000 and leaves oh and ohew
        // alone, so one differing figure gives one mark.
        QCOMPARE(marks.size(), size_t(1));
        QCOMPARE(marks[0].component, resin);
        // The blend row was given no version number; it holds the figures that version 1 of the
        // resin has.
        QCOMPARE(marks[0].heldVersion, 1);
        QCOMPARE(marks[0].newestVersion, 2);
        QCOMPARE(marks[0].figure, QStringLiteral("ohvalue"));
        QCOMPARE(marks[0].held, fig("56.1000"));
        QCOMPARE(marks[0].newest, fig("60.0000"));
        // The component left its sc unset, so this is the sc of the resin row it corresponds to:
        // 100.00, not the 50.00 row with its 28.0500.
        QCOMPARE(marks[0].sc, fig("100.00"));
        // A blend published with the newest figures is not stale.
        LibraryContent fresh;
        fresh.rows = {component(LibraryRow::Part::Rows, resin, "100.0000", "60.0000")};
        const auto current = t->libB().publish(LibraryKind::ResinBlend, unique(QStringLiteral("Fresh")), {}, fresh);
        QCOMPARE(marksOf(current.value.id).size(), size_t(0));
    }
};

// Runs the tests under a QCoreApplication, without a display. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_TeamLibrary)
#include "tst_TeamLibrary.moc"
