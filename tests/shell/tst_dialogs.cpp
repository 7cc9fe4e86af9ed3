/*
 * Drives the percentage, description and message dialogs through their static entry points with
 * simulated keys and clicks. Those calls return only when the dialog has ended, so the script for
 * the dialog and the answer to an expected message are queued on a ScriptedPrompter beforehand.
 * The script then runs inside the call, on the open dialog. Afterwards the tests compare the
 * returned value with the prompter's record of what was shown, where the dialog stands first and a
 * refusal message follows it.
 */
#include "ButtonKeys.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "calc/ui/AddDesc.h"
#include "calc/ui/AddPer.h"
#include "screens/MessageDialog.h"
#include "screens/RunState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace pu::core;
using namespace pu::screens;
using namespace pu::calc::ui;

namespace {
// The parse result is dereferenced without a check, so pass only literals known to be valid
// figures.
Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

// Looks the button up by object name, not by its label, so it works in either language. A failed
// QVERIFY2 here leaves only this helper; the calling script goes on.
void click(QDialog& dialog, const char* button)
{
    auto* b = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Keys go in at the cursor and nothing is cleared first. A box that already holds text needs
// clear() before this call, as addDesc does with Quantity.
void type(QDialog& dialog, const char* field, const QString& text)
{
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field));
    QVERIFY2(edit, field);
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

// Types the entries, presses Enter, and leaves with Exit if the dialog is still open.
std::function<void(QDialog&)> enterThenExit(std::vector<std::pair<const char*, QString>> entries)
{
    // The entries are captured by value because the script runs later, inside the ask call, when
    // this function has long returned. The field names are bare pointers, so they must be string
    // literals or otherwise live that long.
    return [entries](QDialog& dialog) {
        for (const auto& [field, text] : entries)
            type(dialog, field, text);
        // An accepted entry closes the dialog at once. If it is still visible the entry was
        // refused, and without the Exit click the ask call would never return.
        click(dialog, "Command1");
        if (dialog.isVisible())
            click(dialog, "Command3");
    };
}
} // namespace

// Qt Test runs a slot once for each row its _data partner adds, and a fresh prompter and state are
// built for each of those runs.
class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addPer_data();
    void addPer();
    void addDesc_data();
    void addDesc();
    void addDescExitGivesNothing();
    void addDescInChinese();
    void messageDialogs_data();
    void messageDialogs();
};

void TestDialogs::addPer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    QTest::addColumn<QString>("result");  // "exit": nullopt

    const QString range = QStringLiteral("Input mistake ! Only valid from 0%-100%");
    const QString twice = QStringLiteral("The value already exists");
    // Both ends of the range belong to it: 0 and 100 pass, while 100.01 and -0.01, the nearest
    // values with two decimals, are refused.
    QTest::newRow("0 is accepted") << "0"
                                   << ""
                                   << "0";
    QTest::newRow("100 is accepted") << "100"
                                     << ""
                                     << "100";
    QTest::newRow("75.25 is accepted") << "75.25"
                                       << ""
                                       << "75.25";
    QTest::newRow("100.01 is out of range") << "100.01" << range << "exit";
    QTest::newRow("a negative value is out of range") << "-0.01" << range << "exit";
    QTest::newRow("a lone sign is no number") << "-"
                                              << "Input mistake ! \"-\" is not a number."
                                              << "exit";
    QTest::newRow("a decimal comma is refused, never read as 15")
        << "1,5"
        << "Input mistake ! \"1,5\": no comma here; decimals follow a point, as in 12.5."
        << "exit";
    // Duplicates are found by value and not by spelling: the list passed to ask holds 50, and
    // 50.00 is the same figure.
    QTest::newRow("50.00 duplicates 50") << "50.00" << twice << "exit";
    QTest::newRow("50.5 does not duplicate 50") << "50.5"
                                                << ""
                                                << "50.5";
    QTest::newRow("a third decimal is refused, never cut off") << "12.345"
                                                               << "Input mistake ! \"12.345\": at most 2 decimals."
                                                               << "exit";
    // Read as a number with an exponent, 1e2 would be 100 and within range; with the letter
    // dropped it would be 12. Neither reading is allowed.
    QTest::newRow("a letter is refused, never dropped") << "1e2"
                                                        << "Input mistake ! \"1e2\" is not a number."
                                                        << "exit";
}

void TestDialogs::addPer()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, result);

    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    // The script and the answer must both be queued before ask is called, since ask does not
    // return until they have been used.
    prompter.onNextDialog(enterThenExit({{"per", typed}}));
    if (!refusal.isEmpty())
        prompter.answerNext(Prompter::Answer::Ok);

    // The figures already present are 50 and 25, which is what the duplicate rows are measured
    // against.
    const std::optional<Figure> per = AddPer::ask(state, {fig("50"), fig("25")});

    QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join(u'\n')));
    // Fails if a queued answer was left over, which would mean that the expected refusal message
    // never came up.
    QVERIFY(prompter.allUsed());
    QCOMPARE(prompter.shown().front().kind, QStringLiteral("add_per"));
    QCOMPARE(prompter.shown().front().title, QStringLiteral("Input %"));
    // An accepted entry leaves one record, the dialog itself. A refused one leaves two, the dialog
    // at index 0 and the message at index 1.
    if (refusal.isEmpty()) {
        QCOMPARE(prompter.shown().size(), size_t(1));
    } else {
        QCOMPARE(prompter.shown().size(), size_t(2));
        QCOMPARE(prompter.shown()[1].text, refusal);
        // The duplicate message is titled NOTE in capitals, while the range and number messages
        // are titled Note. The comparison is exact, so a change of case fails here.
        QCOMPARE(prompter.shown()[1].title,
                 refusal == QStringLiteral("The value already exists") ? QStringLiteral("NOTE")
                                                                       : QStringLiteral("Note"));
        // The refused text stays in the box, selected so that typing replaces it.
    }
    // Leaving by Exit must give nullopt, not the refused figure. Otherwise two optionals are
    // compared, so a missing result fails as well as a wrong one.
    if (result == QStringLiteral("exit"))
        QVERIFY(!per.has_value());
    else
        QCOMPARE(per, Figure::parse(result));
}

void TestDialogs::addDesc_data()
{
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("refusal"); // empty: accepted

    const QString zero = QStringLiteral("Input mistake ! Must be greater than 0");
    const QString twice = QStringLiteral("The description already exists");
    // Unlike a percentage, a quantity may not be 0. The smallest accepted row is 0.0001, which
    // also shows that more than two decimals are allowed here.
    QTest::newRow("a quantity of 0 is refused") << "Resin B"
                                                << "0" << zero;
    QTest::newRow("a negative quantity is refused") << "Resin B"
                                                    << "-1" << zero;
    QTest::newRow("0.0001 is accepted") << "Resin B"
                                        << "0.0001"
                                        << "";
    // The comma is accepted because three digits follow it. In 1,5 only one digit does, so that
    // text is refused and not taken as 15 or 1.5.
    QTest::newRow("grouped thousands are read") << "Resin B"
                                                << "12,345.5"
                                                << "";
    QTest::newRow("a decimal comma is refused, never read as 15")
        << "Resin B"
        << "1,5"
        << "Input mistake ! \"1,5\": a comma only separates thousands, as in 1,234.5; decimals follow a point.";
    // The stored name is padded to 40 characters and the typed one is not, so a match requires
    // that trailing blanks do not count.
    QTest::newRow("an existing description is refused") << "Resin A"
                                                        << "10" << twice;
    // Resin is only the beginning of the stored Resin A. A comparison that stops at the end of the
    // shorter text would wrongly call it a duplicate.
    QTest::newRow("an existing one shortened by a letter is new") << "Resin"
                                                                  << "10"
                                                                  << "";
    QTest::newRow("letter case makes it new") << "RESIN A"
                                              << "10"
                                              << "";
    // A blank name is a valid entry and comes back as 40 blanks, so callers cannot take a blank
    // description as a sign of Exit.
    QTest::newRow("a blank description is accepted") << ""
                                                     << "10"
                                                     << "";
}

void TestDialogs::addDesc()
{
    QFETCH(QString, desc);
    QFETCH(QString, quantity);
    QFETCH(QString, refusal);

    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    prompter.onNextDialog([desc, quantity](QDialog& dialog) {
        type(dialog, "desc", desc);
        auto* q = dialog.findChild<QLineEdit*>(QStringLiteral("Quantity"));
        // type() adds to what is there, so a starting value in the box would otherwise run
        // together with the typed quantity.
        q->clear();
        type(dialog, "Quantity", quantity);
        click(dialog, "Command1");
        // Only a refused entry leaves the dialog open here; Exit then ends it with no result.
        if (dialog.isVisible())
            click(dialog, "Command3");
    });
    if (!refusal.isEmpty())
        prompter.answerNext(Prompter::Answer::Ok);

    // Stored descriptions are C(40), padded with blanks.
    const QStringList existing{QStringLiteral("Resin A").leftJustified(40), QStringLiteral("Solvent X")};
    const std::optional<AddDesc::Entered> result = AddDesc::ask(state, existing);

    QVERIFY2(prompter.unexpected().isEmpty(), qPrintable(prompter.unexpected().join(u'\n')));
    QVERIFY(prompter.allUsed());
    QCOMPARE(prompter.shown().front().title, QStringLiteral("Input Description"));
    if (refusal.isEmpty()) {
        QVERIFY(result.has_value());
        // The description comes back padded to the stored width: Resin gives 5 letters and 35
        // blanks. Code that compares it with unpadded text has to allow for that.
        QCOMPARE(result->desc, desc.leftJustified(40));
        // The expected figure comes from the same parser, so this shows that the dialog passes the
        // number on unchanged, not that the parser itself is right.
        QCOMPARE(result->quantity, *Figure::parse(quantity));
    } else {
        // The last record is the refusal message; the first is the dialog, whose title was checked
        // above.
        QCOMPARE(prompter.shown().back().text, refusal);
        QCOMPARE(prompter.shown().back().title, QStringLiteral("Note"));
        QVERIFY(!result.has_value());
    }
}

void TestDialogs::addDescExitGivesNothing()
{
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    prompter.onNextDialog([](QDialog& dialog) {
        // Both entries are valid, so the empty result at the end can only come from leaving
        // without pressing Enter.
        type(dialog, "desc", QStringLiteral("Resin C"));
        type(dialog, "Quantity", QStringLiteral("20"));
        // A plain QDialog rejects itself on Escape, which would lose the typed entries by
        // accident. The key is sent to the box that was just filled, where a user would press it.
        QTest::keyClick(dialog.findChild<QLineEdit*>(QStringLiteral("Quantity")), Qt::Key_Escape);
        QVERIFY(dialog.isVisible()); // only the dialog's own buttons close it
        click(dialog, "Command3");
    });
    QVERIFY(!AddDesc::ask(state, {}).has_value());
}

void TestDialogs::addDescInChinese()
{
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    // The language must be set before ask builds the dialog, because the script checks the labels
    // as soon as it runs.
    state.setLanguage(1);
    prompter.onNextDialog([](QDialog& dialog) {
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QString::fromUtf8("原料品名"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString::fromUtf8("数量"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QString::fromUtf8("输入"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("Command3"))->text(), QString::fromUtf8("离开"));
        // The shortcut is rendered as native text on both sides, so the comparison holds on
        // platforms that write Ctrl+Q differently.
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("Command3"))->toolTip(),
                 QString::fromUtf8("快捷键：")
                     + QKeySequence(QStringLiteral("Ctrl+Q")).toString(QKeySequence::NativeText));
        // The quantity is left as it stands, yet the message checked below is the one about the
        // duplicate description.
        type(dialog, "desc", QStringLiteral("Resin A"));
        click(dialog, "Command1");
        click(dialog, "Command3");
    });
    prompter.answerNext(Prompter::Answer::Ok);
    // The existing name is unpadded here and padded in addDesc; both forms must count as the same
    // description.
    AddDesc::ask(state, {QStringLiteral("Resin A")});
    state.setLanguage(0);

    QCOMPARE(prompter.shown().front().title, QString::fromUtf8("请输入原料品名"));
    // The Chinese message names the duplicate, and without padding: a single blank separates Resin
    // A from the words after it.
    QCOMPARE(prompter.shown().back().text, QString::fromUtf8("原料品名:Resin A 已经存在"));
    QCOMPARE(prompter.shown().back().title, QStringLiteral("Note"));
}

void TestDialogs::messageDialogs_data()
{
    // The enum travels as an int, which Qt's meta-type system already knows, and is cast back
    // before the switch.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("result");

    using K = MessageDialog::Kind;
    QTest::newRow("2 lines, OK") << int(K::TwoLineOk) << "Command1" << true;
    QTest::newRow("2 lines, Cancel") << int(K::TwoLineOk) << "Command2" << false;
    QTest::newRow("1 line, OK") << int(K::OneLineOk) << "Command1" << true;
    QTest::newRow("1 line, Cancel") << int(K::OneLineOk) << "Command2" << false;
    // Command1 means OK in the other two kinds but Exit in this one. showExit gives back no
    // answer, so the expected value is false although the first button is clicked.
    QTest::newRow("1 line, Exit") << int(K::OneLineExit) << "Command1" << false;
    // Keys in place of clicks.
    QTest::newRow("2 lines, Ctrl+Return") << int(K::TwoLineOk) << "Ctrl+Return" << true;
    QTest::newRow("2 lines, Ctrl+Q") << int(K::TwoLineOk) << "Ctrl+Q" << false;
    QTest::newRow("1 line, Ctrl+Return") << int(K::OneLineOk) << "Ctrl+Return" << true;
    QTest::newRow("1 line, Exit by Ctrl+Q") << int(K::OneLineExit) << "Ctrl+Q" << false;
}

void TestDialogs::messageDialogs()
{
    QFETCH(int, kind);
    QFETCH(QString, button);
    QFETCH(bool, result);

    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    prompter.onNextDialog([button](QDialog& dialog) {
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("L1"))->text(), QStringLiteral("Replace it?"));
        // The label is looked up with an if because a one-line dialog need not have it. Where it
        // exists, an empty text must hide it and not leave a gap.
        if (auto* l2 = dialog.findChild<QLabel*>(QStringLiteral("L2")))
            QVERIFY(!l2->isVisible()); // an empty line 2 shows nothing
        // Escape must do nothing, so the question cannot be dismissed without a choice. It has to
        // be tried before the button, which ends the dialog.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        const QStringList faults = buttonKeyFaults(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // The row's text is either the object name of a button to click or a key sequence such as
        // Ctrl+Q. The prefix Command tells them apart, so no key row may begin with it.
        if (button.startsWith("Command"))
            click(dialog, button.toLatin1().constData());
        else
            pressKeys(dialog, QKeySequence(button));
        // Checked inside the script, while the entry point has not yet returned: the button itself
        // has to close the window.
        QVERIFY(!dialog.isVisible());
    });

    // Starts as false because the showExit branch never assigns it, which is what the OneLineExit
    // rows expect.
    bool answer = false;
    const QString line = QStringLiteral("Replace it?");
    const QString title = QStringLiteral("ok");
    // There is no default branch, so compilers that warn about unhandled enum values can point
    // here when a kind is added.
    switch (MessageDialog::Kind(kind)) {
    case MessageDialog::Kind::TwoLineOk: answer = MessageDialog::confirm2(state, line, {}, title); break;
    case MessageDialog::Kind::OneLineOk: answer = MessageDialog::confirm(state, line, title); break;
    case MessageDialog::Kind::OneLineExit: MessageDialog::showExit(state, line, title); break;
    }
    QCOMPARE(answer, result);
    QCOMPARE(prompter.shown().front().title, title);
    QVERIFY(prompter.unexpected().isEmpty());
}

// QTest's slots are found through the meta-object, and Q_OBJECT in a .cpp needs its generated moc
// code included at the end, after the class.
PU_TEST_GUI_MAIN(TestDialogs)
#include "tst_dialogs.moc"
