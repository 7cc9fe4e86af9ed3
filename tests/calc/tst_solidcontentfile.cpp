/*
 * Saves and loads resin calculations through the solid content screen, then checks the table file
 * t01.dbf independently of it: with a Python reader, a newly opened table or a byte comparison.
 * The first two tests use a fake calculation server in a temporary folder and press exit before
 * they inspect the file. The third uses the embedded backend, because its last step has to be
 * calculated by a real server, and inspects the file with the screen still open. In each, the
 * connection is set in the RunState before the screen is made.
 */
#include "FakeCalcServer.h"
#include "ListDriver.h"
#include "ScriptedPrompter.h"
#include "TestBackends.h"
#include "TestMain.h"

#include "calc/ui/SolidContentScreens.h"
#include "screens/RunState.h"
#include "store/SolidContentTable.h"

#include <QComboBox>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace pu::core;
using namespace pu::calc::ui;
using namespace pu::screens;
using namespace pu::store;

// The screen over its real table file: what it saves is read back from outside.
class TestSolidContentFile : public QObject
{
    Q_OBJECT
private slots:
    void savedRowsReadFromOutside();
    void saveNamesAgainstTheField_data();
    void saveNamesAgainstTheField();
    void corruptCalculationIsRefusedAtLoad();
};

namespace {
// Gives one line per record, read by a library that shares no code with the store. The error
// output is appended, so a Python failure shows up in the failed comparison. Records flagged as
// deleted are not listed by dbfread.
QString readTable(const QString& path)
{
    QProcess python;
    // After -c the path arrives as sys.argv[1], which spares quoting it inside the script.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, dbfread\n"
                                 "for r in dbfread.DBF(sys.argv[1]):\n"
                                 "    print('|'.join(str(r[k]).rstrip() for k in "
                                 "('SAVENAME','MODE','SC','OHVALUE','OH','OHEW','INFSW','INITSW')))"),
                  path});
    python.waitForFinished();
    return QString::fromUtf8(python.readAllStandardOutput()) + QString::fromUtf8(python.readAllStandardError());
}
} // namespace

void TestSolidContentFile::savedRowsReadFromOutside()
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    RunState state(prompter, QDir(dir.path()));
    state.connection = std::make_unique<FakeCalcServer>();
    const auto ok = [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton); };

    std::unique_ptr<QDialog> screen = SolidContentScreens::resin(state, nullptr);
    QVERIFY(screen);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    QApplication::setActiveWindow(screen.get());
    // Queued before the click on add, which opens the dialog that asks for the percentage.
    prompter.onNextDialog([](QDialog& d) {
        QTest::keyClicks(d.findChild<QLineEdit*>("per"), "50");
        QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    QTest::mouseClick(screen->findChild<QPushButton*>("add"), Qt::LeftButton);
    QApplication::setActiveWindow(screen.get());
    auto* box = screen->findChild<QLineEdit*>("ohvalue");
    QTest::mouseClick(box, Qt::LeftButton);
    // If the click did not bring the focus, it is set with the mouse reason, so the box sees the
    // same kind of focus event as from a click.
    if (!box->hasFocus())
        box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, "100");
    QTest::keyClick(box, Qt::Key_Return);
    // The first click after Enter stays in the box: a key typed since lets the next one go.
    QTest::keyClick(box, Qt::Key_Home);
    auto* proname = screen->findChild<QLineEdit*>("proname");
    // "Resin A" is the beginning of "Resin A1", so the replacement below also shows that names are
    // matched whole: a match by prefix would take the rows of "Resin A1" as well.
    for (const char* name : {"Resin A1", "Resin A"}) {
        proname->setText(QString::fromLatin1(name));
        prompter.onNextDialog(ok);
        QTest::mouseClick(screen->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    }
    // Replaced with confirmation: the old rows stay flagged in the file until Exit.
    prompter.onNextDialog(ok);
    prompter.onNextDialog(ok);
    // proname still holds "Resin A" from the last turn of the loop, so this save meets an existing
    // name and raises two dialogs.
    QTest::mouseClick(screen->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join('\n')));

    const QString path = dir.filePath("t01.dbf");
    // The 100 was entered at 50 %, so the 100 % row holds 200, with 200 / 33 = 6.0606 and 56100 /
    // 200 = 280.5. Each name must appear with exactly two rows, the replaced one included.
    const QString expected = "Resin A1|1|100.0|200.0|6.0606|280.5|False|False\n"
                             "Resin A1|1|50.0|100.0|3.0303|561.0|False|False\n"
                             "Resin A|1|100.0|200.0|6.0606|280.5|False|False\n"
                             "Resin A|1|50.0|100.0|3.0303|561.0|False|False\n";
    // Still counts the two flagged rows of "Resin A". The size has to be compared as well, because
    // the Python reader would pass over flagged rows and could not tell whether they were removed.
    const qint64 before = QFileInfo(path).size();
    QTest::mouseClick(screen->findChild<QPushButton*>("exit"), Qt::LeftButton);
    QVERIFY(!screen->isVisible());
    QVERIFY(QFileInfo(path).size() < before); // compacted
    QCOMPARE(readTable(path), expected);
}

void TestSolidContentFile::saveNamesAgainstTheField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");

    QTest::newRow("thirty Chinese characters fill 60 of 80 bytes") << QString(30, QChar(0x6811)) << true;
    // A QString holds this character as a surrogate pair, so the name is 8 units long: 6 for
    // "Resin " and 2 for the character.
    QTest::newRow("a character code page 936 lacks") << QString::fromUtf8("Resin \U0001F600") << false;
}

// Saves without entering any figure, so the name alone decides between success and refusal.
void TestSolidContentFile::saveNamesAgainstTheField()
{
    QFETCH(QString, name);
    QFETCH(bool, saved);

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    RunState state(prompter, QDir(dir.path()));
    state.connection = std::make_unique<FakeCalcServer>();
    std::unique_ptr<QDialog> screen = SolidContentScreens::resin(state, nullptr);
    QVERIFY(screen);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    auto* proname = screen->findChild<QLineEdit*>("proname");
    // Typed through the input method, as Chinese is.
    proname->setFocus();
    // QLineEdit inserts a commit string as user input, subject to its maximum length, so the check
    // of the text shows that nothing was cut off.
    QInputMethodEvent typed;
    typed.setCommitString(name);
    QApplication::sendEvent(proname, &typed);
    QCOMPARE(proname->text(), name); // the box takes the whole name
    // A successful save shows a dialog whose button is clicked, a refusal a message answered with
    // Ok. The answer prepared for the expected outcome must be used up, which allUsed() checks
    // below.
    if (saved)
        prompter.onNextDialog(
            [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton); });
    else
        prompter.answerNext(Prompter::Answer::Ok);
    QTest::mouseClick(screen->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QVERIFY(prompter.allUsed());
    QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join('\n')));
    if (saved) {
        QCOMPARE(prompter.shown().back().title, "ok");
    } else {
        QCOMPARE(prompter.shown().back().title, "NOTE");
        QVERIFY2(prompter.shown().back().text.contains(name), qPrintable(prompter.shown().back().text));
    }
    QTest::mouseClick(screen->findChild<QPushButton*>("exit"), Qt::LeftButton);
    screen.reset();

    // Read through a new table object after the screen is destroyed. A refused name must leave no
    // row behind, so the list of names is then empty.
    auto table = SolidContentTable::open(QDir(dir.path()), Product::Resin, DbfTable::Access::Shared);
    QVERIFY(table);
    QCOMPARE(table.value()->names().value(), saved ? QStringList{name} : QStringList{});
}

// A saved calculation whose rows hold mode 7 (tests/data/store/t01_mode7.dbf: "Resin A" as the
// calculator saves it, "Resin B" with mode 7 in both rows). Loading it is refused with a message
// that names it, the screen keeps what it showed, and the next calculation goes to the embedded
// server in a mode it knows, so the run goes on.
void TestSolidContentFile::corruptCalculationIsRefusedAtLoad()
{
    std::unique_ptr<TestBackend> backend = TestBackend::embedded();
    QVERIFY(backend->createAccount(QStringLiteral("ALICE"), QStringLiteral("secret")));
    const QDir folder = backend->workFolder();
    const QString path = folder.filePath("t01.dbf");
    QVERIFY(QFile::copy(QStringLiteral(PU_TEST_DATA "/store/t01_mode7.dbf"), path));
    // QFile::copy also copies the permissions, so a read-only source would otherwise give a table
    // that cannot be opened for writing.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QFile fixture(path);
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    // Kept for the comparison at the end: neither the loads nor the calculation may change the
    // table.
    const QByteArray before = fixture.readAll();
    fixture.close();

    ScriptedPrompter prompter;
    RunState state(prompter, folder);
    QString error;
    state.connection = backend->connect(QStringLiteral("ALICE"), QStringLiteral("secret"), &error);
    QVERIFY2(state.connection, qPrintable(error));
    std::unique_ptr<QDialog> screen = SolidContentScreens::resin(state, nullptr);
    QVERIFY(screen);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    // Loads the entry at the given place in the list of saved names, 0 for "Resin A" and 1 for
    // "Resin B". The handler takes its own copy of index.
    const auto loadThe = [&](int index) {
        prompter.onNextDialog(
            [index](QDialog& d) { ListDriver::clickButton(d, ListDriver::SavedListModel::Button::Load, index); });
        QTest::mouseClick(screen->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    };
    auto* proname = screen->findChild<QLineEdit*>("proname");
    auto* sc = screen->findChild<QComboBox*>("sc");
    auto* ohvalue = screen->findChild<QLineEdit*>("ohvalue");
    loadThe(0);
    QCOMPARE(proname->text(), "Resin A");
    const QString shownValue = ohvalue->text();

    // Answers the refusal message, which appears only after Load is clicked in the list dialog,
    // although its answer is queued first.
    prompter.answerNext(Prompter::Answer::Ok);
    loadThe(1);
    QVERIFY2(prompter.allUsed() && prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join('\n')));
    QCOMPARE(prompter.shown().back().title, "NOTE");
    const QString message = prompter.shown().back().text;
    // "Resin A" fills rows 1 and 2 of the table, so the first row with mode 7 is row 3.
    QVERIFY2(message.contains(QStringLiteral("Row 3 of the table %1").arg(path)) && message.contains("\"Resin B\"")
                 && message.contains("MODE"),
             qPrintable(message));
    // Name, list and figure are still those of "Resin A": the refused load must not leave the
    // screen half changed.
    QCOMPARE(proname->text(), "Resin A");
    QCOMPARE(sc->count(), 2);
    QCOMPARE(ohvalue->text(), shownValue);

    // Adding a solid content recalculates from the 100 % row in its mode, on the server.
    QApplication::setActiveWindow(screen.get());
    prompter.onNextDialog([](QDialog& d) {
        QTest::keyClicks(d.findChild<QLineEdit*>("per"), "25");
        QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    QTest::mouseClick(screen->findChild<QPushButton*>("add"), Qt::LeftButton);
    QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join('\n')));
    // A lost server sets quitsw and closes the screen. Here the run goes on, and the list grows
    // from 2 to 3 contents.
    QVERIFY(!state.quitsw);
    QCOMPARE(sc->count(), 3);
    QCOMPARE(screen->isVisible(), true);

    // Nothing was saved, so the table must still equal the copied file byte for byte, the refused
    // rows included.
    fixture.open(QIODevice::ReadOnly);
    QCOMPARE(fixture.readAll(), before);
}

PU_TEST_GUI_MAIN(TestSolidContentFile)
#include "tst_solidcontentfile.moc"
