/*
 * Checks how the first account of the embedded server comes to be, both through the whole start-up
 * and on the dialog alone. The full runs queue one script per expected dialog and let StartUp work
 * through them in order, each in its own temporary folder. The tests on the dialog alone type into
 * its boxes and watch the focus, the problem line and the created name. Results are then confirmed
 * in the account store, not only on the screen.
 */
#include "ButtonKeys.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "screens/CalculatorRegistry.h"
#include "screens/RunState.h"
#include "server/EmbeddedServer.h"
#include "server/embedded/EmbeddedAccounts.h"
#include "server/embedded/EmbeddedCalcServer.h"
#include "server/embedded/EmbeddedStore.h"
#include "shell/FirstAccountDialog.h"
#include "shell/StartUp.h"
#include "store/IpTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sodium.h>

using namespace pu::server;
using namespace pu::screens;
using namespace pu::shell;
using namespace pu::store;

namespace {
// Uses libsodium's minimum limits so that making an account costs little time. The tests depend on
// the password matching, not on how costly the hash is.
PasswordHasher cheapHasher() { return PasswordHasher({crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}); }

// The whole content is selected first, so typing replaces it. The tests rely on this when they
// correct a refused entry in the same boxes.
void typeInto(QWidget& dialog, const char* field, const QString& text)
{
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field));
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void click(QWidget& dialog, const char* name)
{
    QTest::mouseClick(dialog.findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}
} // namespace

// The first account of the embedded server, made by the program itself on its first start.
class TestFirstAccount : public QObject
{
    Q_OBJECT

private slots:
    void firstStartMakesTheAccountAndLogsIn();
    void refusedEntriesKeepTheDialog_data();
    void refusedEntriesKeepTheDialog();
    void enterCreatesFromAnyBox_data();
    void enterCreatesFromAnyBox();
    void noDialogWhenNotNeeded_data();
    void noDialogWhenNotNeeded();
};

// From an empty folder to the main menu, as a new user on a fresh machine.
void TestFirstAccount::firstStartMakesTheAccountAndLogsIn()
{
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    RunState state(prompter, QDir(folder.path()));
    CalculatorRegistry calculators;
    StartUp run(state, calculators);
    // The scripts are used in the order they are queued: the account dialog, then the login, then
    // the main menu. All of them must be queued before run() is called.
    prompter.onNextDialog([](QDialog& first) {
        QCOMPARE(first.objectName(), QStringLiteral("first_account"));
        // The box turns the name into capitals while it is typed; the login screen further on
        // shows the same ANN.
        typeInto(first, "account", QStringLiteral("ann"));
        QCOMPARE(first.findChild<QLineEdit*>(QStringLiteral("account"))->text(), QStringLiteral("ANN"));
        // The two entries differ in a capital letter and a trailing blank and are still accepted
        // as equal. The blank in the middle counts, as the five characters on display show.
        typeInto(first, "password", QStringLiteral("Pa ss "));
        typeInto(first, "again", QStringLiteral("pa ss"));
        QCOMPARE(first.findChild<QLineEdit*>(QStringLiteral("again"))->displayText(), QStringLiteral("#####"));
        auto* language = first.findChild<QComboBox*>(QStringLiteral("language"));
        language->setFocus(); // Tab from the last box
        // One step down moves from the preselected language to the second entry, which is stored
        // as language 1.
        QTest::keyClick(language, Qt::Key_Down);
        QCOMPARE(language->currentText(), QStringLiteral("中文"));
        QCOMPARE(buttonKeyFaults(first), QStringList());
        pressKeys(first, QKeySequence(QStringLiteral("Ctrl+Return"))); // Create
    });
    prompter.onNextDialog([](QDialog& login) {
        QCOMPARE(login.objectName(), QStringLiteral("password"));
        // The new name is carried over to the login screen and the focus is already in the
        // password box, so only the password is left to type.
        QCOMPARE(login.findChild<QLineEdit*>(QStringLiteral("uid"))->text(), QStringLiteral("ANN"));
        QCOMPARE(login.focusWidget(), login.findChild<QLineEdit*>(QStringLiteral("pwd")));
        // The form typed here is in lower case and has no trailing blank, although the first box
        // had both a capital and a blank. Login and creation must therefore normalise passwords
        // alike.
        QTest::keyClicks(login.findChild<QLineEdit*>(QStringLiteral("pwd")), QStringLiteral("pa ss"));
        click(login, "Command2");
    });
    prompter.onNextDialog([&state](QDialog& menu) {
        QCOMPARE(menu.objectName(), QStringLiteral("main"));
        // Logging in applies the language stored with the account; nothing in this test sets it on
        // the state before this point.
        QCOMPARE(state.language(), 1);
        click(menu, "CmdExit");
    });
    QCOMPARE(run.run(), 0);
    QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join(u'\n')));
    QVERIFY(prompter.allUsed());
    state.setLanguage(0);
    // The lookup is made with small letters and still finds the account stored as ANN.
    const EmbeddedAccounts::Found ann = EmbeddedAccounts::find(QDir(folder.path()), QStringLiteral("ann"));
    QCOMPARE(ann.status, EmbeddedAccounts::Exists);
    QCOMPARE(ann.account.language, 1);
}

void TestFirstAccount::refusedEntriesKeepTheDialog_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("focus"); // the box to correct

    // Two blanks count as no name at all, so the length is judged after trimming.
    QTest::newRow("no account") << "  "
                                << "pw"
                                << "pw"
                                << "1 to 10 characters"
                                << "account";
    // Both boxes agree here, which shows that blanks alone are refused in their own right and not
    // as a mismatch. The focus goes to the first password box.
    QTest::newRow("a password of blanks") << "ann"
                                          << "   "
                                          << "   "
                                          << "must not be empty"
                                          << "password";
    // The focus goes to the repeated password, the box checked against the other, and not back to
    // the start.
    QTest::newRow("the passwords differ") << "ann"
                                          << "one"
                                          << "two"
                                          << "differ"
                                          << "again";
    // The test itself puts BOB into the store beforehand, and bob in small letters must collide
    // with it.
    QTest::newRow("a name that is taken") << "bob"
                                          << "pw"
                                          << "pw"
                                          << "BOB exists already"
                                          << "account";
}

void TestFirstAccount::enterCreatesFromAnyBox_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("focusAfter"); // empty: the account was made
    QTest::newRow("account") << "account"
                             << "pw" << QString();
    QTest::newRow("password") << "password"
                              << "pw" << QString();
    QTest::newRow("again") << "again"
                           << "pw" << QString();
    QTest::newRow("language") << "language"
                              << "pw" << QString();
    // Only the name is filled in. Enter must then lead to the password box and create nothing.
    QTest::newRow("a password still empty") << "account" << QString() << "password";
}

// Enter creates from wherever the focus is once the boxes are filled; before that it goes to
// the first empty box.
void TestFirstAccount::enterCreatesFromAnyBox()
{
    QFETCH(QString, from);
    QFETCH(QString, password);
    QFETCH(QString, focusAfter);
    QTemporaryDir folder;
    // The lowest hash cost keeps every row quick, since a successful row makes a real account.
    FirstAccountDialog dialog(QDir(folder.path()), nullptr, EmbeddedServer::HashCost::Cheapest);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeInto(dialog, "account", QStringLiteral("ann"));
    if (!password.isEmpty()) {
        typeInto(dialog, "password", password);
        typeInto(dialog, "again", password);
    }
    // Looked up as a plain QWidget because the starting box can be a line edit or the language
    // combo box.
    auto* box = dialog.findChild<QWidget*>(from);
    QTest::mouseClick(box, Qt::LeftButton);
    if (from == u"language")
        QTest::keyClick(box, Qt::Key_Escape); // the click opened its list
    // Confirms the starting point: if the focus were elsewhere, the Enter below would not prove
    // anything about the box named in the row.
    QCOMPARE(dialog.focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Return);
    // An empty focusAfter marks the rows that succeed: the account exists and the dialog has
    // closed. Otherwise the dialog must name no account and point at the box still to be filled.
    if (focusAfter.isEmpty()) {
        QCOMPARE(dialog.createdAccount(), QStringLiteral("ANN"));
        QVERIFY(!dialog.isVisible());
    } else {
        QVERIFY(dialog.createdAccount().isEmpty());
        QCOMPARE(dialog.focusWidget()->objectName(), focusAfter);
    }
}

void TestFirstAccount::refusedEntriesKeepTheDialog()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, again);
    QFETCH(QString, problem);
    QFETCH(QString, focus);
    QTemporaryDir folder;
    const QDir work(folder.path());
    // Another copy of the program was quicker.
    QCOMPARE(EmbeddedAccounts::create(work, QStringLiteral("BOB"), QStringLiteral("x"), 0, cheapHasher()),
             EmbeddedAccounts::Created);

    // The dialog opens after BOB exists, so the collision shows up only when Enter tries to create
    // the account.
    FirstAccountDialog dialog(work, nullptr, EmbeddedServer::HashCost::Cheapest);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeInto(dialog, "account", account);
    typeInto(dialog, "password", password);
    typeInto(dialog, "again", again);
    QTest::keyClick(dialog.findChild<QLineEdit*>(QStringLiteral("again")), Qt::Key_Return); // Enter creates
    auto* shown = dialog.findChild<QLabel*>(QStringLiteral("problem"));
    QVERIFY(dialog.isVisible());
    QVERIFY(shown->isVisible());
    // Only a part of the message is compared, so the wording around it may change without touching
    // the rows.
    QVERIFY2(shown->text().contains(problem), qPrintable(shown->text()));
    QCOMPARE(dialog.focusWidget()->objectName(), focus);
    QVERIFY(dialog.createdAccount().isEmpty());
    // BOB is still the only account, so a refused entry has written nothing to the store.
    QCOMPARE(EmbeddedAccounts::list(work)->size(), size_t(1));

    // Corrected over what is there, the account is made.
    typeInto(dialog, "account", QStringLiteral("carol"));
    typeInto(dialog, "password", QStringLiteral("right"));
    // The same word in capitals must pass as a correct repetition, as letter case does not count
    // in passwords.
    typeInto(dialog, "again", QStringLiteral("RIGHT"));
    click(dialog, "create");
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.createdAccount(), QStringLiteral("CAROL"));
    // Connecting with the new name and password proves that the stored hash belongs to what was
    // typed, which the dialog's result alone would not show.
    QVERIFY(EmbeddedCalcServer::connect(work, QStringLiteral("CAROL"), QStringLiteral("right")).server);
}

void TestFirstAccount::noDialogWhenNotNeeded_data()
{
    QTest::addColumn<QString>("folderHolds");
    QTest::newRow("an account") << "account";
    QTest::newRow("a central server as the default line") << "central";
    QTest::newRow("a store that cannot be read") << "damaged";
}

// The login screen comes first: the account exists, the line is not the embedded server, or
// the store is there and damaged (an account made over it would replace its own).
void TestFirstAccount::noDialogWhenNotNeeded()
{
    QFETCH(QString, folderHolds);
    QTemporaryDir folder;
    const QDir work(folder.path());
    if (folderHolds == u"account") {
        // One existing account is enough to skip the dialog, even if it is not the user's own.
        QCOMPARE(EmbeddedAccounts::create(work, QStringLiteral("BOB"), QStringLiteral("x"), 0, cheapHasher()),
                 EmbeddedAccounts::Created);
    } else if (folderHolds == u"central") {
        const IpTable ip(work);
        // setLine and setDefault return something false on success, hence the negation. Both are
        // needed: a central line that is not the default would leave the embedded server in use.
        QVERIFY(!ip.setLine(2, ServerLine{ServerLine::Kind::PostgreSql, QStringLiteral("pg"), QStringLiteral("pu")}));
        QVERIFY(!ip.setDefault(2));
    } else {
        // The file exists but holds 3000 bytes of plain text. It is closed at the end of this
        // block, so the content is on disk before StartUp looks at it.
        QFile store(EmbeddedStore::path(work));
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write(QByteArray("not a database\n").repeated(200));
    }
    ScriptedPrompter prompter;
    RunState state(prompter, work);
    CalculatorRegistry calculators;
    StartUp run(state, calculators);
    // Only a script for the login screen is queued, and it leaves by Exit. An account dialog
    // coming first would receive it instead, and the kind check at the end would fail.
    prompter.onNextDialog([](QDialog& login) { click(login, "Command1"); });
    QCOMPARE(run.run(), 0);
    QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join(u'\n')));
    // Exactly one dialog may appear, and it must be the login: neither the account dialog nor an
    // error message comes before it.
    QCOMPARE(prompter.shown().size(), size_t(1));
    QCOMPARE(prompter.shown().front().kind, QStringLiteral("password"));
}

PU_TEST_GUI_MAIN(TestFirstAccount)
#include "tst_firstaccount.moc"
