#include "ButtonKeys.h"
#include "FakeCalcServer.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "screens/CalculatorRegistry.h"
#include "screens/RunState.h"
#include "shell/MainMenu.h"
#include "shell/MenuItem.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace pu::screens;
using namespace pu::shell;

namespace {
// A run logged in to a fake server, with a registry whose calculators are empty dialogs
// that record which item made them and, if asked, lose the server.
struct Fixture
{
    // Stands before state because members are initialised in the order of declaration and state is
    // constructed with it.
    ScriptedPrompter prompter;
    RunState state{prompter, QDir::temp()};
    // Not owned: state.xConn owns the fake, so this pointer is good only as long as that
    // connection is kept.
    FakeCalcServer* server;
    CalculatorRegistry calculators;
    QList<int> opened;

    Fixture()
    {
        auto fake = std::make_unique<FakeCalcServer>();
        server = fake.get();
        state.connection = std::move(fake);
        for (int item = 101; item <= 105; ++item)
            calculators.add(item, [this, item](RunState&, QWidget* parent) {
                opened << item;
                auto screen = std::make_unique<QDialog>(parent);
                screen->setObjectName(QStringLiteral("calc%1").arg(item));
                return screen;
            });
    }
};

MenuItem* itemOf(MainMenu& menu, int number) { return menu.findChild<MenuItem*>(QStringLiteral("C%1").arg(number)); }

// Every item shows the current look exactly when it is the current one.
void verifyLooks(MainMenu& menu, int current)
{
    // Going through all five items also catches a former current item that kept its highlight. A
    // failed QCOMPARE leaves only this helper; the caller carries on with the test already marked
    // as failed.
    for (int n = 101; n <= 105; ++n) {
        MenuItem* item = itemOf(menu, n);
        const bool isCurrent = n == current;
        QCOMPARE(item->palette().color(QPalette::Window), MenuItem::background(isCurrent));
        QCOMPARE(item->findChild<QLabel*>(QStringLiteral("L"))->palette().color(QPalette::WindowText),
                 MenuItem::captionColor(isCurrent));
    }
}
} // namespace

class TestMainMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hoverMakesTheItemCurrent();
    void clickOpensTheItemsCalculator_data();
    void clickOpensTheItemsCalculator();
    void exitWritesTheLogoutRecord();
    void onlyExitEndsTheMenu();
    void clockAndDate();
    void chineseCaptions();
};

void TestMainMenu::hoverMakesTheItemCurrent()
{
    Fixture f;
    MainMenu menu(f.state, f.calculators);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.sw(), 101);
    verifyLooks(menu, 101);

    QTest::mouseMove(itemOf(menu, 103));
    QTRY_COMPARE(menu.sw(), 103);
    // The label lies on top of the item and receives the mouse itself, so this shows that the item
    // notices the mouse over its child as well.
    QTest::mouseMove(itemOf(menu, 105)->findChild<QLabel*>(QStringLiteral("L"))); // over the caption
    QTRY_COMPARE(menu.sw(), 105);
    // The current item went from 101 to 103 to 105, so the previous one is 103 and not the 101 of
    // the start.
    QCOMPARE(menu.oldsw(), 103);
    verifyLooks(menu, 105);

    QTest::mouseMove(menu.findChild<QLineEdit*>(QStringLiteral("Text1")));
    // A QTRY_COMPARE would pass at once here, since nothing is supposed to change. The fixed wait
    // gives a wrong change time to happen.
    QTest::qWait(20);
    QCOMPARE(menu.sw(), 105); // leaving the items keeps the last one current
    verifyLooks(menu, 105);
    QVERIFY(f.opened.isEmpty());
}

void TestMainMenu::clickOpensTheItemsCalculator_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("clickCaption");
    QTest::addColumn<bool>("losesServer");

    QTest::newRow("item 104, closed normally") << 104 << false << false;
    QTest::newRow("item 102 by its caption") << 102 << true << false;
    QTest::newRow("item 105 loses the server") << 105 << false << true;
}

void TestMainMenu::clickOpensTheItemsCalculator()
{
    QFETCH(int, item);
    QFETCH(bool, clickCaption);
    QFETCH(bool, losesServer);

    Fixture f;
    MainMenu menu(f.state, f.calculators);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    bool maximised = false;
    // Runs while the calculator is open, inside the mouseClick below. The window state has to be
    // read here, because the screen is gone once the click returns.
    f.prompter.onNextDialog([&](QDialog& screen) {
        maximised = screen.windowState().testFlag(Qt::WindowMaximized);
        // Stands for a calculator that lost its connection: the menu is expected to look at this
        // flag when the calculator closes, and to close as well.
        f.state.quitsw = losesServer;
        screen.reject();
    });

    QWidget* target = itemOf(menu, item);
    if (clickCaption)
        target = target->findChild<QLabel*>(QStringLiteral("L"));
    QTest::mouseClick(target, Qt::LeftButton);

    QCOMPARE(f.opened, QList<int>{item}); // the click made the item current on its way
    QVERIFY(maximised);
    QVERIFY(f.prompter.unexpected().isEmpty());
    // Without the server the menu closes, otherwise it stays. In neither case is a logout sent,
    // since that belongs to the exit.
    QCOMPARE(menu.isVisible(), !losesServer);
    QVERIFY(!f.server->calls().contains(QStringLiteral("logout")));
    if (!losesServer) {
        QCOMPARE(menu.sw(), item);
        verifyLooks(menu, item);
    }
}

void TestMainMenu::exitWritesTheLogoutRecord()
{
    Fixture f;
    // Even the first call fails, yet it is still listed in calls(), and the menu has to close as
    // accepted all the same.
    f.server->failFromCall(1); // the logout's result is not tested
    MainMenu menu(f.state, f.calculators);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTest::mouseClick(menu.findChild<QPushButton*>(QStringLiteral("CmdExit")), Qt::LeftButton);
    QCOMPARE(f.server->calls(), QStringList{QStringLiteral("logout")});
    QVERIFY(!menu.isVisible());
    QCOMPARE(menu.result(), int(QDialog::Accepted));
}

void TestMainMenu::onlyExitEndsTheMenu()
{
    Fixture f;
    MainMenu menu(f.state, f.calculators);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Escape would normally reject a QDialog, and close() returns false when the window declines
    // to close. Both have to leave the menu open and send nothing to the server.
    QTest::keyClick(&menu, Qt::Key_Escape);
    QVERIFY(!menu.close());
    QVERIFY(menu.isVisible());
    QVERIFY(f.server->calls().isEmpty());
    // A right click on the maintenance hook does nothing.
    QTest::mouseClick(menu.findChild<QLabel*>(QStringLiteral("Label9")), Qt::RightButton);
    QVERIFY(menu.isVisible());
    QCOMPARE(QApplication::topLevelWidgets().count(&menu), 1);
    // Exit's keys do end it.
    QCOMPARE(buttonKeyFaults(menu), QStringList());
    pressKeys(menu, QKeySequence(QStringLiteral("Ctrl+Q")));
    QVERIFY(!menu.isVisible());
    QCOMPARE(f.server->calls(), QStringList{QStringLiteral("logout")});
}

void TestMainMenu::clockAndDate()
{
    Fixture f;
    QDateTime now(QDate(2026, 3, 7), QTime(9, 5, 3));
    // The clock captures now by reference, so giving the variable a new value further down moves
    // the time that the menu sees.
    MainMenu menu(f.state, f.calculators, nullptr, [&now] { return now; });
    auto text = [&menu](const char* name) { return menu.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); };
    QCOMPARE(text("time"), QStringLiteral("09:05:03"));
    QCOMPARE(text("yy"), QStringLiteral("2026"));
    QCOMPARE(text("mm"), QStringLiteral("03"));
    QCOMPARE(text("dd"), QStringLiteral("07"));
    QCOMPARE(text("WEEK"), QStringLiteral("Saturday"));

    now = QDateTime(QDate(2026, 3, 8), QTime(0, 0, 1)); // past midnight
    // Nothing here tells the menu to update; it has to read the clock again by itself within two
    // and a half seconds.
    QTRY_COMPARE_WITH_TIMEOUT(text("time"), QStringLiteral("00:00:01"), 2500);
    // Compared without waiting again, so the date has to be refreshed in the same pass as the
    // time.
    QCOMPARE(text("dd"), QStringLiteral("08"));
    QCOMPARE(text("WEEK"), QStringLiteral("Sunday"));
}

void TestMainMenu::chineseCaptions()
{
    Fixture f;
    f.state.setLanguage(1);
    MainMenu menu(f.state, f.calculators, nullptr, [] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)); });
    QCOMPARE(menu.findChild<QLineEdit*>(QStringLiteral("WEEK"))->text(), QString::fromUtf8("星期六"));
    // The menu took its texts when it was constructed in language 1. Switching back now does not
    // alter them, so the captions below are still expected in Chinese.
    f.state.setLanguage(0);
    auto caption = [&menu](int n) { return itemOf(menu, n)->findChild<QLabel*>(QStringLiteral("L"))->text(); };
    QCOMPARE(caption(101), QString::fromUtf8("PU树脂OH之计算"));
    QCOMPARE(caption(105), QString::fromUtf8("PU涂料与PU固化剂之比例计算"));
    QCOMPARE(menu.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QString::fromUtf8("PU当量平衡计算"));
    QCOMPARE(menu.findChild<QPushButton*>(QStringLiteral("CmdExit"))->text(), QString::fromUtf8("离开"));
    QCOMPARE(menu.findChild<QFrame*>(QStringLiteral("box2"))->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QString::fromUtf8("Orvessa 涂料技术软件"));
}

PU_TEST_GUI_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
