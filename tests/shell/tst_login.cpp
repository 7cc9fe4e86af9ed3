/*
 * Exercises the login from typed entries to an open connection, and the choice between the two
 * server lines. Most tests hand the screen a connector that records its arguments and returns a
 * fake server, so both what was sent and which server calls followed can be checked. The
 * connection ends up in RunState, and the fake's call log can be read only after that connection
 * is closed. Other tests use the real embedded server for its wait after a wrong password, or the
 * full StartUp for saved and unreadable server lines.
 */
#include "ButtonKeys.h"
#include "FakeCalcServer.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "screens/CalculatorRegistry.h"
#include "screens/RunState.h"
#include "server/embedded/EmbeddedAccounts.h"
#include "server/embedded/PasswordHasher.h"
#include "shell/LoginScreen.h"
#include "shell/StartUp.h"
#include "store/IpTable.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pu::server;
using namespace pu::screens;
using namespace pu::shell;
using namespace pu::store;

namespace {
// Keeps its log of calls where the test can read it after the login has closed it.
struct LoggedServer : FakeCalcServer
{
    // Points into the test's Connector and is written by the destructor, so the Connector must
    // outlive each server it has handed out.
    QStringList* log;
    explicit LoggedServer(QStringList* l) : log(l) { }
    // The log is copied only here. A test that reads it while the connection is still open sees
    // the content left by an earlier one.
    ~LoggedServer() override { *log = calls(); }
};

// A connector that records what it was given and answers a FakeCalcServer, or a refusal.
struct Connector
{
    // One attempt to connect, with the arguments as the screen passed them on, after its own
    // trimming and change of case.
    struct Call
    {
        ServerLine line;
        QString account;
        QString password;
    };
    QList<Call> calls;
    // Can be changed between two attempts, as the test of a refused connection does, because the
    // connector reads it again on each call.
    QString refusal; // non-empty: the connection is refused with this text
    // The default is a row with default values, which lets the login through; nullopt stands for
    // an account without a row on the server.
    std::optional<AccountRow> account = AccountRow{};
    // The count includes the login in progress: 1 lets it through, while 2 or more means the
    // account is in use elsewhere.
    int sessions = 1;
    int failFrom = 0;        // the server's calls fail from this one on (0: never)
    QStringList serverCalls; // the calls of the last connection, once it is closed

    // The returned function holds a pointer to this object and no copy of it. The object must stay
    // where it is for as long as a screen can still call the function.
    LoginScreen::Connect function()
    {
        return [this](const ServerLine& line, const QString& uid, const QString& pwd, const QDir&) {
            // Recorded before the refusal is looked at, so refused attempts are counted too.
            calls << Call{line, uid, pwd};
            ServerConnector::Result result;
            if (!refusal.isEmpty()) {
                result.error = refusal;
                return result;
            }
            // The settings are copied into the new server at this moment. Changing them later
            // affects only the next connection.
            auto server = std::make_unique<LoggedServer>(&serverCalls);
            server->account = account;
            server->sessions = sessions;
            server->failFromCall(failFrom);
            result.server = std::move(server);
            return result;
        };
    }
};

// The blanks around the names are deliberate test data: the screen has to trim them before it
// connects. The semicolon and comma inside the names must survive.
const std::array<ServerLine, 2> lines{
    ServerLine{ServerLine::Kind::Embedded, QStringLiteral("  local "), QStringLiteral(" pu ")},
    ServerLine{ServerLine::Kind::SqlServer, QStringLiteral(" db;host,1433 "), QStringLiteral(" pu;x ")},
};

// Sets the focus and adds to the present text, without selecting it. Clear a box first when it is
// to be typed again.
void typeInto(LoginScreen& screen, const char* field, const QString& text)
{
    auto* edit = screen.findChild<QLineEdit*>(QString::fromLatin1(field));
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

void click(QWidget& screen, const char* name)
{
    QTest::mouseClick(screen.findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}
} // namespace

class TestLogin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesAreCasedAndLimited();
    void refusedConnectionKeepsTheScreen();
    void accountRules_data();
    void accountRules();
    void waitIsEndedByAKeyButNotByTypeAhead();
    void wrongPasswordWaitKeepsTheWindowAlive_data();
    void wrongPasswordWaitKeepsTheWindowAlive();
    void chosenLineIsTheNextDefault();
    void emptyLineCannotBeChosen_data();
    void emptyLineCannotBeChosen();
    void unreadableServerLinesEndTheRun();
};

void TestLogin::entriesAreCasedAndLimited()
{
    Connector connector; // outlives the run's connection, which logs into it
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    LoginScreen screen(state, lines, 2, {}, connector.function(), nullptr, std::chrono::milliseconds(0));
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QVERIFY(screen.findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());

    // Longer than the box allows. The leading blank takes one of the 10 places, so the box keeps a
    // blank and ALICE;SMI, and the 9 characters without the blank are what is sent.
    typeInto(screen, "uid", QStringLiteral(" alice;Smith x"));
    auto* uid = screen.findChild<QLineEdit*>(QStringLiteral("uid"));
    auto* pwd = screen.findChild<QLineEdit*>(QStringLiteral("pwd"));
    QTest::keyClick(uid, Qt::Key_Return); // Enter in the account box moves on, and does not log in
    QVERIFY(connector.calls.isEmpty());
    QCOMPARE(screen.focusWidget(), pwd);
    // The box shows capitals and keeps the trailing blank, 8 characters in all, while the
    // connector gets the 7 of se;cret in small letters.
    typeInto(screen, "pwd", QStringLiteral("Se;cRet "));
    QCOMPARE(uid->text(), QStringLiteral(" ALICE;SMI")); // at most 10 characters
    QCOMPARE(pwd->text(), QStringLiteral("SE;CRET "));
    QCOMPARE(pwd->displayText(), QString(8, QLatin1Char('#')));

    QTest::keyClick(pwd, Qt::Key_Return); // Enter in the password box logs in
    // Exactly one call: the earlier Enter in the account box has not connected.
    QCOMPARE(connector.calls.size(), 1);
    const Connector::Call& call = connector.calls.front();
    QCOMPARE(call.account, QStringLiteral("ALICE;SMI"));
    QCOMPARE(call.password, QStringLiteral("se;cret")); // sent in lower case, trimmed
    QCOMPARE(call.line.kind, ServerLine::Kind::SqlServer);
    // Only the blanks at the ends are gone. Characters that could be taken for separators reach
    // the connector as they were written.
    QCOMPARE(call.line.server, QStringLiteral("db;host,1433"));
    QCOMPARE(call.line.database, QStringLiteral("pu;x"));
    QCOMPARE(screen.outcome(), LoginScreen::Outcome::LoggedIn);
}

void TestLogin::refusedConnectionKeepsTheScreen()
{
    Connector connector;
    bool earlierClosed = false;
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    // Reports its own destruction through a flag, since the object itself can no longer be asked
    // after the login has closed it.
    struct Earlier : FakeCalcServer
    {
        bool* closed;
        explicit Earlier(bool* c) : closed(c) { }
        ~Earlier() override { *closed = true; }
    };
    state.connection = std::make_unique<Earlier>(&earlierClosed);

    connector.refusal = QStringLiteral("password authentication failed for user \"BOB\"");
    LoginScreen screen(state, lines, 1, {}, connector.function(), nullptr, std::chrono::milliseconds(0));
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    typeInto(screen, "uid", QStringLiteral("bob"));
    typeInto(screen, "pwd", QStringLiteral("wrong"));

    QString shownError;
    // The lambda refers to local variables of the test. That works because it runs during the
    // click on Login below, while they still exist.
    prompter.onNextDialog([&](QDialog& dialog) {
        shownError = dialog.findChild<QPlainTextEdit*>(QStringLiteral("err"))->toPlainText();
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("L1"))->text(), QStringLiteral("Login failed"));
        QCOMPARE(buttonKeyFaults(dialog), QStringList());
        pressKeys(dialog, QKeySequence(QStringLiteral("Ctrl+Q"))); // Exit
    });
    click(screen, "Command2");

    QVERIFY(earlierClosed); // the login first closes what an earlier attempt left open
    QCOMPARE(prompter.shown().front().kind, QStringLiteral("messagebox_sqlconnect_error"));
    // The server's own text is shown unchanged, including the quotation marks.
    QCOMPARE(shownError, connector.refusal);
    QVERIFY(screen.isVisible());
    // A refused attempt leaves no connection at all: the earlier one is closed and is not put
    // back.
    QVERIFY(!state.connection);
    QCOMPARE(screen.focusWidget(), screen.findChild<QLineEdit*>(QStringLiteral("uid")));

    // The user corrects the password and tries again on the same screen.
    connector.refusal.clear();
    // Without this the new password would be added to the wrong one, because typeInto does not
    // replace text.
    screen.findChild<QLineEdit*>(QStringLiteral("pwd"))->clear();
    typeInto(screen, "pwd", QStringLiteral("right"));
    QCOMPARE(buttonKeyFaults(screen), QStringList());
    pressKeys(screen, QKeySequence(QStringLiteral("Ctrl+Return"))); // Login
    QCOMPARE(screen.outcome(), LoginScreen::Outcome::LoggedIn);
    QVERIFY(!screen.isVisible());
}

void TestLogin::accountRules_data()
{
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("faillock");
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("failFrom");
    QTest::addColumn<QString>("message"); // empty: logged in
    QTest::addColumn<QStringList>("calls");

    // These lists are the calls the server sees, up to the step that stops the login. The lock is
    // judged from the account row, before the sessions are counted, and the login record is
    // written last.
    const QStringList upToLock{"account"};
    const QStringList upToCount{"account", "login_no"};
    const QStringList all{"account", "login_no", "login"};
    // The columns are: row present, language, lock, sessions, first failing call, message and
    // expected calls. With one session, no lock and no failure, the login goes all the way
    // through.
    QTest::newRow("one session logs in") << true << 0 << 0 << 1 << 0 << "" << all;
    QTest::newRow("Chinese account logs in") << true << 1 << 0 << 1 << 0 << "" << all;
    // The lock lasts until it is lifted: the message says how (line 1 is the embedded server).
    QTest::newRow("locked") << true << 0 << 1 << 1 << 0
                            << "This account is locked until it is unlocked in the program's working folder with: "
                               "pu-admin unlock CAROL"
                            << upToLock;
    QTest::newRow("locked, Chinese") << true << 1 << 1 << 1 << 0
                                     << QString::fromUtf8("此帐号已被锁定,直到在程序的工作文件夹中执行 pu-admin "
                                                          "unlock CAROL 解锁为止")
                                     << upToLock;
    // Two sessions, one more than this login itself, are refused after the count and before a
    // login record is written.
    QTest::newRow("in use elsewhere") << true << 0 << 0 << 2 << 0 << "This account is logged in from another location"
                                      << upToCount;
    QTest::newRow("in use elsewhere, Chinese")
        << true << 1 << 0 << 3 << 0 << QString::fromUtf8("另一个使用者已登入此帐号") << upToCount;
    // Without a row there is no lock or language to read, so the login stops after its first call
    // and the message is in English.
    QTest::newRow("no account row")
        << false << 0 << 0 << 1 << 0
        << "This account has no entry on the calculation server. Please ask the administrator to set it up."
        << upToLock;
    const QString lost = QStringLiteral("Your internet connection has been disrupted,please Log-in again.");
    // A failure from call 1 hits the reading of the account, and one from call 2 the session
    // count. The failed call is still in the log, and both end in the same message.
    QTest::newRow("the account row cannot be read") << true << 0 << 0 << 1 << 1 << lost << upToLock;
    QTest::newRow("the session count cannot be read") << true << 0 << 0 << 1 << 2 << lost << upToCount;
}

void TestLogin::accountRules()
{
    QFETCH(bool, hasRow);
    QFETCH(int, language);
    QFETCH(int, faillock);
    QFETCH(int, sessions);
    QFETCH(int, failFrom);
    QFETCH(QString, message);
    QFETCH(QStringList, calls);

    Connector connector; // outlives the run's connection, which logs into it
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    // Without a row the language and lock values of the data row are not used at all.
    connector.account = hasRow ? std::optional(AccountRow{language, faillock}) : std::nullopt;
    connector.sessions = sessions;
    connector.failFrom = failFrom;
    LoginScreen screen(state, lines, 1, {}, connector.function(), nullptr, std::chrono::milliseconds(0));
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    typeInto(screen, "uid", QStringLiteral("carol"));
    // A refusal raises a message that has to be answered, and the answer must be waiting before
    // Login is clicked.
    if (!message.isEmpty())
        prompter.answerNext(Prompter::Answer::Ok);
    click(screen, "Command2");

    // The screen closes after success and after a refusal by the account rules alike. This differs
    // from a refused connection, where it stays open for another try.
    QVERIFY(!screen.isVisible());
    QVERIFY(prompter.unexpected().isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(screen.outcome(), LoginScreen::Outcome::LoggedIn);
        QVERIFY(state.connection);
        QCOMPARE(state.language(), language);
        // Closing the connection makes the fake server hand over its log, which is compared below.
        // In the refused case the login has closed it already.
        state.connection.reset();
    } else {
        QCOMPARE(screen.outcome(), LoginScreen::Outcome::Refused);
        QCOMPARE(prompter.shown().back().text, message);
        // Failures of the connection are titled NOTE, and refusals by the account rules are titled
        // note. Any non-zero failFrom selects the first.
        QCOMPARE(prompter.shown().back().title, failFrom ? QStringLiteral("NOTE") : QStringLiteral("note"));
        QVERIFY(!state.connection);
    }
    QCOMPARE(connector.serverCalls, calls); // a refused account gets no login record
    state.setLanguage(0);
}

void TestLogin::waitIsEndedByAKeyButNotByTypeAhead()
{
    Connector connector; // outlives the run's connection, which logs into it
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    // No wait is given here, so the screen uses its normal one, which the first half of the test
    // measures.
    LoginScreen screen(state, lines, 1, {}, connector.function());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto* uid = screen.findChild<QLineEdit*>(QStringLiteral("uid"));
    typeInto(screen, "uid", QStringLiteral("dan"));

    // A key typed ahead is queued before Login and discarded: the wait lasts its second.
    QElapsedTimer timer;
    // Posted and not sent, so the key stays in the event queue until login() lets events run. It
    // is then exactly a key typed ahead.
    QCoreApplication::postEvent(uid, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
    timer.start();
    screen.login();
    // The limit is 50 ms under a full second, to allow for timer precision. If the queued key
    // ended the wait, the time would be far shorter.
    QVERIFY2(timer.elapsed() >= 950, qPrintable(QString::number(timer.elapsed())));
    // The queued x must not appear in the account box either.
    QCOMPARE(uid->text(), QStringLiteral("DAN"));
    QCOMPARE(screen.outcome(), LoginScreen::Outcome::LoggedIn);

    // A key pressed during the wait ends it early.
    LoginScreen again(state, lines, 1, {}, connector.function());
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // Fires only once login() runs the event loop, 150 ms after it was set, so the key arrives in
    // the middle of the wait.
    QTimer::singleShot(150, &again, [&again] { QTest::keyClick(&again, Qt::Key_Space); });
    timer.start();
    again.login();
    // Far above the 150 ms of the key, to tolerate a slow machine, and still clearly below the
    // full second.
    QVERIFY2(timer.elapsed() < 800, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(again.outcome(), LoginScreen::Outcome::LoggedIn);
}

void TestLogin::wrongPasswordWaitKeepsTheWindowAlive_data()
{
    QTest::addColumn<bool>("exitDuringTheWait");
    QTest::newRow("Exit during the wait") << true;
    QTest::newRow("the wait ends in the login") << false;
}

// After a wrong password the embedded server's next login waits (0.5 s, then longer): the
// window waits with it, the Login button disabled and a line saying how long, and Exit
// answers at once.
void TestLogin::wrongPasswordWaitKeepsTheWindowAlive()
{
    QFETCH(bool, exitDuringTheWait);
    QTemporaryDir work;
    QCOMPARE(EmbeddedAccounts::create(QDir(work.path()), QStringLiteral("ALICE"), QStringLiteral("secret"), 0,
                                      PasswordHasher(PasswordHasher::Limits{1, 8192})),
             EmbeddedAccounts::Created);
    ScriptedPrompter prompter;
    RunState state(prompter, QDir(work.path()));
    // An embedded line works without a server or database name. The second line is default-made
    // and so cannot be chosen.
    const std::array<ServerLine, 2> embedded{ServerLine{ServerLine::Kind::Embedded, {}, {}}, ServerLine{}};
    // The real connector is used because the delay after a wrong password comes from the embedded
    // server; the fake has none.
    LoginScreen screen(state, embedded, 1, {}, &ServerConnector::connect, nullptr, std::chrono::milliseconds(0));
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    typeInto(screen, "uid", QStringLiteral("alice"));
    typeInto(screen, "pwd", QStringLiteral("wrong"));
    // Queued for the error message of the wrong password. No second script follows, as the correct
    // login must not raise a message.
    prompter.onNextDialog([](QDialog& dialog) { pressKeys(dialog, QKeySequence(QStringLiteral("Ctrl+Q"))); });
    click(screen, "Command2"); // the first wrong password is answered at once
    // One record so far, the error message; the count is compared again during the wait.
    QCOMPARE(prompter.shown().size(), 1);

    auto* pwd = screen.findChild<QLineEdit*>(QStringLiteral("pwd"));
    pwd->clear();
    typeInto(screen, "pwd", QStringLiteral("secret"));
    auto* login = screen.findChild<QAbstractButton*>(QStringLiteral("Command2"));
    auto* note = screen.findChild<QLabel*>(QStringLiteral("waitNote"));
    click(screen, "Command2");
    // The click has returned while the wait runs.
    QVERIFY(!login->isEnabled());
    QVERIFY(note->isVisible());
    // The wait of half a second is announced as 1 s, so the user is never told to wait for 0 s.
    QVERIFY2(note->text().contains(QStringLiteral("in 1 s")), qPrintable(note->text()));
    QVERIFY(!state.connection);
    // Enter in the password box normally logs in, so disabling the button is not enough: this way
    // in has to be held back as well.
    QTest::keyClick(pwd, Qt::Key_Return); // Enter does not start a second login
    QVERIFY(!state.connection);
    QCOMPARE(prompter.shown().size(), 1);

    if (exitDuringTheWait) {
        click(screen, "Command1");
        QCOMPARE(screen.outcome(), LoginScreen::Outcome::Exit);
        QVERIFY(!screen.isVisible());
        // 800 ms is longer than the wait of half a second. A timer left running by the closed
        // screen would have fired and logged in by then.
        QTest::qWait(800); // past the wait: nothing logs in behind the closed screen
        QVERIFY(!state.connection);
        QCOMPARE(screen.outcome(), LoginScreen::Outcome::Exit);
        return;
    }
    // The login finishes without another click. The limit of 5 s is only there to end a failing
    // run; a successful one goes on as soon as the outcome changes.
    QTRY_COMPARE_WITH_TIMEOUT(screen.outcome(), LoginScreen::Outcome::LoggedIn, 5000);
    QVERIFY(state.connection);
    // The screen is put back as it was: the note is gone and the button is usable again.
    QVERIFY(!note->isVisible());
    QVERIFY(login->isEnabled());
}

void TestLogin::chosenLineIsTheNextDefault()
{
    QTemporaryDir folder;
    Connector connector;
    ScriptedPrompter prompter;
    RunState state(prompter, QDir(folder.path()));
    CalculatorRegistry calculators;
    QVERIFY(!IpTable(QDir(folder.path())).setLine(2, ServerLine{ServerLine::Kind::SqlServer, "db", "pu"}));
    StartUp run(state, calculators, connector.function());
    // The embedded server has no account yet: its dialog comes first, and is passed by.
    prompter.onNextDialog([](QDialog& first) {
        QCOMPARE(first.objectName(), QStringLiteral("first_account"));
        click(first, "cancel");
    });
    prompter.onNextDialog([](QDialog& login) {
        QCOMPARE(login.objectName(), QStringLiteral("password"));
        // No default has been saved in this folder, so the login starts on Line1. The later result
        // of 2 must therefore come from the click.
        QVERIFY(login.findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
        click(login, "Option2");
        click(login, "Command1"); // Exit
    });
    QCOMPARE(run.run(), 0);
    // Choosing a line saves it but does not connect, and neither does Exit.
    QVERIFY(connector.calls.isEmpty());
    QVERIFY(prompter.unexpected().isEmpty());

    // Read through a new IpTable, so the value comes from the folder. The choice is kept although
    // nobody logged in.
    const StoreResult<IpLines> ip = IpTable(QDir(folder.path())).read();
    QVERIFY(ip.ok());
    QCOMPARE(ip->defaultLine, 2);
}

void TestLogin::emptyLineCannotBeChosen_data()
{
    QTest::addColumn<bool>("bothEmpty");
    QTest::newRow("Line2 empty, and the default") << false;
    QTest::newRow("both empty") << true;
}

// An empty line is shown disabled with how to set it; the login never connects to it.
void TestLogin::emptyLineCannotBeChosen()
{
    QFETCH(bool, bothEmpty);
    Connector connector;
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    // The first line is an embedded one and stays usable; the default-made second one counts as
    // empty.
    std::array<ServerLine, 2> withEmpty{lines[0], ServerLine{}};
    if (bothEmpty)
        withEmpty[0] = ServerLine{ServerLine::Kind::PostgreSql, QStringLiteral("  "), QStringLiteral("pu")};
    // Stays 0 unless the screen saves a choice. Since the lines are numbered 1 and 2, 0 cannot be
    // mistaken for a saved line.
    int saved = 0;
    LoginScreen screen(
        state, withEmpty, 2,
        [&saved](int line) -> std::optional<QString> {
            saved = line;
            return std::nullopt;
        },
        connector.function(), nullptr, std::chrono::milliseconds(0));
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto* option1 = screen.findChild<QRadioButton*>(QStringLiteral("Option1"));
    auto* option2 = screen.findChild<QRadioButton*>(QStringLiteral("Option2"));
    auto* note = screen.findChild<QLabel*>(QStringLiteral("lineNote"));
    QVERIFY(!option2->isEnabled());
    QCOMPARE(option2->text(), QStringLiteral("Line2"));
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().contains(QStringLiteral("pu-admin line 2")), qPrintable(note->text()));
    QCOMPARE(option1->isEnabled(), !bothEmpty);
    QCOMPARE(note->text().contains(QStringLiteral("pu-admin line 1")), bothEmpty);
    QCOMPARE(option1->isChecked(), !bothEmpty); // the empty default falls to Line1

    click(screen, "Option2");
    QCOMPARE(saved, 0);
    typeInto(screen, "uid", QStringLiteral("eve"));
    if (bothEmpty)
        prompter.answerNext(Prompter::Answer::Ok);
    click(screen, "Command2");
    QVERIFY(prompter.unexpected().isEmpty());
    if (bothEmpty) {
        QVERIFY(connector.calls.isEmpty());
        QVERIFY(prompter.shown().back().text.contains(QStringLiteral("pu-admin line 2")));
        QVERIFY(screen.isVisible());
    } else {
        QCOMPARE(connector.calls.size(), 1);
        QCOMPARE(connector.calls.front().line.kind, ServerLine::Kind::Embedded);
        QCOMPARE(screen.outcome(), LoginScreen::Outcome::LoggedIn);
        state.connection.reset();
    }
}

void TestLogin::unreadableServerLinesEndTheRun()
{
    QTemporaryDir folder;
    QFile ip(QDir(folder.path()).filePath(QStringLiteral("ip.dbf")));
    QVERIFY(ip.open(QIODevice::WriteOnly));
    ip.write("not a table");
    // Closed before the run starts, so the broken content is on disk when the server lines are
    // read.
    ip.close();

    ScriptedPrompter prompter;
    RunState state(prompter, QDir(folder.path()));
    CalculatorRegistry calculators;
    StartUp run(state, calculators);
    prompter.answerNext(Prompter::Answer::Ok);
    // The run ends with 1 for this failure, whereas leaving the login by Exit gives 0.
    QCOMPARE(run.run(), 1);
    QCOMPARE(prompter.shown().size(), size_t(1)); // the message, and no login screen
    QVERIFY(prompter.shown().front().text.startsWith(QStringLiteral("The server lines cannot be read: ")));
    // The message names the file, so the user can tell which one is damaged.
    QVERIFY(prompter.shown().front().text.contains(QStringLiteral("ip.dbf")));
}

PU_TEST_GUI_MAIN(TestLogin)
#include "tst_login.moc"
