#include "ScriptedPrompter.h"
#include "TestBackends.h"
#include "TestMain.h"

#include "screens/CalculatorRegistry.h"
#include "screens/RunState.h"
#include "shell/LoginScreen.h"
#include "shell/MainMenu.h"
#include "shell/StartUp.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace pu::server;
using namespace pu::screens;
using namespace pu::shell;

// The login against the real servers: the embedded one in a working folder, and PostgreSQL
// through psqlODBC on the test run's throwaway server.
class TestLoginServers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void login_data();
    void login();
    void wholeRunOnTheEmbeddedLine();
};

namespace {
// The data rows carry this as an int, which a test column can hold without a metatype of its own,
// and login() casts it back.
enum class Case { LogsInAndOut, WrongPassword, Locked, InUse, NoAccountRow };

void click(QWidget& screen, const char* name)
{
    QTest::mouseClick(screen.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}
} // namespace

void TestLoginServers::login_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("which");

    const std::pair<TestBackend::Kind, const char*> kinds[]
        = {{TestBackend::Kind::Embedded, "embedded"}, {TestBackend::Kind::Postgres, "postgres"}};
    // Four rows for the embedded server and five for PostgreSQL, nine in all, named like
    // "postgres: a locked account is refused".
    for (const auto& [kind, name] : kinds) {
        auto row = [&](Case c, const char* what) { QTest::addRow("%s: %s", name, what) << int(kind) << int(c); };
        row(Case::LogsInAndOut, "logs in, then out from the menu");
        row(Case::WrongPassword, "a wrong password shows the driver's text");
        row(Case::Locked, "a locked account is refused");
        row(Case::InUse, "an account in use by another session is refused");
        if (kind == TestBackend::Kind::Postgres) // the embedded server's accounts are their rows
            row(Case::NoAccountRow, "a role without an account row is refused");
    }
}

void TestLoginServers::login()
{
    QFETCH(int, kind);
    QFETCH(int, which);
    const Case c = Case(which);

    QString error;
    std::unique_ptr<TestBackend> backend = TestBackend::create(TestBackend::Kind(kind), &error);
    QVERIFY2(backend, qPrintable(error));
    const QString account = TestBackend::freshAccount();
    // A password with the characters that end or quote an attribute value.
    const QString password = QStringLiteral("se;cr}e{t=1");
    QVERIFY(backend->createAccount(account, password, 1));
    if (c == Case::Locked)
        QVERIFY(backend->setLocked(account, true));
    if (c == Case::NoAccountRow) {
        QSqlQuery remove(backend->adminDatabase());
        QVERIFY(remove.prepare(QStringLiteral("DELETE FROM sys_account WHERE code = ?")));
        remove.addBindValue(account);
        QVERIFY(remove.exec());
    }
    std::unique_ptr<CalcServer> elsewhere;
    if (c == Case::InUse) {
        elsewhere = backend->connect(account, password, &error);
        QVERIFY2(elsewhere, qPrintable(error));
    }

    ScriptedPrompter prompter;
    RunState state(prompter, backend->workFolder());
    LoginScreen screen(state, {backend->line(), backend->line()}, 1, {});
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTest::keyClicks(screen.findChild<QLineEdit*>(QStringLiteral("uid")), account.toLower());
    const QString typed = c == Case::WrongPassword ? QStringLiteral("WRONG;ONE") : password.toUpper();
    QTest::keyClicks(screen.findChild<QLineEdit*>(QStringLiteral("pwd")), typed);

    QString driverText;
    if (c == Case::WrongPassword)
        prompter.onNextDialog([&](QDialog& dialog) {
            driverText = dialog.findChild<QPlainTextEdit*>(QStringLiteral("err"))->toPlainText();
            click(dialog, "Command1");
        });
    if (c == Case::Locked || c == Case::InUse || c == Case::NoAccountRow)
        prompter.answerNext(Prompter::Answer::Ok);
    click(screen, "Command2");
    QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join(u'\n')));
    QVERIFY(prompter.allUsed());

    switch (c) {
    case Case::LogsInAndOut: {
        QCOMPARE(screen.outcome(), LoginScreen::Outcome::LoggedIn);
        QCOMPARE(state.language(), 1);
        QCOMPARE(backend->recordCount(account, QStringLiteral("login")), 1);
        CalculatorRegistry none;
        MainMenu menu(state, none);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        click(menu, "CmdExit");
        QVERIFY(!menu.isVisible());
        QCOMPARE(backend->recordCount(account, QStringLiteral("logout")), 1);
        state.setLanguage(0);
        break;
    }
    case Case::WrongPassword:
        QVERIFY(screen.isVisible());
        QVERIFY(!state.connection);
        QVERIFY(!driverText.trimmed().isEmpty());
        QVERIFY(!driverText.contains(QStringLiteral("wrong;one"), Qt::CaseInsensitive));
        QCOMPARE(backend->recordCount(account, QStringLiteral("login")), 0);
        break;
    case Case::Locked:
    case Case::InUse:
    case Case::NoAccountRow: {
        const char* expected = c == Case::Locked ? "此帐号已被锁定"
            : c == Case::InUse                   ? "另一个使用者已登入此帐号"
                                                 : nullptr;
        QCOMPARE(screen.outcome(), LoginScreen::Outcome::Refused);
        QCOMPARE(prompter.shown().back().title, QStringLiteral("note"));
        if (c == Case::Locked) {
            // In the account's language, with the step that lifts the lock on this server.
            const QString text = prompter.shown().back().text;
            QVERIFY2(text.startsWith(QString::fromUtf8(expected)), qPrintable(text));
            const bool embedded = backend->line().kind == ServerLine::Kind::Embedded;
            QVERIFY2(text.contains(embedded ? QStringLiteral("pu-admin unlock ") + account
                                            : QStringLiteral("pu_lock_account")),
                     qPrintable(text));
            QVERIFY(text.contains(account));
        } else if (expected) // the account's language holds from its row on
            QCOMPARE(prompter.shown().back().text, QString::fromUtf8(expected));
        else
            QVERIFY(prompter.shown().back().text.startsWith(QStringLiteral("This account has no entry")));
        QVERIFY(!screen.isVisible());
        QVERIFY(!state.connection);
        QCOMPARE(backend->recordCount(account, QStringLiteral("login")), 0);
        state.setLanguage(0);
        break;
    }
    }
    state.connection.reset();
    elsewhere.reset();
    backend->terminateSessions(account);
}

void TestLoginServers::wholeRunOnTheEmbeddedLine()
{
    // A new working folder: the ip table is created with the embedded server as Line1.
    std::unique_ptr<TestBackend> backend = TestBackend::embedded();
    const QString account = TestBackend::freshAccount();
    QVERIFY(backend->createAccount(account, QStringLiteral("pw"), 0));

    ScriptedPrompter prompter;
    RunState state(prompter, backend->workFolder());
    CalculatorRegistry calculators;
    StartUp run(state, calculators);
    // run() returns only when the program ends, so both user steps are queued beforehand and are
    // used in this order: the login first, then the menu.
    prompter.onNextDialog([&](QDialog& login) {
        QTest::keyClicks(login.findChild<QLineEdit*>(QStringLiteral("uid")), account);
        QTest::keyClicks(login.findChild<QLineEdit*>(QStringLiteral("pwd")), QStringLiteral("PW"));
        click(login, "Command2");
    });
    prompter.onNextDialog([&](QDialog& menu) {
        // A QCOMPARE that fails in here returns from the handler only: the exit click is skipped,
        // and the test function itself goes on, already marked as failed.
        QCOMPARE(menu.objectName(), QStringLiteral("main"));
        QCOMPARE(backend->recordCount(account, QStringLiteral("login")), 1);
        click(menu, "CmdExit");
    });
    QCOMPARE(run.run(), 0);
    QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join(u'\n')));
    QVERIFY(prompter.allUsed());
    QCOMPARE(backend->recordCount(account, QStringLiteral("logout")), 1);
}

PU_TEST_GUI_MAIN(TestLoginServers)
#include "tst_login_servers.moc"
