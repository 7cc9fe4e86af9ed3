/*
 * Runs the pu-admin program as a child process and checks its exit code, its two output streams
 * and what it leaves on disk. Each test goes through admin(), which passes arguments and piped
 * answers and hands back a Run. Tests then often look at the same folder from this process,
 * through EmbeddedAccounts, EmbeddedCalcServer or IpTable, so a change is confirmed apart from
 * what the program says about it. Two temporary folders, replaced before every test, are the only
 * state the tests share. Exit code 0 stands for success, 1 for a refused request and 2 for wrong
 * usage.
 */
#include "server/LoginPassword.h"
#include "server/embedded/EmbeddedAccounts.h"
#include "server/embedded/EmbeddedCalcServer.h"
#include "server/embedded/EmbeddedStore.h"
#include "store/IpTable.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace pu::server;

// pu-admin run as the user runs it, from some other folder, on the working folder that
// PU_BALANCE_HOME names, without a terminal on stdin.
class TestPuAdmin : public QObject
{
    Q_OBJECT

    struct Run
    {
        // Stays -1 when admin() gives up on the process, which matches none of the codes 0, 1 and
        // 2 the tests compare with, so a program that did not run cannot pass.
        int exitCode = -1;
        QString out;
        QString err;
    };

    // The working folder given to pu-admin. QTemporaryDir deletes its folder when destroyed, so
    // replacing the pointer also clears away the previous test's files.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_elsewhere; // the folder it is run from; HOME too
    QDir folder() const { return QDir(m_dir->path()); }

    // The child sees end of input once the bytes in input are used up, so a question without an
    // answer ends the run instead of waiting. With namedByEnvironment false the working folder has
    // to come from --folder or from the default below HOME.
    Run admin(const QStringList& arguments, const QByteArray& input = {}, bool namedByEnvironment = true)
    {
        QProcess process;
        process.setWorkingDirectory(m_elsewhere->path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME is redirected even when PU_BALANCE_HOME is set, so the default folder lies inside
        // the temporary one and the real home of whoever runs the tests stays out of it.
        environment.insert(QStringLiteral("HOME"), m_elsewhere->path());
        // Both branches matter because the environment is copied from the test process, which may
        // itself carry PU_BALANCE_HOME. Leaving it in place would point the child at a real
        // working folder.
        if (namedByEnvironment)
            environment.insert(QStringLiteral("PU_BALANCE_HOME"), m_dir->path());
        else
            environment.remove(QStringLiteral("PU_BALANCE_HOME"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PU_ADMIN_PROGRAM), arguments);
        // start() returns before the child is ready; QProcess buffers these bytes, and closing the
        // write channel takes effect after they have been delivered.
        process.write(input);
        process.closeWriteChannel();
        // False covers both a program that could not be started and one still running after 30000
        // ms. In the second case the QProcess destructor kills it on return, so no child outlives
        // the test.
        if (!process.waitForFinished(30000))
            return {};
        // Both streams are decoded as UTF-8 because several tests compare Chinese text; another
        // encoding would make those comparisons fail.
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so accounts,
    // server lines and locks from one row cannot affect the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_elsewhere = std::make_unique<QTemporaryDir>();
    }

    // The working folder is the one named, else the launcher's, never the folder it is run from.
    void workingFolderFromAnywhere()
    {
        // With the variable removed and no --folder, the program has to fall back to this path
        // below HOME. Finding ip.dbf there shows which folder was used, since the exit code alone
        // would not tell.
        const QString launcherFolder = m_elsewhere->filePath(QStringLiteral(".local/share/pu-balance"));
        QCOMPARE(admin({QStringLiteral("line")}, {}, false).exitCode, 0);
        QVERIFY(QFileInfo::exists(launcherFolder + QStringLiteral("/ip.dbf")));

        const QString named = m_elsewhere->filePath(QStringLiteral("named"));
        QVERIFY(QDir().mkpath(named));
        // The option is accepted as two words and as one word joined by an equals sign, in both
        // cases ahead of the command.
        for (const QStringList& words :
             {QStringList{"--folder", named, "line"}, QStringList{"--folder=" + named, "line"}})
            QCOMPARE(admin(words, {}, false).exitCode, 0);
        QVERIFY(QFileInfo::exists(named + QStringLiteral("/ip.dbf")));
        // PU_BALANCE_HOME names an existing folder in this run, so the failure also shows that
        // --folder takes precedence and that a missing folder is not quietly replaced by the one
        // from the environment.
        const Run missing
            = admin({QStringLiteral("--folder"), named + QStringLiteral("/nowhere"), QStringLiteral("line")});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.contains(QStringLiteral("There is no folder")), qPrintable(missing.err));

        QCOMPARE(admin({QStringLiteral("line")}).exitCode, 0);
        QVERIFY(QFileInfo::exists(folder().filePath(QStringLiteral("ip.dbf"))));
        // Lists plain files directly in the folder the program was started from. The subfolders
        // made above do not count, but an ip.dbf written to the current directory would.
        QCOMPARE(QDir(m_elsewhere->path()).entryList(QDir::Files), QStringList());
    }

    // What the login could never use, or that would write control characters to the terminal,
    // is refused with a reason, and nothing raw is echoed back.
    void hostileAnswersAreRefused_data()
    {
        // Each row gives the command line, the piped answers and a piece of text that must occur
        // on standard error. Rows about server lines leave input empty because they answer no
        // questions.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("reason");
        const QString line = QStringLiteral("line");
        const QString two = QStringLiteral("2");
        const QString ss = QStringLiteral("sqlserver");
        // If this host were stored and listed as it is, its second half would look like a genuine
        // Line1 entry in the output of the line command.
        QTest::newRow("a server with a line break")
            << QStringList{line, two, ss, "db\nLine1: the embedded server", "pu"} << QByteArray()
            << "control characters";
        QTest::newRow("a database with an escape")
            << QStringList{line, two, ss, "db", "pu\x1b[2J"} << QByteArray() << "control characters";
        QTest::newRow("a driver with a bell")
            << QStringList{line, two, ss, "db", "pu", "--driver", "Free\aTDS"} << QByteArray() << "control characters";
        // A driver of one blank contains no control character, so it is expected to fail with a
        // different reason, the one about the option needing a value.
        QTest::newRow("an empty driver") << QStringList{line, two, ss, "db", "pu", "--driver", " "} << QByteArray()
                                         << "--driver needs";
        // The port follows the host after a comma. The rows go just below the range with 0 and -1,
        // above it with 99999, and outside numbers altogether with http; the same reason is
        // expected for each.
        QTest::newRow("port 99999") << QStringList{line, two, ss, "db,99999", "pu"} << QByteArray() << "1 to 65535";
        QTest::newRow("port -1") << QStringList{line, two, ss, "db,-1", "pu"} << QByteArray() << "1 to 65535";
        QTest::newRow("port 0") << QStringList{line, two, ss, "db,0", "pu"} << QByteArray() << "1 to 65535";
        QTest::newRow("a port of words") << QStringList{line, two, ss, "db,http", "pu"} << QByteArray() << "1 to 65535";
        QTest::newRow("a port without a host")
            << QStringList{line, two, ss, ",1433", "pu"} << QByteArray() << "a host before its port";
        // The length is given explicitly because the constructor would otherwise stop at the first
        // NUL and pass on just BOB, a newline and pw. The count is 4 bytes for the account line, 5
        // for each of the two pw lines and 4 for the last two lines, 18 in total.
        QTest::newRow("passwords with NUL")
            << QStringList{"create-account"} << QByteArray("BOB\npw\0x\npw\0x\n\0\n\0\n", 18) << "control characters";
        QTest::newRow("passwords with an escape")
            << QStringList{"create-account"} << QByteArray("BOB\np\x1b[2Jw\n\x1b]0;x\x07\na\x1b\n")
            << "control characters";
        // The expected reason holds the escapes spelled out: the single byte 0x1b has to appear as
        // the four printable characters \\x1b, so the message still shows what was typed.
        QTest::newRow("an account with an escape echoed")
            << QStringList{"lock", "\x1b]0;owned\x07"} << QByteArray() << "\\x1b]0;owned\\x07";
    }
    void hostileAnswersAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, reason);
        // Locking needs a store to search; without one the error would be about the missing store
        // and the name would not be echoed. An unrelated account, ann, is created first so that
        // the lookup itself fails.
        if (arguments.front() == u"lock")
            QCOMPARE(admin({QStringLiteral("create-account")}, "ann\npw\npw\n0\n").exitCode, 0);
        const Run run = admin(arguments, input);
        // Code 1, not 2: the command line has a valid form and it is the value in it, or the piped
        // answer, that is refused.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        // Both streams are searched for any character of the control category other than a
        // newline, so a tab or carriage return would fail as well as an escape.
        for (const QString& text : {run.out, run.err}) {
            for (QChar c : text)
                QVERIFY2(c.category() != QChar::Other_Control || c == u'\n', qPrintable(text));
        }
        QVERIFY(pu::store::IpTable(folder()).read()->line(2).isEmpty());
        QVERIFY(EmbeddedAccounts::find(folder(), QStringLiteral("BOB")).status != EmbeddedAccounts::Exists);
    }

    // Input is empty and closed at once. The program has to name the command to run instead, and
    // must not leave an empty store that a later start would find.
    void ensureAccountWithoutTerminalSaysWhatToRun()
    {
        const Run run = admin({QStringLiteral("ensure-account")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("pu-admin create-account")), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(EmbeddedStore::path(folder())));
    }

    void createdAccountLogsIn()
    {
        // The two password entries differ in case and still count as equal, and the account typed
        // as alice becomes ALICE. The final 1 selects Chinese, which the next check relies on.
        const Run run = admin({QStringLiteral("create-account")}, "alice\nSeCret\nsecret\n1\n");
        QCOMPARE(run.exitCode, 0);
        // In the language just chosen for the account.
        QVERIFY2(run.out.endsWith(QStringLiteral("帐号 ALICE 已建立。\n")), qPrintable(run.out));
        // The search ignores case, so it catches either spelling of the password, SeCret or
        // secret, if a prompt or message were to repeat it.
        QVERIFY(!run.out.contains(QStringLiteral("ecret"), Qt::CaseInsensitive));

        auto result = EmbeddedCalcServer::connect(folder(), QStringLiteral("ALICE"), QStringLiteral("secret"));
        QVERIFY2(result.server, qPrintable(result.error));
        QCOMPARE(result.server->accountRow().row->l, 1);

        // Once an account exists, ensure-account must succeed in silence, with nothing on either
        // stream and without needing an answer.
        const Run again = admin({QStringLiteral("ensure-account")});
        QCOMPARE(again.exitCode, 0);
        QVERIFY(again.out.isEmpty() && again.err.isEmpty());

        const Run twice = admin({QStringLiteral("create-account")}, "ALICE\nother\nother\n0\n");
        QCOMPARE(twice.exitCode, 1);
        QVERIFY(twice.err.contains(QStringLiteral("exists already")));
    }

    // Each row supplies answers that run out without one complete valid set. In the first, the
    // password pairs a/b, c/d and e/f all differ; in the third, the names have 11, 12 and 13
    // letters, each too long.
    void refusedAnswers_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("passwords differ every time") << QByteArray("BOB\na\nb\nc\nd\ne\nf\n");
        QTest::newRow("input ends before the language") << QByteArray("BOB\npw\npw\n");
        QTest::newRow("account too long every time") << QByteArray("ABCDEFGHIJK\nABCDEFGHIJKL\nABCDEFGHIJKLM\n");
        QTest::newRow("no language but 0 or 1") << QByteArray("BOB\npw\npw\n2\nx\n9\n");
        QTest::newRow("a password of blanks only every time") << QByteArray("BOB\n   \n\t\n \t \n");
    }
    // hasAny() confirms that the failure came before anything was saved, including in the row
    // where account and password were valid and just the language was missing.
    void refusedAnswers()
    {
        QFETCH(QByteArray, input);
        const Run run = admin({QStringLiteral("create-account")}, input);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(QStringLiteral("No account was created.")));
        QVERIFY(!EmbeddedAccounts::hasAny(folder()));
    }

    // Every question gets one bad answer before a good one: an empty name and then BOB, pw/wp and
    // then pw/pw, 7 and then 0. The login at the end shows that the later answers were the ones
    // kept.
    void secondTryIsTaken()
    {
        const Run run = admin({QStringLiteral("create-account")}, "\nBOB\npw\nwp\npw\npw\n7\n0\n");
        QCOMPARE(run.exitCode, 0);
        QVERIFY(EmbeddedCalcServer::connect(folder(), QStringLiteral("BOB"), QStringLiteral("pw")).server);
    }

    // Kept as the login screen will send it: trimmed, in small letters.
    void passwordWithBlanksAtItsEndsLogsIn()
    {
        // Blanks at the ends and case are ignored when the two entries are compared, but the blank
        // between the words stays, so both come to "pass word".
        const Run run = admin({QStringLiteral("create-account")}, "BOB\n  Pass Word  \npass word\n0\n");
        QCOMPARE(run.exitCode, 0);
        const QString typed = QStringLiteral("  PASS WORD  "); // the login screen's box upper-cases
        // sent() turns the typed text into the form a login transmits. Other tests pass connect()
        // a password already in that form, lower case and without outer blanks.
        auto result = EmbeddedCalcServer::connect(folder(), QStringLiteral("BOB"), LoginPassword::sent(typed));
        QVERIFY2(result.server, qPrintable(result.error));
    }

    // A store that is there but damaged is not taken for one without accounts.
    void ensureAccountOnADamagedStoreSaysItCannotBeRead()
    {
        const QByteArray damaged = QByteArray("not a database, just text\n").repeated(100);
        QFile store(EmbeddedStore::path(folder()));
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write(damaged);
        // Closing flushes the buffered bytes to disk; the child process could otherwise read an
        // empty or partial file.
        store.close();
        const Run run = admin({QStringLiteral("ensure-account")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("cannot be read")) && run.err.contains(EmbeddedStore::path(folder())),
                 qPrintable(run.err));
        // Reporting that there is no account would invite the user to create one over a file that
        // may still hold accounts.
        QVERIFY2(!run.err.contains(QStringLiteral("no account")), qPrintable(run.err));
        // The file is read back and compared byte for byte, so an attempt to repair, replace or
        // extend the damaged store would be noticed.
        QVERIFY(store.open(QIODevice::ReadOnly));
        QCOMPARE(store.readAll(), damaged);
    }

    // The statement for a PostgreSQL server carries the verifier of the password in the login
    // screen's form, never the password (it is run on the server by tst_PostgresSecrets).
    void postgresAccountWritesTheVerifierOnly()
    {
        // The quote in the name tests SQL quoting: o'neil is put in capitals and its quote
        // doubled, giving 'O''NEIL' in the statement. The two password entries agree once trimmed
        // and lower-cased.
        const Run run = admin({QStringLiteral("postgres-account")}, "o'neil\n  Secret Word \nsecret word\n1\n");
        QCOMPARE(run.exitCode, 0);
        // The statement is the last line, after whatever the prompts wrote. Without trimmed() the
        // final newline would make the last piece an empty string.
        const QString statement = run.out.trimmed().split(u'\n').last();
        // Follows PostgreSQL's SCRAM verifier layout: iteration count, salt, stored key and server
        // key, the last three in Base64. The pattern checks the form alone, because the salt
        // differs from run to run. The closing 1 is the language answered above.
        static const QRegularExpression shape(QStringLiteral(
            R"(^SELECT pu_create_account\('O''NEIL', 'SCRAM-SHA-256\$4096:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+', 1\);$)"));
        QVERIFY2(shape.match(statement).hasMatch(), qPrintable(statement));
        QVERIFY(!run.out.contains(QStringLiteral("ecret"), Qt::CaseInsensitive));
        // The account belongs to another server, so the command must not create an embedded store
        // as a side effect.
        QVERIFY(!QFileInfo::exists(EmbeddedStore::path(folder())));
    }

    void lockAndUnlock()
    {
        QCOMPARE(admin({QStringLiteral("create-account")}, "BOB\npw\npw\n0\n").exitCode, 0);
        // The server is moved out of the temporary result so that it stays connected while
        // separate pu-admin processes change the account.
        auto server
            = std::move(EmbeddedCalcServer::connect(folder(), QStringLiteral("BOB"), QStringLiteral("pw")).server);
        QVERIFY(server);
        QCOMPARE(admin({QStringLiteral("lock"), QStringLiteral("bob")}).exitCode, 0);
        // accountRow() is asked again after each command, so this shows that a connection already
        // open sees the lock, and later its removal, without logging in again.
        QCOMPARE(server->accountRow().row->faillock, 1);
        QCOMPARE(admin({QStringLiteral("unlock"), QStringLiteral("BOB")}).exitCode, 0);
        QCOMPARE(server->accountRow().row->faillock, 0);
        // The error must repeat the name as it was typed, in small letters, so the user can
        // recognise a misspelling.
        const Run unknown = admin({QStringLiteral("lock"), QStringLiteral("carol")});
        QCOMPARE(unknown.exitCode, 1);
        QVERIFY(unknown.err.contains(QStringLiteral("carol")));
    }

    // These command lines are wrong whatever the folder contains. No account is created here, yet
    // "set-language BOB 2" has to fail for its 2 and not for the missing BOB.
    void wrongUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"remove", "BOB"};
        QTest::newRow("delete without account") << QStringList{"delete"};
        QTest::newRow("lock without account") << QStringList{"lock"};
        QTest::newRow("extra argument") << QStringList{"ensure-account", "x"};
        QTest::newRow("a language not 0 or 1") << QStringList{"set-language", "BOB", "2"};
        QTest::newRow("a third line") << QStringList{"line", "3", "embedded"};
        QTest::newRow("an unknown kind of line") << QStringList{"line", "2", "oracle", "h", "d"};
        QTest::newRow("a central line without its database") << QStringList{"line", "2", "postgresql", "h"};
        QTest::newRow("a third line as the default") << QStringList{"line", "default", "3"};
    }
    // Code 2 together with the usage text on standard error lets a script tell a mistyped command
    // from a valid one that was refused with 1.
    void wrongUsage()
    {
        QFETCH(QStringList, arguments);
        const Run run = admin(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.startsWith(QStringLiteral("Usage: pu-admin")));
    }

    // The three spellings must behave alike: help that was asked for goes to standard output with
    // code 0, while the same usage text after a mistake goes to standard error.
    void helpOnStandardOutput_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("help") << "help";
        QTest::newRow("--help") << "--help";
        QTest::newRow("-h") << "-h";
    }
    void helpOnStandardOutput()
    {
        QFETCH(QString, argument);
        const Run run = admin({argument});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith(QStringLiteral("Usage: pu-admin")));
        QVERIFY(run.out.contains(QStringLiteral("set-language ACCOUNT")));
        QVERIFY(run.err.isEmpty());
    }

    // A script can answer the first start's questions through a pipe.
    void ensureAccountTakesPipedAnswers()
    {
        const Run run = admin({QStringLiteral("ensure-account")}, "ann\npw\npw\n0\n");
        QCOMPARE(run.exitCode, 0);
        QVERIFY(EmbeddedCalcServer::connect(folder(), QStringLiteral("ANN"), QStringLiteral("pw")).server);
    }

    // The second run carries a full set of valid answers, so it is the name that causes the
    // refusal. No Password prompt may appear, and the first password must still log in afterwards.
    void takenNameIsRefusedBeforeThePassword()
    {
        QCOMPARE(admin({QStringLiteral("create-account")}, "ALICE\npw\npw\n0\n").exitCode, 0);
        const Run run = admin({QStringLiteral("create-account")}, "alice\nother\nother\n0\n");
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Account ALICE exists already.")), qPrintable(run.err));
        QVERIFY2(!run.out.contains(QStringLiteral("Password")), qPrintable(run.out));
        QVERIFY(EmbeddedCalcServer::connect(folder(), QStringLiteral("ALICE"), QStringLiteral("pw")).server);
    }

    // list, passwd, set-language, delete; each answer in the account's language.
    void accountsAreManaged()
    {
        // The accounts differ in language, 0 for English and 1 for Chinese, and carol alone is
        // locked, so each column of the list has two different values to show.
        QCOMPARE(admin({QStringLiteral("create-account")}, "bob\npw\npw\n0\n").exitCode, 0);
        QCOMPARE(admin({QStringLiteral("create-account")}, "carol\npw\npw\n1\n").exitCode, 0);
        QCOMPARE(admin({QStringLiteral("lock"), QStringLiteral("carol")}).exitCode, 0);

        const Run listed = admin({QStringLiteral("list")});
        QCOMPARE(listed.exitCode, 0);
        const QStringList rows = listed.out.split(u'\n', Qt::SkipEmptyParts);
        // One heading and two accounts. simplified() below reduces the column padding to single
        // blanks, so the comparison does not depend on column widths.
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows.at(1).simplified() == QStringLiteral("BOB English no"));
        QVERIFY(rows.at(2).simplified() == QStringLiteral("CAROL Chinese locked"));

        const Run changed = admin({QStringLiteral("passwd"), QStringLiteral("bob")}, "  Zebra Quince \nzebra quince\n");
        QCOMPARE(changed.exitCode, 0);
        QVERIFY(changed.out.contains(QStringLiteral("The password of BOB was changed.")));
        QVERIFY(!(changed.out + changed.err).contains(QStringLiteral("zebra"), Qt::CaseInsensitive));
        // Both directions are needed: the old password must stop working and the new one must work
        // in its trimmed, lower-case form.
        QVERIFY(!EmbeddedCalcServer::connect(folder(), QStringLiteral("BOB"), QStringLiteral("pw")).server);
        QVERIFY(EmbeddedCalcServer::connect(folder(), QStringLiteral("BOB"), QStringLiteral("zebra quince")).server);
        const Run unchanged = admin({QStringLiteral("passwd"), QStringLiteral("carol")}, "one\ntwo\n");
        QCOMPARE(unchanged.exitCode, 1);
        // Carol's language is 1, so the message that the two entries differ has to come in
        // Chinese.
        QVERIFY2(unchanged.err.contains(QStringLiteral("两次输入的密码不同。")), qPrintable(unchanged.err));

        // The confirmation is expected in the language just set, not in the one BOB had until
        // then.
        const Run language = admin({QStringLiteral("set-language"), QStringLiteral("BOB"), QStringLiteral("1")});
        QCOMPARE(language.exitCode, 0);
        QCOMPARE(language.out.trimmed(), QStringLiteral("帐号 BOB 的画面现在为中文。"));
        QCOMPARE(EmbeddedAccounts::find(folder(), QStringLiteral("BOB")).account.language, 1);

        const Run deleted = admin({QStringLiteral("delete"), QStringLiteral("carol")});
        QCOMPARE(deleted.exitCode, 0);
        QCOMPARE(deleted.out.trimmed(), QStringLiteral("帐号 CAROL 已删除。"));
        // The store still holds BOB and can be read, so Invalid here means that the name was not
        // found in it.
        QCOMPARE(EmbeddedAccounts::find(folder(), QStringLiteral("CAROL")).status, EmbeddedAccounts::Invalid);
        const Run again = admin({QStringLiteral("delete"), QStringLiteral("carol")});
        QCOMPARE(again.exitCode, 1);
        // With the account gone there is no language to take from it, and the message is in
        // English. It repeats carol as typed, where the successful deletion named CAROL.
        QCOMPARE(again.err.trimmed(), QStringLiteral("There is no account carol."));
        QCOMPARE(admin({QStringLiteral("list")}).out.split(u'\n', Qt::SkipEmptyParts).size(), 2);
    }

    void deleteIsRefusedWhileLoggedIn()
    {
        QCOMPARE(admin({QStringLiteral("create-account")}, "bob\npw\npw\n0\n").exitCode, 0);
        // Holding this pointer keeps BOB logged in; a discarded result would end the session
        // before the delete is tried.
        auto session
            = std::move(EmbeddedCalcServer::connect(folder(), QStringLiteral("BOB"), QStringLiteral("pw")).server);
        QVERIFY(session);
        const Run refused = admin({QStringLiteral("delete"), QStringLiteral("BOB")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("logged in now")), qPrintable(refused.err));
        QCOMPARE(EmbeddedAccounts::find(folder(), QStringLiteral("BOB")).status, EmbeddedAccounts::Exists);
        // Ending the session is the one thing that changes between the two delete commands, so the
        // login must have been what blocked the first.
        session.reset();
        QCOMPARE(admin({QStringLiteral("delete"), QStringLiteral("BOB")}).exitCode, 0);
    }

    // The server lines are shown and set without touching the dBASE file by hand.
    void serverLines()
    {
        const Run fresh = admin({QStringLiteral("line")});
        QCOMPARE(fresh.exitCode, 0);
        QCOMPARE(fresh.out,
                 QStringLiteral(
                     "Line1: the embedded server in this folder; a statement may take 30 s (offered first at login)\n"
                     "Line2: not set\n"));
        const Run notSet = admin({QStringLiteral("line"), QStringLiteral("default"), QStringLiteral("2")});
        QCOMPARE(notSet.exitCode, 1);
        QVERIFY2(notSet.err.contains(QStringLiteral("pu-admin line 2")), qPrintable(notSet.err));

        // The kind is accepted in mixed case here and in small letters elsewhere. The Chinese
        // database name checks that text outside ASCII survives the command line, the file and the
        // output.
        const Run set = admin({QStringLiteral("line"), QStringLiteral("2"), QStringLiteral("PostgreSQL"),
                               QStringLiteral("pg.example,5432"), QStringLiteral("数据库")});
        QCOMPARE(set.exitCode, 0);
        QVERIFY2(set.out.contains(QStringLiteral("Line2: PostgreSQL, server pg.example,5432, database 数据库")),
                 qPrintable(set.out));
        QCOMPARE(admin({QStringLiteral("line"), QStringLiteral("default"), QStringLiteral("2")}).exitCode, 0);
        pu::store::StoreResult<pu::store::IpLines> lines = pu::store::IpTable(folder()).read();
        // The result has to be tested before it is dereferenced below, since a failed read holds
        // no lines.
        QVERIFY(lines);
        QCOMPARE(lines->defaultLine, 2);
        QCOMPARE(lines->line(2).kind, ServerLine::Kind::PostgreSql);
        QCOMPARE(lines->line(2).database, QStringLiteral("数据库"));

        // Emptied, the line is no longer the default.
        QCOMPARE(admin({QStringLiteral("line"), QStringLiteral("2"), QStringLiteral("empty")}).exitCode, 0);
        // The lines read earlier are a copy from before the last command, so the file must be read
        // again to see what the other process wrote.
        lines = pu::store::IpTable(folder()).read();
        QVERIFY(lines->line(2).isEmpty());
        QCOMPARE(lines->defaultLine, 1);

        // Each line's statement limit, 30 s until it is set; setting the line again keeps it.
        QVERIFY(
            admin({QStringLiteral("line")})
                .out.contains(QStringLiteral("Line1: the embedded server in this folder; a statement may take 30 s")));
        QCOMPARE(admin({QStringLiteral("line"), QStringLiteral("1"), QStringLiteral("timeout"), QStringLiteral("90")})
                     .exitCode,
                 0);
        QCOMPARE(admin({QStringLiteral("line"), QStringLiteral("1"), QStringLiteral("embedded")}).exitCode, 0);
        lines = pu::store::IpTable(folder()).read();
        QCOMPARE(lines->line(1).statementLimit, std::chrono::seconds(90));
        QCOMPARE(lines->line(2).statementLimit, ServerLine::defaultStatementLimit);
        // One value too large, one negative and one that is not a number; each is treated as wrong
        // usage, hence code 2.
        for (const char* refused : {"1000", "-1", "ten"})
            QCOMPARE(admin({QStringLiteral("line"), QStringLiteral("1"), QStringLiteral("timeout"),
                            QString::fromLatin1(refused)})
                         .exitCode,
                     2);
        // Zero is accepted and removes the line's own limit, so reading it back gives the default
        // of 30 s, not a limit of zero.
        QCOMPARE(admin({QStringLiteral("line"), QStringLiteral("1"), QStringLiteral("timeout"), QStringLiteral("0")})
                     .exitCode,
                 0);
        QCOMPARE(pu::store::IpTable(folder()).read()->line(1).statementLimit, ServerLine::defaultStatementLimit);

        // A SQL Server line names its ODBC driver, FreeTDS unless told.
        const Run microsoft = admin({QStringLiteral("line"), QStringLiteral("2"), QStringLiteral("sqlserver"),
                                     QStringLiteral("db,1433"), QStringLiteral("pu"), QStringLiteral("--driver"),
                                     QStringLiteral("ODBC Driver 18 for SQL Server")});
        QCOMPARE(microsoft.exitCode, 0);
        QVERIFY2(microsoft.out.contains(QStringLiteral(
                     "Line2: SQL Server, server db,1433, database pu, driver ODBC Driver 18 for SQL Server;")),
                 qPrintable(microsoft.out));
        QCOMPARE(pu::store::IpTable(folder()).read()->line(2).driver, QStringLiteral("ODBC Driver 18 for SQL Server"));
        // Setting the line again without --driver goes back to FreeTDS and does not keep the ODBC
        // driver stored just before, unlike the statement limit, which is kept.
        QVERIFY(admin({QStringLiteral("line"), QStringLiteral("2"), QStringLiteral("sqlserver"), QStringLiteral("db"),
                       QStringLiteral("pu")})
                    .out.contains(QStringLiteral("Line2: SQL Server, server db, database pu, driver FreeTDS;")));

        // A host of 101 letters is refused with code 1, and the message has to begin by saying
        // that the line is as it was.
        const Run tooLong = admin({QStringLiteral("line"), QStringLiteral("2"), QStringLiteral("sqlserver"),
                                   QString(101, u'h'), QStringLiteral("pu")});
        QCOMPARE(tooLong.exitCode, 1);
        QVERIFY2(tooLong.err.startsWith(QStringLiteral("Line2 was not changed: ")), qPrintable(tooLong.err));
    }

    // The folder is empty, so the error must give the path where the store was expected; that
    // tells the user when the wrong working folder is in use.
    void lockWithoutStoreNamesIt()
    {
        const Run run = admin({QStringLiteral("lock"), QStringLiteral("BOB")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(EmbeddedStore::path(folder())), qPrintable(run.err));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestPuAdmin)
#include "tst_PuAdmin.moc"
