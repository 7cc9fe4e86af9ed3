#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "shell/RunState.h"
#include "store/ui/SavedCalculationManager.h"
#include "store/ui/SavedNames.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pu::shell;
using namespace pu::store;
using namespace pu::store::ui;

namespace {

// Save names in memory; a name and the names it merely begins are different.
class Names : public SavedNames
{
public:
    StoreResult<QStringList> names() override { return list; }
    StoreStatus remove(const QString& name) override
    {
        list.removeAll(name);
        ++removals;
        return std::nullopt;
    }
    QStringList list;
    int removals = 0;
};

QStringList listed(QDialog& d)
{
    auto* list = d.findChild<QTableWidget*>(QStringLiteral("sqlsavename"));
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r)
        out << list->item(r, 0)->text();
    return out;
}

QPushButton* rowButton(QDialog& d, const char* name, int row)
{
    auto* list = d.findChild<QTableWidget*>(QStringLiteral("sqlsavename"));
    for (int c = 0; c < list->columnCount(); ++c) {
        if (auto* b = qobject_cast<QPushButton*>(list->cellWidget(row, c)); b && b->objectName() == QLatin1String(name))
            return b;
    }
    return nullptr;
}

void answer(ScriptedPrompter& prompter, const char* button)
{
    prompter.onNextDialog([button](QDialog& d) {
        QCOMPARE(d.objectName(), "messagebox_2line_ok");
        QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    });
}

} // namespace

class TestSavedCalculationManager : public QObject
{
    Q_OBJECT
private slots:
    void emptyTableOnlyExits();
    void deleteAsksAndStaysOpen();
    void loadHandsBackTheName();
};

void TestSavedCalculationManager::emptyTableOnlyExits()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    RunState state(prompter, QDir(dir.path()));
    Names names;
    prompter.onNextDialog([](QDialog& d) {
        QCOMPARE(d.objectName(), "formula3");
        QCOMPARE(d.windowTitle(), "Product management");
        QVERIFY(listed(d).isEmpty());
        QTest::keyClick(&d, Qt::Key_F8); // nothing to load
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("exit")), Qt::LeftButton);
    });
    QCOMPARE(SavedCalculationManager::choose(state, 3, names), std::nullopt);
    QVERIFY(prompter.unexpected().isEmpty());
}

void TestSavedCalculationManager::deleteAsksAndStaysOpen()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    RunState state(prompter, QDir(dir.path()));
    Names names;
    names.list = {"Resin A", "Resin A1"};
    prompter.onNextDialog([&](QDialog& d) {
        QCOMPARE(listed(d), (QStringList{"Resin A", "Resin A1"}));
        answer(prompter, "Command2"); // Cancel
        QTest::mouseClick(rowButton(d, "delete", 0), Qt::LeftButton);
        QCOMPARE(listed(d).size(), 2);
        answer(prompter, "Command1"); // OK
        QTest::mouseClick(rowButton(d, "delete", 0), Qt::LeftButton);
        QCOMPARE(listed(d), QStringList{"Resin A1"});
        answer(prompter, "Command1");
        QTest::mouseClick(rowButton(d, "delete", 0), Qt::LeftButton);
        QVERIFY(listed(d).isEmpty());
        QVERIFY(d.isVisible());
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("exit")), Qt::LeftButton);
    });
    QCOMPARE(SavedCalculationManager::choose(state, 1, names), std::nullopt);
    QCOMPARE(names.removals, 2);
    QVERIFY(prompter.unexpected().isEmpty());
    QCOMPARE(prompter.shown()[1].title, "Note");
}

void TestSavedCalculationManager::loadHandsBackTheName()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    RunState state(prompter, QDir(dir.path()));
    Names names;
    names.list = {"A", "B", "C"};
    prompter.onNextDialog([](QDialog& d) { QTest::mouseClick(rowButton(d, "load", 1), Qt::LeftButton); });
    QCOMPARE(SavedCalculationManager::choose(state, 1, names), QString("B"));
    prompter.onNextDialog([](QDialog& d) {
        d.findChild<QTableWidget*>(QStringLiteral("sqlsavename"))->setCurrentCell(2, 0);
        QTest::keyClick(&d, Qt::Key_F8);
    });
    QCOMPARE(SavedCalculationManager::choose(state, 1, names), QString("C"));
}

PU_TEST_GUI_MAIN(TestSavedCalculationManager)
#include "tst_savedcalculationmanager.moc"
