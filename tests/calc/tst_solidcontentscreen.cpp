/*
 * Drives the solid content calculator window as a user would, with clicks, typed digits and
 * shortcuts, and compares boxes, grid, messages, server calls and stored tables with known
 * figures. Every test builds its own fixture, so no calculation or saved table carries over from
 * one test to the next. The fixture puts a fake server behind the connection, a prompter in place
 * of a person answering dialogs, and tables in memory in place of a store. An answer or dialog
 * handler has to be queued before the click or key that raises the message; a message without one
 * ends up in the prompter's unexpected list, which the tests check.
 */
#include "ButtonKeys.h"
#include "FakeCalcServer.h"
#include "ListDriver.h"
#include "MemoryStorage.h"
#include "ScreenDriver.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "calc/ui/EntryBox.h"
#include "calc/ui/SolidContentScreen.h"
#include "screens/RunState.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pu::calc;
using namespace pu::calc::ui;
using namespace pu::core;
using namespace pu::screens;

namespace {

// One screen over a fake server and a table in memory.
struct Screen
{
    // The flag picks both the product whose tables are stored and the kind of calculation shown,
    // and the two have to agree. The default language 0 gives the English screen; the Chinese test
    // passes 1.
    explicit Screen(bool resin, int language = 0)
        : state(prompter, QDir(dir.path())), storage(resin ? Product::Resin : Product::CuringAgent)
    {
        // Set before the screen is constructed, so that the window is built with the language
        // already in place.
        state.setLanguage(language);
        auto fake = std::make_unique<FakeCalcServer>();
        // Ownership moves to the connection in the next step, so the plain pointer has to be taken
        // first. It stays usable while state keeps this connection.
        server = fake.get();
        state.connection = std::move(fake);
        screen = std::make_unique<SolidContentScreen>(state, resin ? ProductKind::resin() : ProductKind::curingAgent(),
                                                      std::make_unique<MemoryTables>(storage));
        screen->show();
        // Clicks, visibility checks and focus need a window that is really on screen. QVERIFY can
        // stand here because a constructor may leave with a bare return.
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        // hasFocus() is false for widgets of an inactive window, so without this the focus checks
        // would depend on the window manager.
        QApplication::setActiveWindow(screen.get());
    }

    template <class T = QWidget>
    T* find(const char* name) const
    {
        // Gives null when no child has both this name and this type. newScreen uses that to show
        // that a box is absent; elsewhere the name has to exist, since the result is dereferenced
        // unchecked.
        return screen->findChild<T*>(QLatin1String(name));
    }
    EntryBox* box(const char* name) const { return find<EntryBox>(name); }

    ScreenDriver driver() { return ScreenDriver(*screen, prompter); }
    void add(const QString& percent) { driver().add(percent); }
    void choose(const QString& entry) { driver().choose(entry); }
    void enter(const char* name, const QString& text) { driver().enter(name, text); }
    QStringList cells(int row) { return driver().cells(row); }
    bool clickDelete(int row) { return driver().clickDelete(row); }
    // Reads one figure from every row in table order, straight from the calculation and not from
    // the grid. The mode numbers depend on the kind: for resin 1 is the OH value, 2 the OH % and 3
    // the OH(EW); for the curing agent 1 is the NCO % and 2 the NCO(EW). The text has four
    // decimals and no thousands commas, so 1500 reads "1500.0000" here but "1,500.0000" in the
    // grid.
    QStringList column(int mode) const
    {
        QStringList out;
        for (const SolidContentRow& r : screen->calculation().table().rows())
            out << screen->calculation().kind().value(r, mode).toText(4);
        return out;
    }

    // The order of these members matters. They are initialised from top to bottom and state takes
    // both the directory's path and the prompter, so those two come first. The screen comes last
    // and is therefore destroyed first, while the state and storage it was given still exist.
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    RunState state;
    FakeCalcServer* server = nullptr;
    MemoryStorage storage;
    std::unique_ptr<SolidContentScreen> screen;
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table of
// rows for the slot of the same name, which then runs once per row with a fresh fixture.
class TestSolidContentScreen : public QObject
{
    Q_OBJECT
private slots:
    void newScreen();
    void workedExampleByTyping();
    void firstDigitCalculatesNothing();
    void rangeBounds_data();
    void rangeBounds();
    void valueTooLargeIsRefused();
    void zeroPercentAndInf();
    void lostServerInTheMiddle();
    void saveReplaceLoadClearDelete();
    void aFailedSaveIsTold_data();
    void aFailedSaveIsTold();
    void ignoredKeysKeepTheFocus();
    void chineseScreen_data();
    void chineseScreen();
    void rightStopsBeforeTheMasksEnd_data();
    void rightStopsBeforeTheMasksEnd();
    void typingAsAPersonDoes_data();
    void typingAsAPersonDoes();
    void keysPressTheButtons();
    void keysConfirmTheBoxFirst_data();
    void keysConfirmTheBoxFirst();
    void gridCopiesForASpreadsheet();
};

void TestSolidContentScreen::newScreen()
{
    Screen oh(true);
    QCOMPARE(oh.screen->objectName(), "pu_oh");
    QCOMPARE(oh.screen->windowTitle(), "PU Resin - OH calculation");
    QCOMPARE(oh.find<QComboBox>("sc")->itemText(0), "100.00%");
    // A row without figures still shows the percent sign in its OH % cell. The copy test relies on
    // this being display text that does not reach the clipboard.
    QCOMPARE(oh.cells(0), (QStringList{"100.00%", "", "%", "", ""}));
    QVERIFY(oh.find<CalculatorGrid>("Grid1")->deleteButton(0).isEmpty()); // the 100 % row stays
    // The INF box stays hidden until the equivalent weight box is used, as the later tests show.
    QVERIFY(!oh.find<QCheckBox>("INF")->isVisible());
    QVERIFY(!oh.find<QLabel>("dataerr")->isVisible());
    Screen nco(false);
    QCOMPARE(nco.screen->objectName(), "pu_nco");
    // Read directly from the model, the percentage carries a leading space.
    QCOMPARE(nco.find<QTableView>("Grid1")->model()->index(0, 0).data().toString(), " 100.00%");
    // The curing agent has two entry boxes and no OH value box, so its mode numbers are one lower
    // than the resin's for the same kind of figure.
    QVERIFY(nco.box("nco_per") && nco.box("ncoew") && !nco.box("ohvalue"));
}

void TestSolidContentScreen::workedExampleByTyping()
{
    Screen s(true);
    s.add("50");
    s.add("25");
    // Adding a solid content also selects it, so a test that wants to enter a figure for another
    // row has to choose that row first.
    QCOMPARE(s.find<QComboBox>("sc")->currentText(), "25.00%");
    s.choose("50.00%");
    s.enter("ohvalue", "100");
    QVERIFY2(s.prompter.unexpected().isEmpty(), qPrintable(s.prompter.unexpected().join('\n')));
    // The OH value is proportional to the solid content. With 100 entered at 50 %, the 100 % row
    // gets 100 * 100 / 50 = 200 and the 25 % row 100 * 25 / 50 = 50.
    QCOMPARE(s.column(1), (QStringList{"200.0000", "100.0000", "50.0000"}));
    // One server call per row: three rows, three calls.
    QCOMPARE(s.server->calls().size(), 3);
    // The other two figures follow from the OH value: 100 / 33 = 3.0303 % and 56100 / 100 = 561.
    QCOMPARE(s.cells(1), (QStringList{"50.00%", "100.0000", "3.0303%", "561.0000", "Delete"}));
    QVERIFY(s.box("ohvalue")->hasFocus());
    // The box that was typed into stays bright, and the two whose figures were derived from it are
    // dimmed.
    QVERIFY(!s.box("ohvalue")->isDimmed());
    QVERIFY(s.box("oh_per")->isDimmed() && s.box("ohew")->isDimmed());
    // Enter on the unchanged value calculates nothing and keeps the focus.
    QTest::keyClick(s.box("ohvalue"), Qt::Key_Return);
    QCOMPARE(s.server->calls().size(), 3);
    QVERIFY(s.box("ohvalue")->hasFocus());
    // Adding a solid content after a calculation fills the new row at once.
    s.add("10");
    // The new row is worked out from the existing ones: 200 at 100 % gives 200 * 10 / 100 = 20 at
    // 10 %.
    QCOMPARE(s.column(1), (QStringList{"200.0000", "100.0000", "50.0000", "20.0000"}));
    // OH(EW) 300 at 50 %.
    s.choose("50.00%");
    s.enter("ohew", "300");
    // The equivalent weight runs against the solid content. With 300 at 50 %, the 100 % row has
    // 300 * 50 / 100 = 150 and the 10 % row 300 * 50 / 10 = 1500.
    QCOMPARE(s.column(3), (QStringList{"150.0000", "300.0000", "600.0000", "1500.0000"}));
    QVERIFY(s.find<QCheckBox>("INF")->isVisible());
}

void TestSolidContentScreen::firstDigitCalculatesNothing()
{
    Screen s(false);
    EntryBox* b = s.box("nco_per");
    QTest::mouseClick(b, Qt::LeftButton);
    // A click alone does not start an entry. The first digit moves the box from Initial to Value,
    // and the calculation waits for the commit with Enter.
    QCOMPARE(b->state(), EntryBox::State::Initial);
    QTest::keyClicks(b, "2");
    QCOMPARE(b->state(), EntryBox::State::Value);
    QVERIFY(s.server->calls().isEmpty());
    // The row is not marked as initialised by typing either, so an entry that has merely been
    // begun leaves no trace in the table.
    QVERIFY(!s.screen->calculation().selectedRow().initsw);
    QTest::keyClicks(b, "0");
    QTest::keyClick(b, Qt::Key_Return);
    QCOMPARE(b->text(), "20");
    QCOMPARE(s.column(1), QStringList{"20.0000"});
    // For the curing agent the equivalent weight is 4200 divided by the NCO %: 4200 / 20 = 210.
    QCOMPARE(s.column(2), QStringList{"210.0000"});
}

void TestSolidContentScreen::rangeBounds_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message"); // empty: accepted

    // Each bound is tried on the value itself, which is accepted, and one ten-thousandth beyond
    // it, the smallest step in four decimals. The three resin bounds meet at one point: an OH
    // value of 3300 is 3300 / 33 = 100 % and 56100 / 3300 = 17. For the curing agent 100 % gives
    // 4200 / 100 = 42.
    QTest::newRow("OH value 3300") << true << "ohvalue"
                                   << "3300"
                                   << "";
    QTest::newRow("OH value 3300.0001") << true << "ohvalue"
                                        << "3300.0001"
                                        << "Input mistake ! Only valid from 0-3300";
    QTest::newRow("OH % 100") << true << "oh_per"
                              << "100"
                              << "";
    QTest::newRow("OH % 100.0001") << true << "oh_per"
                                   << "100.0001"
                                   << "Input mistake ! Only valid from 0% -100%";
    QTest::newRow("OH(EW) 17") << true << "ohew"
                               << "17"
                               << "";
    QTest::newRow("OH(EW) 16.9999") << true << "ohew"
                                    << "16.9999"
                                    << "Input mistake ! Must be greater than 17";
    QTest::newRow("NCO % 100") << false << "nco_per"
                               << "100"
                               << "";
    // This text differs from the OH % message by the missing space before the dash. The comparison
    // is exact, so the two cannot share one string.
    QTest::newRow("NCO % 100.0001") << false << "nco_per"
                                    << "100.0001"
                                    << "Input mistake ! Only valid from 0%-100%";
    QTest::newRow("NCO(EW) 42") << false << "ncoew"
                                << "42"
                                << "";
    QTest::newRow("NCO(EW) 41.9999") << false << "ncoew"
                                     << "41.9999"
                                     << "Input mistake ! Must be greater than 42";
}

void TestSolidContentScreen::rangeBounds()
{
    QFETCH(bool, resin);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, message);

    Screen s(resin);
    // An answer is queued just for the refused rows. Together with the two checks after the entry
    // this proves that a message came when expected and that none came otherwise.
    if (!message.isEmpty())
        s.prompter.answerNext(Prompter::Answer::Ok);
    s.enter(qPrintable(box), value);
    QVERIFY(s.prompter.allUsed());
    QVERIFY(s.prompter.unexpected().isEmpty());
    EntryBox* b = s.box(qPrintable(box));
    QVERIFY(b->hasFocus());
    if (message.isEmpty()) {
        // A new screen has the 100 % row alone, hence a single call.
        QCOMPARE(s.server->calls().size(), 1);
        return;
    }
    QCOMPARE(s.prompter.shown().back().text, message);
    QCOMPARE(s.prompter.shown().back().title, "NOTE");
    // A refused value is replaced by 0 in the box, and the range check comes before the server is
    // asked.
    QCOMPARE(b->text(), "0");
    QVERIFY(s.server->calls().isEmpty());
    QCOMPARE(s.screen->calculation().selectedRow().ohvalue, Figure());
}

void TestSolidContentScreen::valueTooLargeIsRefused()
{
    Screen s(true);
    s.add("1");
    s.choose("100.00%");
    // The limit applies to every row and not just the selected one: 2,000,000 is accepted as
    // typed, but the 1 % row would need a hundred times as much.
    s.enter("ohew", "2000000"); // 200,000,000 at 1 %
    QVERIFY(s.server->calls().isEmpty());
    // No answer was queued, so the message is found in the unexpected list.
    QCOMPARE(s.prompter.unexpected().size(), 1);
    QVERIFY(s.prompter.unexpected().front().contains("too large"));
    // All rows are checked before any is changed, so neither row keeps a part of the refused
    // calculation.
    QCOMPARE(s.column(3), (QStringList{"0.0000", "0.0000"}));
}

void TestSolidContentScreen::zeroPercentAndInf()
{
    Screen s(true);
    s.enter("ohvalue", "100");
    s.add("0");
    // At 0 % the equivalent weight would be a division by zero, so the row reads INF in place of a
    // number.
    QCOMPARE(s.cells(1).at(3), "INF");
    // No other row can be worked out from a figure at 0 %, so the boxes are closed while that row
    // is selected and open again as soon as another one is chosen.
    QVERIFY(!s.box("ohvalue")->isEnabled() && !s.box("ohew")->isEnabled());
    QCOMPARE(s.box("ohew")->text(), "INF");
    s.choose("100.00%");
    QVERIFY(s.box("ohvalue")->isEnabled());
    // Ticking INF zeroes every row; a solid content added then reads INF too.
    QTest::mouseClick(s.box("ohew"), Qt::LeftButton);
    // Clicking into the OH(EW) box is enough to bring up the INF box; no figure has to be entered.
    QVERIFY(s.find<QCheckBox>("INF")->isVisible());
    QTest::mouseClick(s.find<QCheckBox>("INF"), Qt::LeftButton);
    QVERIFY(s.find<QCheckBox>("INF")->isChecked());
    QCOMPARE(s.cells(0).at(3), "INF");
    s.add("50");
    // INF stands for no reactive content at all, so the OH value and OH % of the added row are 0
    // whatever its solid content.
    QCOMPARE(s.cells(1), (QStringList{"50.00%", "0.0000", "0.0000%", "INF", "Delete"}));
    QVERIFY(s.prompter.unexpected().isEmpty());
}

void TestSolidContentScreen::lostServerInTheMiddle()
{
    Screen s(false);
    s.add("50");
    s.add("25");
    s.choose("100.00%");
    // With three rows the calculation needs three calls. The first succeeds and the second fails,
    // so the loss falls in the middle of the table.
    s.server->failFromCall(2);
    s.prompter.answerNext(Prompter::Answer::Ok);
    s.enter("nco_per", "20");
    // The third row is not tried once the second call has failed.
    QCOMPARE(s.server->calls().size(), 2);
    QVERIFY(s.state.quitsw);
    const auto& shown = s.prompter.shown();
    // The loss is told once, not once for each row that is left.
    QCOMPARE(std::count_if(shown.begin(), shown.end(), [](const auto& m) { return m.title == "NOTE"; }), 1);
    // The window may close after control has returned to the test, so this check waits and lets
    // events run.
    QTRY_VERIFY(!s.screen->isVisible());
    // Leaving through a lost connection does not release the storage, whereas leaving with Exit
    // releases it once.
    QCOMPARE(s.storage.releases, 0);
}

void TestSolidContentScreen::saveReplaceLoadClearDelete()
{
    Screen s(true);
    // Button names repeat between windows. In these dialogs Command1 is OK and Command2 Cancel,
    // while on the screen itself Command2 is Save.
    auto clickOk
        = [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton); };
    auto clickCancel
        = [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton); };
    auto* proname = s.find<QLineEdit>("proname");
    // A blank name is refused.
    s.prompter.onNextDialog(clickOk);
    QTest::mouseClick(s.find<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(s.prompter.shown().back().kind, "messagebox_1line_exit");
    // The refusal comes before the storage is touched.
    QVERIFY(s.storage.saved.empty());

    s.add("50");
    s.enter("ohvalue", "100");
    QTest::keyClicks(proname, "Resin A1");
    s.prompter.onNextDialog(clickOk); // saved
    QTest::mouseClick(s.find<QPushButton>("Command2"), Qt::LeftButton);
    proname->setText("Resin A");
    s.prompter.onNextDialog(clickOk); // a name that begins another is new
    QTest::mouseClick(s.find<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(s.storage.saved.size(), size_t(2));
    // Replacing asks; Cancel leaves the rows.
    s.add("25");
    s.prompter.onNextDialog(clickCancel);
    QTest::mouseClick(s.find<QPushButton>("Command2"), Qt::LeftButton);
    // The 25 % row is on screen but not stored: the saved table still has the 100 % and 50 % rows
    // it had before Cancel.
    QCOMPARE(s.storage.saved["Resin A"].size(), size_t(2));
    // Two dialogs follow each other here. The first handler agrees to the replacement, the second
    // closes the message that the table was saved.
    s.prompter.onNextDialog(clickOk);
    s.prompter.onNextDialog(clickOk);
    QTest::mouseClick(s.find<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(s.storage.saved["Resin A"].size(), size_t(3));
    // Names are compared whole, so replacing "Resin A" leaves "Resin A1" alone.
    QCOMPARE(s.storage.saved["Resin A1"].size(), size_t(2));
    // The stored mode tells which box the figures came from; 1 is the OH value.
    QCOMPARE(s.storage.saved["Resin A"][0].mode, 1);
    QCOMPARE(s.storage.saved["Resin A"][2].mode, 0); // added after the last calculation
    QVERIFY(s.prompter.unexpected().isEmpty());

    // Clear, then Load through the manager.
    QTest::mouseClick(s.find<QPushButton>("Command5"), Qt::LeftButton);
    // Clear keeps the 100 % row, which is the smallest table there is.
    QCOMPARE(s.screen->calculation().table().size(), 1);
    QCOMPARE(proname->text(), "");
    // Row 0 of the list is "Resin A", which stands before "Resin A1" although it was saved after
    // it.
    s.prompter.onNextDialog([](QDialog& d) {
        QCOMPARE(d.objectName(), "formula1");
        ListDriver::clickButton(d, ListDriver::SavedListModel::Button::Load, 0);
    });
    QTest::mouseClick(s.find<QPushButton>("Command4"), Qt::LeftButton);
    QCOMPARE(proname->text(), "Resin A");
    auto* sc = s.find<QComboBox>("sc");
    QCOMPARE(sc->count(), 3);
    QCOMPARE(sc->currentText(), "100.00%");
    // Three spaces and the eight characters of "200.0000" make the 11 characters to which a shown
    // value is padded. The figure itself comes from 100 entered at 50 %.
    QCOMPARE(s.box("ohvalue")->text(), "   200.0000"); // the mask's width

    // Delete asks; No keeps the row.
    s.prompter.answerNext(Prompter::Answer::No);
    // The true result says that the button was there and was clicked. Whether the row goes is
    // decided by the answer queued before it.
    QVERIFY(s.clickDelete(1));
    QCOMPARE(sc->count(), 3);
    s.prompter.answerNext(Prompter::Answer::Yes);
    QVERIFY(s.clickDelete(1));
    QCOMPARE(sc->count(), 2);
    // The rows below move up: 25 % now stands where 50 % was.
    QCOMPARE(s.cells(1).at(0), "25.00%");
    QCOMPARE(s.prompter.shown().back().text, "Are you sure ?");

    QTest::mouseClick(s.find<QPushButton>("exit"), Qt::LeftButton);
    QVERIFY(!s.screen->isVisible());
    QCOMPARE(s.storage.releases, 1);
}

void TestSolidContentScreen::aFailedSaveIsTold_data()
{
    // The kind travels through the table as an int and is turned back into the enumeration in the
    // test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");
    QTest::newRow("a file's failure: told, the screen stays")
        << int(StoreError::Kind::IoFailed) << "The table t01 could not be read or written: disk full." << false;
    QTest::newRow("a server's refusal: told, the screen stays")
        << int(StoreError::Kind::Refused) << "The server refused to read or write t01: disk full. Nothing was changed."
        << false;
    QTest::newRow("a lost connection: the connection-lost rule")
        << int(StoreError::Kind::ConnectionLost) << "Your internet connection has been disrupted,please Log-in again."
        << true;
}

void TestSolidContentScreen::aFailedSaveIsTold()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    Screen s(true);
    StoreError error;
    error.kind = StoreError::Kind(kind);
    error.file = QStringLiteral("t01");
    error.value = QStringLiteral("disk full");
    // Set before the save, which is where it shows: adding the row raises no message.
    s.storage.failing = error;
    s.add("50");
    s.find<QLineEdit>("proname")->setText(QStringLiteral("Resin A"));
    s.prompter.answerNext(Prompter::Answer::Ok);
    QTest::mouseClick(s.find<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(s.prompter.shown().back().text, message);
    QCOMPARE(s.prompter.shown().back().title, "NOTE");
    // Of the three kinds, a lost connection alone marks the session as ended. After the other two
    // the user keeps the rows and can try again.
    QCOMPARE(s.state.quitsw, closes);
    // Closing may need the event loop and is waited for; staying open is checked at once.
    if (closes)
        QTRY_VERIFY(!s.screen->isVisible());
    else
        QVERIFY(s.screen->isVisible());
    QVERIFY(s.storage.saved.empty());
    QVERIFY(s.prompter.unexpected().isEmpty());
}

void TestSolidContentScreen::ignoredKeysKeepTheFocus()
{
    Screen s(true);
    EntryBox* b = s.box("oh_per");
    QTest::mouseClick(b, Qt::LeftButton);
    // Tab and the arrow keys would normally move the focus, and Escape could close a window. In an
    // entry box none of them does, nor does Enter while nothing has been typed.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Return}) {
        QTest::keyClick(b, key);
        QVERIFY(b->hasFocus());
    }
    QVERIFY(s.screen->isVisible());
    // A click elsewhere with a changed value confirms the box first and keeps the focus.
    QTest::keyClicks(b, "5");
    QTest::keyClicks(b, "0");
    // This is the Clear button, yet the table is not cleared: the click is spent on confirming the
    // box, and the 50 that was typed is calculated and stays.
    QTest::mouseClick(s.find<QPushButton>("Command5"), Qt::LeftButton);
    QVERIFY(b->hasFocus());
    QCOMPARE(s.column(2), QStringList{"50.0000"});
}

void TestSolidContentScreen::chineseScreen_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions"); // objectName=text
    QTest::addColumn<QStringList>("headers");

    const QStringList common{"Label1=原料品名",
                             "Label2=固成份(RESC%)为",
                             "Label7=情况下之以下数据或",
                             "add=新增",
                             "dataerr=数据输入错误,请重新确认",
                             "Command4=载入配方",
                             "Command5=清除数据",
                             "Command2=存档",
                             "Report=報表",
                             "exit=离开"};
    // Label3 is listed for the resin alone, since it captions the OH value. The last header is
    // empty because the delete column has no heading.
    QTest::newRow("pu_oh") << true << "PU树脂OH之计算"
                           << common + QStringList{"Label3=OH Value (mg/g)", "Label4=OH%", "Label5=OH(EW)"}
                           << QStringList{"固成份(RESC%)", "OH Value (mg/g)", "OH %", "OH(EW)", ""};
    QTest::newRow("pu_nco") << false << "PU固化剂NCO之计算" << common + QStringList{"Label4=NCO%", "Label5=NCO(EW)"}
                            << QStringList{"固成份(RESC%)", "NCO %", "NCO(EW)", ""};
}

void TestSolidContentScreen::chineseScreen()
{
    QFETCH(bool, resin);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, headers);

    Screen s(resin, 1);
    QCOMPARE(s.screen->windowTitle(), title);
    for (const QString& caption : captions) {
        // The name ends at the first equals sign and the text is everything after it, so a caption
        // may itself contain one.
        const QString name = caption.section('=', 0, 0);
        QWidget* w = s.find(qPrintable(name));
        QVERIFY2(w, qPrintable(name));
        // Anything that is not a label is taken to be a push button, so the lists above may name
        // no other type of widget.
        const QString text
            = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : qobject_cast<QPushButton*>(w)->text();
        QCOMPARE(text, caption.section('=', 1));
    }
    const auto* model = s.find<QTableView>("Grid1")->model();
    QStringList shownHeaders;
    for (int c = 0; c < model->columnCount(); ++c)
        shownHeaders << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(shownHeaders, headers);
    s.add("50");
    QCOMPARE(s.cells(1).back(), "删除");
    // The shortcut is written as the platform writes it, so the expected text is built the same
    // way and not spelled out.
    QCOMPARE(s.find<QPushButton>("Command2")->toolTip(),
             "快捷键：" + QKeySequence("Ctrl+S").toString(QKeySequence::NativeText));
    QCOMPARE(s.find<CalculatorGrid>("Grid1")->findChild<QAction*>("copy")->text(), "复制");

    // A message takes its Chinese text and title when shown.
    QString line;
    // The label's text is copied out while the dialog is still open, because the comparison runs
    // after it has closed.
    s.prompter.onNextDialog([&line](QDialog& d) {
        line = d.findChild<QLabel*>("L1")->text();
        QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    QTest::mouseClick(s.find<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(s.prompter.shown().back().title, "注意");
    QCOMPARE(line, "请输入原料品名");
    QVERIFY(s.prompter.unexpected().isEmpty());
}

void TestSolidContentScreen::rightStopsBeforeTheMasksEnd_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("other"); // a box to visit in between
    QTest::addColumn<QString>("typed"); // after the first digit; empty: the row's value is shown
    QTest::addColumn<int>("last");

    // The expected position is one less than the length of the text. A shown value has 11
    // characters and gives 10; "12,345,678.1234" has 15 and gives 14.
    QTest::newRow("OH value shown") << true << "ohvalue"
                                    << "oh_per"
                                    << "" << 10;
    QTest::newRow("OH % shown") << true << "oh_per"
                                << "ohvalue"
                                << "" << 10;
    QTest::newRow("OH(EW) typed wide") << true << "ohew"
                                       << ""
                                       << "2,345,678.1234" << 14;
    QTest::newRow("NCO % shown") << false << "nco_per"
                                 << "ncoew"
                                 << "" << 10;
    QTest::newRow("NCO(EW) typed wide") << false << "ncoew"
                                        << ""
                                        << "2,345,678.1234" << 14;
}

void TestSolidContentScreen::rightStopsBeforeTheMasksEnd()
{
    QFETCH(bool, resin);
    QFETCH(QString, box);
    QFETCH(QString, other);
    QFETCH(QString, typed);
    QFETCH(int, last);

    Screen s(resin);
    EntryBox* b = s.box(qPrintable(box));
    if (typed.isEmpty()) {
        s.enter(qPrintable(box), "50");
        QTest::mouseClick(s.box(qPrintable(other)), Qt::LeftButton);
        QTest::mouseClick(b, Qt::LeftButton);
        // Confirms the padded width on which the expected position of 10 rests.
        QCOMPARE(b->text().size(), 11);
    } else {
        QTest::mouseClick(b, Qt::LeftButton);
        // The leading 1 is the first digit that opens the entry; commas and the point are accepted
        // after it.
        QTest::keyClicks(b, "1" + typed);
        QCOMPARE(b->text(), "1" + typed);
        // Typing leaves the cursor at the end, so it is brought back to the start from which the
        // key presses are counted.
        QTest::keyClick(b, Qt::Key_Home);
    }
    QVERIFY(b->hasFocus());
    QCOMPARE(b->cursorPosition(), 0);
    // Twenty presses are more than either text is long. Without the stop the cursor would reach
    // the end of the text or the focus would pass to a neighbour.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(b, Qt::Key_Right);
    QCOMPARE(b->cursorPosition(), last);
    QVERIFY(b->hasFocus());
    QVERIFY(s.prompter.unexpected().isEmpty());
}

namespace {
const QKeySequence kCtrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }
// The dialog has to contain a Command1 button, as the result of the search is used unchecked.
void clickOk(QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton); }
} // namespace

void TestSolidContentScreen::keysPressTheButtons()
{
    Screen s(true);
    // The helper returns a list of complaints, so an empty list means that it found nothing wrong
    // with the window's keys.
    QStringList faults = buttonKeyFaults(*s.screen);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QCOMPARE(s.find<QPushButton>("Command2")->text(), "Save"); // the captions stay as they are

    // ALT% (Ctrl+N) and add_per's Enter (Ctrl+Return) from the keyboard only.
    s.prompter.onNextDialog([&faults](QDialog& d) {
        // Complaints are collected and checked after the dialog has closed. A failed QVERIFY
        // inside the handler would leave the handler alone and not the test.
        faults << buttonKeyFaults(d);
        QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("per")), "50");
        pressKeys(d, kCtrl(Qt::Key_Return));
    });
    pressKeys(*s.screen, kCtrl(Qt::Key_N));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // The 100 % row and the 50 % just added, without any use of the mouse.
    QCOMPARE(s.find<QComboBox>("sc")->count(), 2);
    s.enter("ohvalue", "100");

    // Save (Ctrl+S) asks for a name; its message closes with Ctrl+Q.
    s.prompter.onNextDialog([&faults](QDialog& d) {
        faults << buttonKeyFaults(d);
        pressKeys(d, kCtrl(Qt::Key_Q));
        // Ctrl+Q closes the window it is sent to: here the message, at the end of the test the
        // screen.
        QVERIFY(!d.isVisible());
    });
    pressKeys(*s.screen, kCtrl(Qt::Key_S));
    QCOMPARE(s.prompter.shown().back().kind, "messagebox_1line_exit");
    QVERIFY(s.storage.saved.empty());
    QTest::keyClicks(s.find<QLineEdit>("proname"), "Resin K");
    s.prompter.onNextDialog(clickOk); // saved
    pressKeys(*s.screen, kCtrl(Qt::Key_S));
    QCOMPARE(s.storage.saved.size(), size_t(1));

    // Report (Ctrl+P) shows the preview; Load (Ctrl+L) the manager, left with Ctrl+Q.
    s.prompter.onNextDialog([](QDialog& d) { QCOMPARE(d.objectName(), "reportPreview"); });
    pressKeys(*s.screen, kCtrl(Qt::Key_P));
    s.prompter.onNextDialog([&faults](QDialog& d) {
        QCOMPARE(d.objectName(), "formula1");
        faults << buttonKeyFaults(d);
        pressKeys(d, kCtrl(Qt::Key_Q));
        QVERIFY(!d.isVisible());
    });
    pressKeys(*s.screen, kCtrl(Qt::Key_L));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QCOMPARE(s.prompter.shown().back().kind, "formula1");

    // Clear (Ctrl+R), then Exit (Ctrl+Q).
    pressKeys(*s.screen, kCtrl(Qt::Key_R));
    QCOMPARE(s.screen->calculation().table().size(), 1);
    QVERIFY(s.prompter.unexpected().isEmpty());
    pressKeys(*s.screen, kCtrl(Qt::Key_Q));
    QVERIFY(!s.screen->isVisible());
    // Leaving by the keyboard releases the storage once, just as a click on Exit does.
    QCOMPARE(s.storage.releases, 1);
}

void TestSolidContentScreen::keysConfirmTheBoxFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: committed, then saved

    QTest::newRow("a value") << "150"
                             << "";
    QTest::newRow("a value with a comma") << "1,500"
                                          << "";
    QTest::newRow("out of range") << "3300.0001"
                                  << "Input mistake ! Only valid from 0-3300";
    // The star means that some message is expected whose wording is not compared here; its kind is
    // still checked.
    QTest::newRow("no number") << "1..5"
                               << "*";
}

void TestSolidContentScreen::keysConfirmTheBoxFirst()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);

    // A value typed, not confirmed with Enter, then Ctrl+S: the confirm step runs first, and
    // Save stores the committed value; a value refused is told, and nothing is saved.
    Screen s(true);
    QTest::keyClicks(s.find<QLineEdit>("proname"), "Resin K");
    EntryBox* box = s.box("ohvalue");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, typed);
    // The two outcomes raise different things: an accepted value is followed by the dialog that
    // reports the save, a refused one by a plain message that takes an answer.
    if (message.isEmpty())
        s.prompter.onNextDialog(clickOk); // "Save Successfully !"
    else
        s.prompter.answerNext(Prompter::Answer::Ok);
    pressKeys(*s.screen, kCtrl(Qt::Key_S));
    QVERIFY2(s.prompter.unexpected().isEmpty(), qPrintable(s.prompter.unexpected().join('\n')));
    QVERIFY(s.prompter.allUsed());
    // Whether the value was accepted or refused, the shortcut does not take the focus out of the
    // box.
    QCOMPARE(s.screen->focusWidget(), box);
    if (!message.isEmpty()) {
        if (message != "*")
            QCOMPARE(s.prompter.shown().back().text, message);
        QCOMPARE(s.prompter.shown().back().kind, "message");
        QVERIFY(s.storage.saved.empty());
        return;
    }
    // Just the two accepted rows get this far, so parsing cannot fail. The comma in "1,500"
    // separates thousands, and the value compared is 1500.
    const Figure value = *Figure::parse(typed);
    QCOMPARE(s.screen->calculation().selectedRow().ohvalue, value);
    QCOMPARE(s.storage.saved.size(), size_t(1));
    QCOMPARE(s.storage.saved["Resin K"].at(0).ohvalue, value);
    // Mode 1 shows that the commit ran before the save; a row that was stored uncalculated has
    // mode 0.
    QCOMPARE(s.storage.saved["Resin K"].at(0).mode, 1);
}

void TestSolidContentScreen::gridCopiesForASpreadsheet()
{
    Screen s(true);
    auto* grid = s.find<CalculatorGrid>("Grid1");
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Columns are separated by tabs and rows end with a newline. The delete column is left out.
    const QString header = "Solid Content(RESC%)\tOH Value (mg/g)\tOH %\tOH(EW)\n";
    // A row never entered: blanks empty, no "%" of the blank OH % cell.
    grid->findChild<QAction*>("copy")->trigger();
    QCOMPARE(clipboard->text(), header + "100.00\t\t\t\n");

    s.add("50");
    s.add("10");
    s.add("0");
    s.choose("50.00%");
    s.enter("ohew", "300");
    QVERIFY2(s.prompter.unexpected().isEmpty(), qPrintable(s.prompter.unexpected().join('\n')));
    // The grid shows a thousands comma, while the copied text below has neither commas nor percent
    // signs, so that a spreadsheet can read the cells as numbers.
    QCOMPARE(s.cells(2).at(3), "1,500.0000");
    // A click into a cell gives the grid the focus and selects its row; Ctrl+C copies it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 1)).center());
    // The view's mouse events arrive at its viewport, but the focus goes to the grid itself, which
    // is where the copy key is sent.
    QVERIFY(grid->hasFocus());
    QTest::keySequence(grid, QKeySequence::Copy);
    // At 10 % the OH(EW) is 300 * 50 / 10 = 1500, which gives an OH value of 56100 / 1500 = 37.4
    // and an OH % of 37.4 / 33 = 1.1333.
    QCOMPARE(clipboard->text(), header + "10.00\t37.4000\t1.1333\t1500.0000\n");
    // The whole grid, from the context menu with nothing selected.
    grid->clearSelection();
    grid->findChild<QAction*>("copy")->trigger();
    QCOMPARE(clipboard->text(),
             header
                 + "100.00\t374.0000\t11.3333\t150.0000\n"
                   "50.00\t187.0000\t5.6667\t300.0000\n"
                   "10.00\t37.4000\t1.1333\t1500.0000\n"
                   "0.00\t0.0000\t0.0000\tINF\n");

    // The entry boxes work as before: a click into a box takes the focus back from the grid,
    // and a Delete button takes neither the focus nor the selection.
    s.choose("50.00%");
    s.enter("ohvalue", "100");
    EntryBox* box = s.box("ohvalue");
    QVERIFY(box->hasFocus());
    // Selects a row other than the one whose Delete button is clicked, so that a selection moved
    // by the click would show.
    grid->selectRow(0);
    s.prompter.answerNext(Prompter::Answer::No);
    QVERIFY(s.clickDelete(1));
    QVERIFY(box->hasFocus());
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(grid->selectionModel()->selectedRows().front().row(), 0);
    s.prompter.answerNext(Prompter::Answer::Yes);
    // Row 3 is the 0 % row, the last of four, and three remain.
    QVERIFY(s.clickDelete(3));
    QCOMPARE(s.driver().rows(), 3);
    QVERIFY(s.prompter.unexpected().isEmpty());
}

// The class declares Q_OBJECT inside a .cpp, so the generated meta-object code has to be included
// in this same file, after the class.
PU_TEST_GUI_MAIN(TestSolidContentScreen)
#include "tst_solidcontentscreen.moc"

void TestSolidContentScreen::typingAsAPersonDoes_data()
{
    // Steps, one per line: "click BOX" (a mouse click into the middle of the box), "type TEXT",
    // "enter". Then the figure of BOX in the 100 % row and the messages shown, in order.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("messages");

    const QString notANumber = QStringLiteral("Input mistake ! \"%1\" is not a number.");
    // The 3 replaces the committed 5.5 as a whole and is not added behind it.
    QTest::newRow("typing over a committed value replaces it") << "click oh_per\ntype 5.5\nenter\ntype 3\nenter"
                                                               << "oh_per"
                                                               << "3.0000" << QStringList();
    // After a refusal the box holds 0. The 5 takes its place, so the entry is neither "05" nor
    // "50".
    QTest::newRow("typing after a range message replaces the 0")
        << "click oh_per\ntype 150\nenter\ntype 5\nenter"
        << "oh_per"
        << "5.0000" << QStringList{"Input mistake ! Only valid from 0% -100%"};
    QTest::newRow("a click into a full-width value, then typing, replaces it")
        << "click oh_per\ntype 5.5\nenter\nclick ohvalue\nclick oh_per\nclick oh_per\ntype 7\nenter"
        << "oh_per"
        << "7.0000" << QStringList();
    // One digit after the comma cannot be a thousands group, so "1,5" is refused and not read as
    // 15 or 1.5. "1,500" passes in the shortcut test.
    QTest::newRow("a decimal comma is refused, then typing replaces it")
        << "click oh_per\ntype 1,5\nenter\ntype 1.5\nenter"
        << "oh_per"
        << "1.5000"
        << QStringList{"Input mistake ! \"1,5\": a comma only separates thousands, as in 1,234.5; decimals follow "
                       "a point."};
    // The minus can begin an entry over an existing value. The refused -5 leaves the 5 in the row.
    QTest::newRow("a minus reaches the range check")
        << "click oh_per\ntype 5\nenter\ntype -5\nenter"
        << "oh_per"
        << "5.0000" << QStringList{"Input mistake ! Only valid from 0% -100%"};
    // The minus, the letter and the space are dropped without a message, because in a blank box an
    // entry can begin only with a digit.
    QTest::newRow("the blank box of a new calculation takes a digit first, nothing else")
        << "click oh_per\ntype -x 5\nenter"
        << "oh_per"
        << "5.0000" << QStringList();
    // The row never received a figure, so its OH value is still 0.
    QTest::newRow("an exponent is no number") << "click ohvalue\ntype 1e3\nenter"
                                              << "ohvalue"
                                              << "0.0000" << QStringList{notANumber.arg("1e3")};
    QTest::newRow("hexadecimal is no number") << "click ohvalue\ntype 0x10\nenter"
                                              << "ohvalue"
                                              << "0.0000" << QStringList{notANumber.arg("0x10")};
    QTest::newRow("two points are no number") << "click ohvalue\ntype 1.2.3\nenter"
                                              << "ohvalue"
                                              << "0.0000" << QStringList{notANumber.arg("1.2.3")};
    // The refused entry leaves the 300 committed before it in the row.
    QTest::newRow("a lone point is no number of this box") << "click ohew\ntype 300\nenter\ntype .\nenter"
                                                           << "ohew"
                                                           << "300.0000" << QStringList{notANumber.arg(".")};
    // After Enter the first click elsewhere stays in the box, as after any commit the focus does.
    QTest::newRow("OH(EW) takes eight digits after an entry in another box")
        << "click ohvalue\ntype 100\nenter\nclick ohew\nclick ohew\ntype 1234567\nenter"
        << "ohew"
        << "1234567.0000" << QStringList();
    // The click on oh_per is held back and the focus stays in ohvalue, so the 5 lands there and
    // replaces the 100.
    QTest::newRow("the first click after Enter is held once")
        << "click ohvalue\ntype 100\nenter\nclick oh_per\ntype 5\nenter"
        << "ohvalue"
        << "5.0000" << QStringList();
}

void TestSolidContentScreen::typingAsAPersonDoes()
{
    QFETCH(QString, steps);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QStringList, messages);

    Screen s(true);
    for (const QString& step : steps.split(u'\n')) {
        // Takes everything after the first space, so that "type -x 5" types its inner space as
        // well.
        const QString argument = step.section(u' ', 1);
        // Keys go to the box that has the focus at this step, not to the one clicked last. That is
        // how a click that was held back shows up in the result.
        EntryBox* focused = qobject_cast<EntryBox*>(QApplication::focusWidget());
        if (step.startsWith("click ")) {
            EntryBox* target = s.box(qPrintable(argument));
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        } else if (step.startsWith("type ")) {
            QVERIFY(focused);
            QTest::keyClicks(focused, argument);
        } else {
            // Any step that is neither a click nor typing counts as Enter.
            QVERIFY(focused);
            QTest::keyClick(focused, Qt::Key_Return);
        }
    }
    const ProductKind& kind = s.screen->calculation().kind();
    // The box itself says which figure of the row it edits. No solid content is added here, so the
    // selected row is the 100 % row.
    const int mode = s.box(qPrintable(box))->mode();
    QCOMPARE(kind.value(s.screen->calculation().selectedRow(), mode).toText(4), value);
    QStringList shown;
    // No answers are queued in this test, but the prompter lists every message it was shown, so
    // the whole sequence can be compared and an extra message fails the row.
    for (const auto& m : s.prompter.shown())
        shown << m.text;
    QCOMPARE(shown, messages);
}
