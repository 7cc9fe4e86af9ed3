/*
 * Drives the workspace dialog the way a user does and checks what a later opening in the same run
 * offers back. A run keeps one backend, one state and one prompter while dialogs are opened and
 * destroyed in turn, so what one dialog leaves behind can reach the next. Reactions to a question
 * are registered with the prompter before the step that raises it. The prompter's list of what was
 * shown then tells whether a question came up at all.
 */
#include "LoggedInRun.h"
#include "MixtureDriver.h"
#include "ScriptedPrompter.h"
#include "TestBackends.h"
#include "TestMain.h"

#include "calc/ui/MixturePanel.h"
#include "ratio/ui/RatioWorkspace.h"
#include "ratio/ui/RatioWorkspaces.h"
#include "screens/RunState.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTime>

using namespace pu::core;
using namespace pu::ratio;
using namespace pu::ratio::ui;

namespace {

struct Run : LoggedInRun
{
    using LoggedInRun::LoggedInRun;
    // Returns null when the workspace cannot be made or its window is not exposed in time, so
    // callers verify the pointer first. The caller owns the dialog, which works on the run's state
    // and so has to be destroyed before the run.
    std::unique_ptr<QDialog> open()
    {
        auto screen = RatioWorkspaces::make(
            *state, [](const HandOver&, pu::server::Converter&, QWidget*) { return Outcome(); }, nullptr);
        if (!screen)
            return nullptr;
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get()))
            return nullptr;
        QApplication::setActiveWindow(screen.get());
        return screen;
    }
};

// Page numbers count from 1 and tab indexes from 0, so page 1 is index 0. The tab is also brought
// to the front, which leaves its widgets visible for the clicks that follow.
QWidget& page(QDialog& screen, int number)
{
    auto* tabs = screen.findChild<QTabWidget*>(QStringLiteral("p"));
    tabs->setCurrentIndex(number - 1);
    return *tabs->widget(number - 1);
}

// Counts the rows held by the calculation itself, not the lines a grid displays. The dialog has to
// be a RatioWorkspace, since the cast gives null for any other type.
size_t resinRows(QDialog& screen)
{
    return qobject_cast<RatioWorkspace*>(&screen)->page(Product::Resin).calculation().rows().size();
}

void click(QDialog& screen, const char* button)
{
    QTest::mouseClick(screen.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

} // namespace

// Exit and Clear throw the workspace's work away without a word; the next opening offers the
// last unsaved state back, declined unless asked for.
class TestUnsavedWorkspace : public QObject
{
    Q_OBJECT

private slots:
    void offeredBack_data();
    void offeredBack();
    void savedWorkIsNotOffered();
};

void TestUnsavedWorkspace::offeredBack_data()
{
    QTest::addColumn<bool>("clearFirst"); // Clear the page before Exit
    QTest::addColumn<bool>("restore");    // OK; otherwise Enter, the default
    QTest::newRow("left by Exit, declined by Enter") << false << false;
    QTest::newRow("left by Exit, restored") << false << true;
    QTest::newRow("cleared, then Exit, restored") << true << true;
}

void TestUnsavedWorkspace::offeredBack()
{
    QFETCH(bool, clearFirst);
    QFETCH(bool, restore);
    Run run(TestBackend::Kind::Embedded);
    QVERIFY2(run.backend, qPrintable(run.error));
    {
        auto screen = run.open();
        QVERIFY(screen);
        MixtureDriver(page(*screen, 1), run.prompter).add(QStringLiteral("Polyol A"), QStringLiteral("100"));
        screen->findChild<QLineEdit*>(QStringLiteral("savename"))->setText(QStringLiteral("Work"));
        QCOMPARE(resinRows(*screen), size_t(1));
        // Clearing leaves 0 rows at Exit, yet the last data row expects 1 row after restoring: the
        // state offered back is the one from before the clearing.
        if (clearFirst) {
            MixtureDriver(page(*screen, 1), run.prompter).click("clear");
            QCOMPARE(resinRows(*screen), size_t(0));
        }
        click(*screen, "exit");
        QVERIFY(!screen->isVisible());
    }

    QString asked;
    // Registered before open(), because the question comes up by itself with the new dialog. The
    // lambda writes to asked by reference, so asked is declared outside and outlives the wait
    // below.
    run.prompter.onNextDialog([&](QDialog& question) {
        asked = question.findChild<QLabel*>(QStringLiteral("L1"))->text();
        if (restore)
            QTest::mouseClick(question.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        else
            QTest::keyClick(&question, Qt::Key_Return);
    });
    auto again = run.open();
    QVERIFY(again);
    // The question may appear only once events are processed, so the test waits for its text
    // instead of reading it right after open().
    QTRY_VERIFY(!asked.isEmpty());
    QVERIFY2(asked.startsWith(QStringLiteral("Restore the unsaved ratio workspace of ")) && asked.endsWith(u'?'),
             qPrintable(asked));
    // Restoring brings back the row and the name together; declining leaves 0 rows and an empty
    // name.
    QCOMPARE(resinRows(*again), size_t(restore ? 1 : 0));
    QCOMPARE(again->findChild<QLineEdit*>(QStringLiteral("savename"))->text(),
             restore ? QStringLiteral("Work") : QString());
    click(*again, "exit");
    again.reset();

    // Offered once: declined or taken, it is not asked again.
    if (!restore) {
        // An unchanged count proves that no question came. The pause of 50 ms matters: without it
        // the comparison could pass before a late question had its chance to appear.
        const size_t shown = run.prompter.shown().size();
        auto third = run.open();
        QVERIFY(third);
        QTest::qWait(50);
        QCOMPARE(run.prompter.shown().size(), shown);
    }
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

void TestUnsavedWorkspace::savedWorkIsNotOffered()
{
    Run run(TestBackend::Kind::Embedded);
    QVERIFY2(run.backend, qPrintable(run.error));
    {
        auto screen = run.open();
        QVERIFY(screen);
        MixtureDriver(page(*screen, 1), run.prompter).add(QStringLiteral("Polyol A"), QStringLiteral("100"));
        screen->findChild<QLineEdit*>(QStringLiteral("savename"))->setText(QStringLiteral("Work"));
        // Armed ahead of the click on Command2, because the message has to be answered while that
        // click is still being handled.
        MixtureDriver(*screen, run.prompter).answerDialog(); // "Save Successfully !"
        click(*screen, "Command2");
        click(*screen, "exit");
    }
    // Taken after the save, so the save's own message is already counted and only something shown
    // by the second opening can change the number.
    const size_t shown = run.prompter.shown().size();
    auto again = run.open();
    QVERIFY(again);
    QTest::qWait(50);
    QCOMPARE(run.prompter.shown().size(), shown);
    // Saved work is not loaded unasked either: the new workspace starts with no resin rows.
    QCOMPARE(resinRows(*again), size_t(0));
    QVERIFY2(run.prompter.unexpected().isEmpty(), qPrintable(run.prompter.unexpected().join('\n')));
}

PU_TEST_GUI_MAIN(TestUnsavedWorkspace)
#include "tst_unsavedworkspace.moc"
