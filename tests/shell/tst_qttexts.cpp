/*
 * Opens the program's dialogs with the language set to 1 and collects the texts in them that still
 * hold a Latin word, which must be none. Each test makes a prompter and a RunState on it, sets the
 * language, and only then opens the dialog, so the texts are read as a user would meet them. The
 * message box test also switches back to language 0 and expects the English button again.
 */
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "reports/ui/PdfSavePrompts.h"
#include "reports/ui/ReportPreview.h"
#include "screens/RunState.h"
#include "screens/WidgetPrompter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>

using namespace pu::reports::ui;
using namespace pu::screens;

// Qt's own texts (standard buttons, the file and print preview dialogs) follow the program's
// language, while the program's English titles stay English.
class TestQtTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionButtonsFollowTheLanguage();
    void pdfFileDialogIsChinese();
    void previewToolsAreChinese();
};

namespace {

// A text with its mnemonic taken out ("是(&Y)" -> "是", "&Yes" -> "Yes").
QString withoutMnemonic(QString text)
{
    // The bracketed form goes first and as a whole: taking out the bare & first would turn "是(&Y)"
    // into "是(Y)", which this pattern no longer matches.
    static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)"));
    text.remove(bracketed);
    text.remove(u'&');
    return text;
}

bool hasLatinWord(const QString& text)
{
    // Two Latin letters in a row make a word, so a single letter such as "A" does not count as
    // English.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word.match(withoutMnemonic(text)).hasMatch();
}

// Every text of `window` that a user reads and that is in English: the buttons' and labels'
// shown texts and their tool tips.
QStringList englishTexts(const QWidget& window)
{
    QStringList found;
    const auto check = [&found](const QString& text) {
        if (hasLatinWord(text))
            found << text;
    };
    for (const auto* button : window.findChildren<QAbstractButton*>()) {
        // isVisibleTo() leaves out widgets that are hidden inside the window, whose texts nobody
        // reads.
        if (button->isVisibleTo(&window)) {
            check(button->text());
            check(button->toolTip());
        }
    }
    for (const auto* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window))
            check(label->text());
    return found;
}

} // namespace

void TestQtTexts::questionButtonsFollowTheLanguage()
{
    // The real message box of the program, as the delete question shows it.
    WidgetPrompter prompter;
    RunState state(prompter, QDir::temp());
    QStringList buttons;
    QStringList english;
    QString title;
    const auto ask = [&] {
        buttons.clear();
        // The message call blocks in its own event loop, so the check is queued first and runs
        // once the box is up. Clicking No there ends the loop and lets ask() return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            for (const auto* button : box->buttons())
                buttons << button->text();
            english = englishTexts(*box);
            box->button(QMessageBox::No)->click();
        });
        return prompter.message(QStringLiteral("NOTE"), QStringLiteral("?"), Prompter::Buttons::YesNo);
    };

    state.setLanguage(1);
    QCOMPARE(ask(), Prompter::Answer::No);
    QCOMPARE(buttons.size(), 2);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'|')));
    QVERIFY2(buttons.contains(QString::fromUtf8("是(&Y)")), qPrintable(buttons.join(u'|')));
    QCOMPARE(title, QStringLiteral("NOTE"));

    state.setLanguage(0);
    QCOMPARE(ask(), Prompter::Answer::No);
    QVERIFY2(buttons.contains(QStringLiteral("&Yes")), qPrintable(buttons.join(u'|')));
}

void TestQtTexts::pdfFileDialogIsChinese()
{
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    state.setLanguage(1);
    QStringList english;
    int shownButtons = 0;
    // The callback is set before the asker runs and inspects the dialog while it is open. Its
    // reject() is the cancel that makes the returned path empty.
    prompter.onNextDialog([&](QDialog& dialog) {
        english = englishTexts(dialog);
        for (const auto* button : dialog.findChildren<QAbstractButton*>())
            shownButtons += button->isVisibleTo(&dialog) && !button->text().isEmpty() ? 1 : 0;
        dialog.reject();
    });
    const QString folder = QDir::tempPath();
    QVERIFY(PdfSavePrompts::pathAsker(prompter, folder, QStringLiteral("report.pdf"))().isEmpty());
    QVERIFY(prompter.unexpected().isEmpty());
    // Without this count, a dialog with no reachable buttons would pass the language check with
    // nothing looked at.
    QVERIFY(shownButtons >= 2); // save and cancel at least
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'|')));
}

void TestQtTexts::previewToolsAreChinese()
{
    WidgetPrompter prompter;
    RunState state(prompter, QDir::temp());
    state.setLanguage(1);
    auto document = std::make_unique<QTextDocument>();
    document->setPlainText(QStringLiteral("report"));
    ReportPreview preview(std::move(document), {}, {}, nullptr);
    QStringList english;
    int tools = 0;
    for (const QAction* action : preview.dialog().findChildren<QAction*>()) {
        // The savePdf action is exempt from the language check, and a separator shows no text.
        if (action->objectName() == QStringLiteral("savePdf") || action->isSeparator())
            continue;
        ++tools;
        for (const QString& text : {action->text(), action->toolTip()})
            if (hasLatinWord(text))
                english << text;
    }
    // Guards against an empty search: with no actions found, the list of English texts would be
    // empty too.
    QVERIFY(tools > 10); // page, zoom, orientation, print
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'|')));
}

PU_TEST_GUI_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
