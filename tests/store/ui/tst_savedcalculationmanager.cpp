/*
 * Drives the saved calculation manager through its dialogs: a test fills the names in memory,
 * queues a handler with onNextDialog and calls choose, and the handler then clicks and types in
 * the dialog that opens. A handler must be queued before the action that opens its dialog, so the
 * answer to a delete question is queued inside the manager's own handler, just before the click.
 * The returned name, the names left and the prompter's record are compared after choose returns.
 * Every test ends by checking that the prompter met nothing unexpected.
 */
#include "ButtonKeys.h"
#include "ListDriver.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "screens/RunState.h"
#include "store/SavedNames.h"
#include "store/ui/SavedCalculationManager.h"

#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>

using namespace pu::screens;
using namespace pu::store;
using namespace pu::store::ui;
using namespace ListDriver;

namespace {

using Button = SavedListModel::Button;

// Save names in memory; a name and the names it merely begins are different.
class Names : public SavedNames
{
public:
    // A failed read returns an error, which is distinct from an empty list. The file name in it is
    // fixed whatever table is asked for, and unreadableTableIsTold looks for it in the message.
    StoreResult<QStringList> names() const override
    {
        if (!failing)
            return list;
        StoreError error;
        error.kind = StoreError::Kind::Truncated;
        error.file = QStringLiteral("t01.dbf");
        return error;
    }
    StoreStatus removal(const QString& name)
    {
        if (!lostAtRemove)
            return std::nullopt;
        StoreError error;
        error.kind = StoreError::Kind::ConnectionLost;
        error.file = name;
        return error;
    }
    // Compares whole strings, case included, so "Resin A" is not found in a list that holds only
    // "Resin A1".
    StoreResult<bool> exists(const QString& name) const override { return list.contains(name); }
    StoreStatus remove(const QString& name) override
    {
        // A status with a value is a failure. Returning here leaves both the list and the count as
        // they were.
        if (StoreStatus failed = removal(name))
            return failed;
        // Equal names go together and count as one removal.
        list.removeAll(name);
        ++removals;
        return std::nullopt;
    }
    QStringList list;
    int removals = 0;
    bool failing = false;
    bool lostAtRemove = false; // the connection to the server that keeps the names is lost
};

// Queues the press of one button of the delete question, so it has to be called before the click
// that opens the question. The lambda keeps only the pointer to the button's name, which must live
// until then; string literals do.
void answer(ScriptedPrompter& prompter, const char* button)
{
    prompter.onNextDialog([button](QDialog& d) {
        QCOMPARE(d.objectName(), "messagebox_2line_ok");
        QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    });
}

struct Fixture
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    // Built from the prompter and the folder, so both must stay declared above it: members are
    // constructed in the order of their declaration.
    RunState state{prompter, QDir(dir.path())};
    Names names;
};

} // namespace

class TestSavedCalculationManager : public QObject
{
    Q_OBJECT
private slots:
    void emptyTableOnlyExits();
    void deleteAsksAndStaysOpen();
    void loadHandsBackTheName();
    void aLongListHasNoWidgetPerRow();
    // Qt Test runs a slot ending in _data first and repeats the slot of the same name for each row
    // it adds.
    void keysMoveTheCurrentRow_data();
    void keysMoveTheCurrentRow();
    void unreadableTableIsTold();
    void lostConnectionEndsTheRun();
    void chineseCaptions();
};

void TestSavedCalculationManager::emptyTableOnlyExits()
{
    Fixture f;
    f.prompter.onNextDialog([](QDialog& d) {
        // The dialog's object name depends on the table: T03 gives formula3 here, T01 gives
        // formula1 in the next test.
        QCOMPARE(d.objectName(), "formula3");
        QCOMPARE(d.windowTitle(), "Product management");
        QVERIFY(names(d).isEmpty());
        QTest::keyClick(&d, Qt::Key_F8); // nothing to load
        QTest::keyClick(list(d), Qt::Key_Return);
        // A QDialog closes on Escape by default; the check below holds the manager to staying
        // open.
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("keys"))->text(), "Enter or F8: load the selected calculation.");
        QCOMPARE(buttonKeyFaults(d), QStringList());
        pressKeys(d, QKeySequence(QStringLiteral("Ctrl+Q"))); // Exit
        QVERIFY(!d.isVisible());
    });
    // An empty result means that the manager was left without a choice.
    QCOMPARE(SavedCalculationManager::choose(f.state, LocalTable::T03, f.names), std::nullopt);
    QVERIFY(f.prompter.unexpected().isEmpty());
}

void TestSavedCalculationManager::deleteAsksAndStaysOpen()
{
    Fixture f;
    f.names.list = {"Resin A", "Resin A1", "Resin B"};
    f.prompter.onNextDialog([&](QDialog& d) {
        QCOMPARE(d.objectName(), "formula1");
        QCOMPARE(names(d), (QStringList{"Resin A", "Resin A1", "Resin B"}));
        QCOMPARE(column(d, 1), (QStringList{"Delete", "Delete", "Delete"}));
        QCOMPARE(column(d, 2), (QStringList{"Load", "Load", "Load"}));
        answer(f.prompter, "Command2"); // Cancel
        clickButton(d, Button::Delete, 1);
        QCOMPARE(names(d).size(), 3);
        answer(f.prompter, "Command1"); // OK
        clickButton(d, Button::Delete, 1);
        // Only the whole name goes: "Resin A", with which the deleted "Resin A1" begins, is still
        // there.
        QCOMPARE(names(d), (QStringList{"Resin A", "Resin B"}));
        QCOMPARE(list(d)->currentRow(), 1); // the next name takes the deleted one's place
        answer(f.prompter, "Command1");
        // Row 1 is now "Resin B"; after it, "Resin A" is the only name left, at row 0.
        clickButton(d, Button::Delete, 1);
        answer(f.prompter, "Command1");
        clickButton(d, Button::Delete, 0);
        QVERIFY(names(d).isEmpty());
        QVERIFY(d.isVisible());
        clickExit(d);
    });
    QCOMPARE(SavedCalculationManager::choose(f.state, LocalTable::T01, f.names), std::nullopt);
    // Four questions were asked, but the cancelled one never reaches remove.
    QCOMPARE(f.names.removals, 3);
    QVERIFY(f.prompter.unexpected().isEmpty());
    QCOMPARE(f.prompter.shown()[1].title, "Note");
}

void TestSavedCalculationManager::loadHandsBackTheName()
{
    Fixture f;
    f.names.list = {"A", "B", "C", "D"};
    f.prompter.onNextDialog([](QDialog& d) { clickButton(d, Button::Load, 1); });
    QCOMPARE(SavedCalculationManager::choose(f.state, LocalTable::T02, f.names), QString("B"));
    // The name cell chooses nothing by itself; F8 loads the current row.
    f.prompter.onNextDialog([](QDialog& d) {
        // The click makes row 2 current, counted from 0, so F8 returns "C".
        clickCell(d, 2);
        QTest::mouseDClick(list(d)->viewport(), Qt::LeftButton, {}, centreOf(list(d), 2, 0));
        QVERIFY(d.isVisible());
        QTest::keyClick(list(d), Qt::Key_F8);
    });
    QCOMPARE(SavedCalculationManager::choose(f.state, LocalTable::T02, f.names), QString("C"));
    // Enter in the list loads the current row: the first when the manager opens.
    f.prompter.onNextDialog([](QDialog& d) { QTest::keyClick(list(d), Qt::Key_Enter); });
    QCOMPARE(SavedCalculationManager::choose(f.state, LocalTable::T02, f.names), QString("A"));
    f.prompter.onNextDialog([](QDialog& d) {
        // Three steps down from row 0 reach row 3, "D".
        QTest::keyClick(list(d), Qt::Key_Down);
        QTest::keyClick(list(d), Qt::Key_Down);
        QTest::keyClick(list(d), Qt::Key_Down);
        QTest::keyClick(list(d), Qt::Key_Return);
    });
    QCOMPARE(SavedCalculationManager::choose(f.state, LocalTable::T02, f.names), QString("D"));
    QVERIFY(f.prompter.unexpected().isEmpty());
}

void TestSavedCalculationManager::aLongListHasNoWidgetPerRow()
{
    Fixture f;
    // Zero padding to six digits makes the order of the text equal to that of the numbers, so row
    // 99999 is "name 099999".
    for (int i = 0; i < 100000; ++i)
        f.names.list << QStringLiteral("name %1").arg(i, 6, 10, QLatin1Char('0'));
    f.prompter.onNextDialog([&](QDialog& d) {
        QCOMPARE(names(d).size(), 100000);
        // With this many rows the Delete and Load buttons must not be widgets of their own in the
        // list.
        QVERIFY(list(d)->findChildren<QPushButton*>().isEmpty());
        QTest::keyClick(list(d), Qt::Key_End, Qt::ControlModifier);
        answer(f.prompter, "Command1");
        clickButton(d, Button::Delete, 99999);
        QCOMPARE(names(d).size(), 99999);
        // No name follows the deleted last row, so the current row falls back to the new last one,
        // 99998.
        QCOMPARE(list(d)->currentRow(), 99998);
        clickButton(d, Button::Load, 99998);
    });
    QCOMPARE(SavedCalculationManager::choose(f.state, LocalTable::T05, f.names), QString("name 099998"));
    QVERIFY(f.prompter.unexpected().isEmpty());
}

using KeyPresses = QList<QPair<Qt::Key, Qt::KeyboardModifiers>>;

// Each row gives the keys to press, starting from row 0 of 1000 names, and the row expected to be
// current. "down and up" goes 0, 1, 2, 1.
void TestSavedCalculationManager::keysMoveTheCurrentRow_data()
{
    QTest::addColumn<KeyPresses>("keys");
    QTest::addColumn<int>("row"); // -1: a row of the second page
    const Qt::KeyboardModifiers none;
    QTest::newRow("down and up") << KeyPresses{{Qt::Key_Down, none}, {Qt::Key_Down, none}, {Qt::Key_Up, none}} << 1;
    QTest::newRow("up on the first row") << KeyPresses{{Qt::Key_Up, none}} << 0;
    QTest::newRow("ctrl+end") << KeyPresses{{Qt::Key_End, Qt::ControlModifier}} << 999;
    QTest::newRow("down past the last row")
        << KeyPresses{{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Down, none}} << 999;
    QTest::newRow("ctrl+home") << KeyPresses{{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Home, Qt::ControlModifier}}
                               << 0;
    // Without Ctrl, End moves along the columns only, so the row stays at the 1 that Down reached.
    QTest::newRow("home and end stay in the row") << KeyPresses{{Qt::Key_Down, none}, {Qt::Key_End, none}} << 1;
    // How far a page goes depends on the height of the view, so no exact row is given.
    QTest::newRow("page down") << KeyPresses{{Qt::Key_PageDown, none}} << -1;
    QTest::newRow("page down and up") << KeyPresses{{Qt::Key_PageDown, none}, {Qt::Key_PageUp, none}} << 0;
}

void TestSavedCalculationManager::keysMoveTheCurrentRow()
{
    QFETCH(KeyPresses, keys);
    QFETCH(int, row);
    Fixture f;
    for (int i = 0; i < 1000; ++i)
        f.names.list << QStringLiteral("name %1").arg(i, 4, 10, QLatin1Char('0'));
    // Neither a row nor the -1 of the data, so a handler that never ran cannot pass for a result.
    int loaded = -2;
    f.prompter.onNextDialog([&](QDialog& d) {
        SavedList* view = list(d);
        for (const auto& [key, modifiers] : keys)
            QTest::keyClick(view, key, modifiers);
        // Read before Return is pressed, since Return loads the name and ends the dialog.
        loaded = view->currentRow();
        // The current row is on the screen, the whole of it.
        const QRect shown = view->visualRect(view->model()->index(loaded, 0));
        QVERIFY(view->viewport()->rect().contains(shown));
        // Finding the row again from the centre of its rectangle shows that the point really
        // belongs to it.
        QCOMPARE(view->indexAt(shown.center()).row(), loaded);
        QTest::keyClick(view, Qt::Key_Return);
    });
    const std::optional<QString> name = SavedCalculationManager::choose(f.state, LocalTable::T05, f.names);
    // Must come before *name is read below, as an empty optional may not be dereferenced.
    QVERIFY(name);
    if (row < 0)
        QVERIFY(loaded > 1 && loaded < 999);
    else
        QCOMPARE(loaded, row);
    QCOMPARE(*name, f.names.list.at(loaded));
    QVERIFY(f.prompter.unexpected().isEmpty());
}

void TestSavedCalculationManager::unreadableTableIsTold()
{
    Fixture f;
    f.names.failing = true;
    // Answers the message about the table, which comes before the manager opens with an empty
    // list.
    f.prompter.answerNext(Prompter::Answer::Ok);
    f.prompter.onNextDialog([](QDialog& d) {
        QVERIFY(names(d).isEmpty());
        clickExit(d);
    });
    QCOMPARE(SavedCalculationManager::choose(f.state, LocalTable::T01, f.names), std::nullopt);
    QCOMPARE(f.prompter.shown().front().kind, "message");
    QVERIFY(f.prompter.shown().front().text.contains("t01.dbf"));
    QVERIFY(f.prompter.unexpected().isEmpty());
}

void TestSavedCalculationManager::lostConnectionEndsTheRun()
{
    Fixture f;
    f.names.list = {"Resin A", "Resin B"};
    // Only removing fails; the names can still be read, so the manager opens with both rows.
    f.names.lostAtRemove = true;
    f.prompter.answerNext(Prompter::Answer::Ok);
    f.prompter.onNextDialog([&](QDialog& d) {
        answer(f.prompter, "Command1");
        clickButton(d, Button::Delete, 0);
        // Keeps handling events until the dialog is hidden or the time is up, so the close may
        // come later than the click that caused it.
        QTRY_VERIFY(!d.isVisible()); // the manager closes by itself
    });
    QCOMPARE(SavedCalculationManager::choose(f.state, LocalTable::T01, f.names), std::nullopt);
    QVERIFY(f.state.quitsw);
    QCOMPARE(f.prompter.shown().back().text, "Your internet connection has been disrupted,please Log-in again.");
    // The failed removal left both names in place.
    QCOMPARE(f.names.list.size(), 2);
    QVERIFY(f.prompter.unexpected().isEmpty());
}

void TestSavedCalculationManager::chineseCaptions()
{
    Fixture f;
    // Set before choose, so that the dialog is built with the captions of this language.
    f.state.setLanguage(1);
    f.names.list = {"树脂 A"};
    f.prompter.onNextDialog([&](QDialog& d) {
        QCOMPARE(d.windowTitle(), "产品管理");
        QCOMPARE(list(d)->model()->headerData(0, Qt::Horizontal).toString(), "原料品名");
        QCOMPARE(column(d, 0), QStringList{"树脂 A"});
        QCOMPARE(column(d, 1), QStringList{"删除"});
        QCOMPARE(column(d, 2), QStringList{"汇入"});
        QCOMPARE(d.findChild<QPushButton*>(QStringLiteral("exit"))->text(), "离开");
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("keys"))->text(), "回车或 F8：读取所选的计算。");
        // This handler reads the question without pressing OK, so no removal is counted below. The
        // title is "Note" in this language too.
        f.prompter.onNextDialog([](QDialog& question) {
            QCOMPARE(question.findChild<QLabel*>(QStringLiteral("L1"))->text(), "确定要删除此笔数据?");
            QCOMPARE(question.windowTitle(), "Note");
        });
        clickButton(d, Button::Delete, 0);
        clickExit(d);
    });
    QCOMPARE(SavedCalculationManager::choose(f.state, LocalTable::T01, f.names), std::nullopt);
    QCOMPARE(f.names.removals, 0);
    QVERIFY(f.prompter.unexpected().isEmpty());
}

// The .moc include that follows is needed because a class with Q_OBJECT is declared in this source
// file itself; its meta-object code is compiled in there.
PU_TEST_GUI_MAIN(TestSavedCalculationManager)
#include "tst_savedcalculationmanager.moc"
