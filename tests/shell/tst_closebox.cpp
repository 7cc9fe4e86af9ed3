/*
 * Opens a screen as a real window, asks it to close as a window manager would, and checks which
 * outcome it reports. The login screen must end in Exit, while the two dialogs must end in
 * Rejected. Waiting for exposure comes first, so the close request reaches a window that is truly
 * on display.
 */
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "screens/MessageDialog.h"
#include "screens/RunState.h"
#include "shell/FirstAccountDialog.h"
#include "shell/LoginScreen.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pu::server;
using namespace pu::screens;
using namespace pu::shell;

// The screens have no close box, but a window manager may draw one anyway (Openbox does on
// every titled window): its close request does what the screen's own way out does.
class TestCloseBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loginExits();
    void firstAccountCancels();
    void messageCancels();
};

void TestCloseBox::loginExits()
{
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    const std::array<ServerLine, 2> lines{ServerLine{ServerLine::Kind::Embedded, {}, {}}, ServerLine{}};
    // No connector and no save callback are passed, because closing must not reach either of them.
    LoginScreen screen(state, lines, 1, {}, {}, nullptr, std::chrono::milliseconds(0));
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.close();
    // The check polls with the event loop running, so a close that takes effect a little later
    // also passes.
    QTRY_VERIFY(!screen.isVisible());
    QCOMPARE(screen.outcome(), LoginScreen::Outcome::Exit);
}

void TestCloseBox::firstAccountCancels()
{
    QTemporaryDir work;
    FirstAccountDialog dialog{QDir(work.path())};
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.close();
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // An empty name shows that closing made no account, beyond the Rejected result.
    QVERIFY(dialog.createdAccount().isEmpty());
}

void TestCloseBox::messageCancels()
{
    MessageDialog question(MessageDialog::Kind::TwoLineOk, QStringLiteral("Save?"), QString(), QStringLiteral("Note"),
                           nullptr);
    question.show();
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    question.close();
    QTRY_VERIFY(!question.isVisible());
    QCOMPARE(question.result(), int(QDialog::Rejected));
}

PU_TEST_GUI_MAIN(TestCloseBox)
#include "tst_closebox.moc"
