/*
 * Takes an account and password, connects over one of two server lines and applies the account
 * rules before the main menu may open. login() drives it all: a failed connection leaves the
 * screen open for another try, while after a successful one the screen closes whatever follows.
 * The open connection lives in the shared RunState, so lose() and refuse() reset it there before
 * they close. All endings go through end(), which records the outcome for the caller.
 */
#include "LoginScreen.h"

#include "screens/ScreenButton.h"

#include "LoginPicture.h"
#include "LoginWait.h"
#include "SqlConnectErrorDialog.h"
#include "TypeAheadWait.h"
#include "screens/RunState.h"
#include "server/EmbeddedServer.h"
#include "server/LoginPassword.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pu::shell {

using server::CalcServer;
using server::ServerConnector;
using server::ServerLine;

namespace {
// Letters are upper-cased as they are typed; the cursor stays where it was.
void upperCaseAsTyped(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        // Upper-casing can lengthen a text: nine letters and "ß" become eleven characters, as "ß"
        // turns into "SS". The text is therefore cut to the box's maximum, here 10, and the cursor
        // kept within it.
        const QString upper = text.toUpper().left(edit->maxLength());
        if (upper == text)
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(std::min<int>(cursor, upper.size()));
    });
}
} // namespace

// A chosen value other than 2 counts as 1, so m_chosen - 1 is always a valid index into m_lines
// and m_options.
LoginScreen::LoginScreen(screens::RunState& state, std::array<ServerLine, 2> lines, int chosen, SaveDefault saveDefault,
                         Connect connector, QWidget* parent, std::chrono::milliseconds settle)
    : screens::ModalScreen(QStringLiteral("password"), Frame::Titled, parent),
      m_state(state),
      m_lines(std::move(lines)),
      m_chosen(chosen == 2 ? 2 : 1),
      m_saveDefault(std::move(saveDefault)),
      m_connect(std::move(connector)),
      m_settle(settle)
{
    // The login screen is shown before the account's language is known, so its texts have
    // no Chinese form.
    setWindowTitle(tr("Login"));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(LoginPicture::make(QSize(220, 250)));

    auto* account = new QLabel(tr("Account"), this);
    account->setObjectName(QStringLiteral("pass"));
    m_uid = new QLineEdit(this);
    m_uid->setObjectName(QStringLiteral("uid"));
    m_uid->setMaxLength(10);
    upperCaseAsTyped(m_uid);

    auto* password = new QLabel(tr("Password"), this);
    password->setObjectName(QStringLiteral("user"));
    m_pwd = new QLineEdit(this);
    m_pwd->setObjectName(QStringLiteral("pwd"));
    m_pwd->setEchoMode(QLineEdit::Password);
    m_pwd->setStyleSheet(QStringLiteral("lineedit-password-character: 35;")); // '#'
    upperCaseAsTyped(m_pwd);
    account->setBuddy(m_uid);
    password->setBuddy(m_pwd);

    // A plain frame: the style's group box loads its frame from an image, which costs the
    // start of the program a load of every image plugin.
    auto* server = new QFrame(this);
    server->setObjectName(QStringLiteral("server"));
    server->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* serverLayout = new QHBoxLayout(server);
    // An empty line cannot be chosen; the default falls to the other line when it leads somewhere.
    const int other = m_chosen == 1 ? 2 : 1;
    if (m_lines[m_chosen - 1].isEmpty() && !m_lines[other - 1].isEmpty())
        m_chosen = other;
    QStringList unset;
    for (int i = 0; i < 2; ++i) {
        m_options[i] = new QRadioButton(tr("Line%1").arg(i + 1), server);
        m_options[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        if (m_lines[i].isEmpty()) {
            m_options[i]->setEnabled(false);
            m_options[i]->setToolTip(notSetText(i + 1));
            unset << notSetText(i + 1);
        }
        serverLayout->addWidget(m_options[i]);
    }
    // Checked before the toggled signals are connected, so that the initial selection, even one
    // moved to the other line, isn't saved as the new default.
    m_options[m_chosen - 1]->setChecked(true);
    for (int i = 0; i < 2; ++i)
        connect(m_options[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Changing the line toggles both buttons, one off and one on; only the one switched on
            // counts.
            if (on)
                choose(i + 1);
        });
    auto* lineNote = new QLabel(unset.join(u'\n'), this);
    lineNote->setObjectName(QStringLiteral("lineNote"));
    lineNote->setWordWrap(true);
    lineNote->setVisible(!unset.isEmpty());
    QFont small = lineNote->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lineNote->setFont(small);
    auto* waitNote = new QLabel(this);
    waitNote->setObjectName(QStringLiteral("waitNote"));
    waitNote->setWordWrap(true);
    waitNote->setMaximumWidth(320);
    waitNote->hide();

    auto* loginButton = new screens::ScreenButton("Command2", this, screens::ScreenButton::Role::Confirm, tr("Login"));
    auto* exitButton = new screens::ScreenButton("Command1", this, screens::ScreenButton::Role::Exit, tr("Exit"));
    // When the wait is over, the callback runs login() from the start, with whatever the boxes and
    // the line choice then hold.
    m_wait = new LoginWait(
        loginButton, waitNote, [this] { login(); }, this);
    connect(loginButton, &QPushButton::clicked, this, &LoginScreen::login);
    // Enter moves from the account to the password, and logs in from the password.
    connect(m_uid, &QLineEdit::returnPressed, m_pwd, [this] { m_pwd->setFocus(); });
    connect(m_pwd, &QLineEdit::returnPressed, this, &LoginScreen::login);
    connect(exitButton, &QPushButton::clicked, this, [this] { end(Outcome::Exit); });

    auto* form = new QGridLayout;
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(12);
    form->addWidget(account, 0, 0);
    form->addWidget(m_uid, 0, 1);
    form->addWidget(password, 1, 0);
    form->addWidget(m_pwd, 1, 1);
    form->addWidget(server, 2, 0, 1, 2);
    form->addWidget(lineNote, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(loginButton);
    buttons->addWidget(exitButton);
    form->addLayout(buttons, 4, 0, 1, 2);
    form->addWidget(waitNote, 5, 0, 1, 2);
    m_uid->setMinimumWidth(180);
    lineNote->setMaximumWidth(320);

    auto* right = new QVBoxLayout;
    right->addStretch();
    right->addLayout(form);
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 24, 0);
    layout->setSpacing(24);
    layout->addWidget(picture);
    layout->addLayout(right);
    m_uid->setFocus();
}

QString LoginScreen::notSetText(int line)
{
    return tr("Line%1 is not set. An administrator sets it in the working folder with: "
              "pu-admin line %1 postgresql|sqlserver SERVER DATABASE")
        .arg(line);
}

void LoginScreen::setAccount(const QString& account)
{
    // setText doesn't emit textEdited, so the upper-casing done for typed text has to be repeated
    // here.
    m_uid->setText(account.toUpper().left(m_uid->maxLength()));
    m_pwd->setFocus();
}

// The choice holds for this login even if saving it fails; the user is then told that the next
// start won't know it. An empty m_saveDefault means nothing is saved.
void LoginScreen::choose(int line)
{
    m_chosen = line;
    if (!m_saveDefault)
        return;
    if (const std::optional<QString> error = m_saveDefault(line))
        m_state.prompter().message(QStringLiteral("note"),
                                   tr("The chosen line cannot be kept for the next start: %1").arg(*error));
}

void LoginScreen::login()
{
    // Ignores a repeated click or return key while a wait runs or once the outcome is settled;
    // otherwise a second connection attempt would begin.
    if (m_ending || m_wait->running())
        return;
    // A connection left from earlier is dropped before a new one is tried, so a failed attempt
    // leaves none behind.
    m_state.connection.reset();
    // Typing has upper-cased the box. setText doesn't trigger that handler, so the lower case
    // stays and is what gets sent.
    m_pwd->setText(m_pwd->text().toLower());
    const ServerLine& line = m_lines[m_chosen - 1];
    if (line.isEmpty()) {
        // Both lines are empty: there is nothing to connect to.
        m_state.prompter().message(QStringLiteral("note"), notSetText(m_chosen));
        return;
    }
    // The trimming is done on a copy; m_lines keeps the line as it was given.
    ServerLine trimmed = line;
    trimmed.server = line.server.trimmed();
    trimmed.database = line.database.trimmed();
    ServerConnector::Result connection
        = m_connect(trimmed, m_uid->text().trimmed(), server::LoginPassword::sent(m_pwd->text()), m_state.workFolder());
    // Tested before the missing server, because a demanded wait is not a connection error and must
    // not open the error dialog.
    if (connection.retryIn.count() > 0) {
        m_wait->start(connection.retryIn);
        return;
    }
    // m_ending is still false here, so the user can correct the entries and try again.
    if (!connection.server) {
        SqlConnectErrorDialog error(connection.error, this);
        m_state.prompter().exec(error);
        m_uid->setFocus();
        return;
    }
    // RunState owns the connection from now on, and the reference below is valid only until it is
    // reset there.
    m_state.connection = std::move(connection.server);
    // From here on the screen closes whatever the outcome.
    m_ending = true;
    CalcServer& server = *m_state.connection;

    const auto account = server.accountRow();
    // A failed query and a missing row are different cases: the first means a lost connection, the
    // second an account unknown to the calculation server.
    if (!account.ok()) {
        return lose();
    }
    if (!account.row) {
        refuse(tr("This account has no entry on the calculation server. Please ask the administrator to set it up."));
        return;
    }
    // Set before the remaining checks, so that their messages can appear in the account's own
    // language.
    m_state.setLanguage(account.row->l);
    if (account.row->faillock == 1)
        return refuse(lockedText(line.kind, server::EmbeddedServer::storedName(m_uid->text())));

    // m_ending is already true, so a login() call arriving during this pause does nothing.
    TypeAheadWait::wait(m_settle);

    const auto sessions = server.loginCount();
    if (!sessions.ok()) {
        return lose();
    }
    // This login may count itself: 1 passes, 2 means that somebody else is on the account.
    if (sessions.row > 1)
        return refuse(tr("This account is logged in from another location"));

    // Comes after every check, so a refused login doesn't reach it.
    server.recordLogin(); // the result is not tested
    end(Outcome::LoggedIn);
}

QString LoginScreen::lockedText(ServerLine::Kind kind, const QString& account)
{
    // The lock lasts until an administrator lifts it; say who and how.
    const QString command = ServerLine::unlockCommand(kind, account);
    if (kind == ServerLine::Kind::Embedded)
        return tr("This account is locked until it is unlocked in the program's working folder with: %1").arg(command);
    return tr("This account is locked until the administrator of the calculation server unlocks it with: %1")
        .arg(command);
}

// Reports the loss while the connection is still in the state, then drops it. The outcome is
// Refused, as for an account that broke a rule.
void LoginScreen::lose()
{
    // Without the account row or its session count the account rules cannot be applied.
    m_state.connectionLost(nullptr);
    m_state.connection.reset();
    end(Outcome::Refused);
}

// For refusals after connecting. The connection is released only once the user has dismissed the
// message, and the screen then closes, so there is no second try on it.
void LoginScreen::refuse(const QString& text)
{
    m_state.prompter().message(QStringLiteral("note"), text);
    m_state.connection.reset();
    end(Outcome::Refused);
}

// The outcome is set before done(), which ends the screen's exec. Exit and Refused both give
// Rejected, so a caller that must tell them apart has to read outcome().
void LoginScreen::end(Outcome outcome)
{
    m_outcome = outcome;
    m_ending = true;
    done(outcome == Outcome::LoggedIn ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace pu::shell
