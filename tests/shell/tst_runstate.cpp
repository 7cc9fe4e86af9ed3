/*
 * Checks how RunState reacts to the server's replies, with a scripted prompter in place of the
 * user and a fake server in place of the connection. Calls go through a Converter made for a
 * screen; a failed call must set quitsw, show one message and hide the screen, while a TooWide
 * reply must do none of this. Answers are queued with answerNext() before the call that shows a
 * message.
 */
#include "FakeCalcServer.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "screens/RunState.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

using namespace pu::server;
using namespace pu::screens;

class TestRunState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lostConnectionStopsEverything();
    void tooWideIsNotALostConnection();
    void messagesFollowTheLanguage();
};

namespace {
// Answers TooWide for every OH call, as a backend does for an argument that does not fit.
class TooWideServer : public FakeCalcServer
{
public:
    ServerReply<OhFigures> puOh(int, const OhFigures&, Widths) override
    {
        return ServerReply<OhFigures>::tooWide(QStringLiteral("ohvalue"));
    }
};
} // namespace

void TestRunState::lostConnectionStopsEverything()
{
    ScriptedPrompter prompter;
    prompter.answerNext(Prompter::Answer::Ok);
    RunState state(prompter, QDir::temp());
    auto server = std::make_unique<FakeCalcServer>();
    // The state takes ownership of the server, so this plain pointer is kept to count the calls
    // later.
    FakeCalcServer* fake = server.get();
    // The first call is answered and the second fails; the two conversions after that must come
    // back empty without reaching the server.
    fake->failFromCall(2);
    state.connection = std::move(server);

    QWidget screen;
    screen.show();
    Converter converter = state.converterFor(screen);
    QVERIFY(converter.puOh(1, {100, 0, 0}, CalcServer::Widths::Calculation).has_value());
    QVERIFY(!converter.puOh(1, {50, 0, 0}, CalcServer::Widths::Calculation).has_value());
    QVERIFY(!converter.puOh(1, {25, 0, 0}, CalcServer::Widths::Calculation).has_value());
    QVERIFY(!converter.pper(1, 1, 1, 1).has_value());

    QCOMPARE(fake->calls().size(), 2); // nothing was sent after the failed call
    QVERIFY(state.quitsw);
    QCOMPARE(prompter.shown().size(), size_t(1)); // the message is shown once
    QCOMPARE(prompter.shown()[0].title, QStringLiteral("NOTE"));
    QCOMPARE(prompter.shown()[0].text,
             QStringLiteral("Your internet connection has been disrupted,please Log-in again."));
    // Waits while events run, so the screen may be hidden by a later event.
    QTRY_VERIFY(!screen.isVisible());
}

void TestRunState::tooWideIsNotALostConnection()
{
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    state.connection = std::make_unique<TooWideServer>();
    QWidget screen;
    Converter converter = state.converterFor(screen);
    const auto answer = converter.puOh(1, {1, 0, 0}, CalcServer::Widths::Calculation);
    // The outer optional tells whether the connection held, the status inside tells what the
    // server said; TooWide is thus an answer with a value.
    QVERIFY(answer.has_value());
    QCOMPARE(answer->status, ServerReply<OhFigures>::Status::TooWide);
    QVERIFY(!state.quitsw);
    QVERIFY(!converter.lost());
    QVERIFY(prompter.shown().empty());
}

void TestRunState::messagesFollowTheLanguage()
{
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    QCOMPARE(state.language(), 0);
    state.connection = std::make_unique<FakeCalcServer>();
    static_cast<FakeCalcServer*>(state.connection.get())->failFromCall(1);

    state.setLanguage(1);
    prompter.answerNext(Prompter::Answer::Ok);
    state.connectionLost(nullptr);
    QCOMPARE(prompter.shown().back().text, QString::fromUtf8("网路连线失败,请重新登入"));
    QCOMPARE(prompter.shown().back().title, QStringLiteral("NOTE"));

    // The second loss on the same state must show its message in the new language, so the text is
    // chosen when the message is shown.
    state.setLanguage(0);
    prompter.answerNext(Prompter::Answer::Ok);
    state.connectionLost(nullptr);
    QCOMPARE(prompter.shown().back().text,
             QStringLiteral("Your internet connection has been disrupted,please Log-in again."));
}

PU_TEST_GUI_MAIN(TestRunState)
#include "tst_runstate.moc"
