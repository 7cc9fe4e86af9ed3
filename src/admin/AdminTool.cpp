/*
 * Turns a pu-admin command line into one change or report on the embedded store and an exit code.
 * run() picks the handler by the command's name and argument count. Handlers for an existing
 * account first call accountLanguage(), which proves the account exists and switches the messages
 * to its language, then make the change and turn the returned status into a message and 0 or 1.
 * The installed translators are state of the whole application, so the order of speak() and the
 * messages decides the language of each text. Store failures of these changes end in
 * storeCannotBeWritten(), which looks up the reason.
 */
#include "AdminTool.h"

#include "AccountQuestions.h"
#include "LineCommands.h"
#include "ScramVerifier.h"
#include "server/embedded/EmbeddedAccounts.h"
#include "server/embedded/EmbeddedStore.h"

#include <QCoreApplication>
#include <QDirIterator>

namespace pu::admin {

using server::EmbeddedAccounts;
using server::EmbeddedStore;

namespace {
// Looks the text up at the moment of the call, so a string fetched before speak() keeps the
// earlier language.
QString tr(const char* text) { return QCoreApplication::translate("AdminTool", text); }

} // namespace

// m_questions is built from m_terminal by its initialiser in the class, so m_terminal has to stay
// declared before it.
AdminTool::AdminTool(QDir workFolder, Terminal& terminal)
    : m_workFolder(std::move(workFolder)), m_terminal(terminal) { }

// Language 0 only takes the translators out of the application and loads none, so no text is
// looked up in them once this object is gone.
AdminTool::~AdminTool() { speak(0); }

// The count includes the command itself, so "delete X" has 2. A known command with the wrong
// number of arguments matches no branch and falls through to the usage with 2, as an unknown
// command does.
int AdminTool::run(const QStringList& arguments)
{
    // value(0) gives an empty string for an empty list, so a call without arguments also reaches
    // the usage at the end instead of failing here.
    const QString command = arguments.value(0);
    const qsizetype count = arguments.size();
    if ((command == u"help" || command == u"--help" || command == u"-h") && count == 1) {
        usage(true);
        return 0;
    }
    if (command == u"ensure-account" && count == 1)
        return ensureAccount();
    if (command == u"create-account" && count == 1)
        return createAccount();
    if (command == u"postgres-account" && count == 1)
        return postgresAccount();
    if (command == u"list" && count == 1)
        return list();
    if (command == u"delete" && count == 2)
        return remove(arguments.at(1));
    if (command == u"passwd" && count == 2)
        return passwd(arguments.at(1));
    if (command == u"set-language" && count == 3)
        return setLanguage(arguments.at(1), arguments.at(2));
    if ((command == u"lock" || command == u"unlock") && count == 2)
        return setLocked(arguments.at(1), command == u"lock");
    if ((command == u"keeper" || command == u"unkeeper") && count == 2)
        return setKeeper(arguments.at(1), command == u"keeper");
    // LineCommands gets the arguments without the word "line" and answers nullopt when it cannot
    // make sense of them; only then does control go on to the usage below. An exit code from it,
    // even 1, means it has reported already.
    if (command == u"line") {
        if (const std::optional<int> done = LineCommands(m_workFolder, m_terminal).run(arguments.mid(1)))
            return *done;
    }
    usage(false);
    return 2;
}

// Help that was asked for is said as a normal answer; after a wrong command the same text goes out
// as a warning, so it does not mix with the output of a command.
void AdminTool::usage(bool asked)
{
    const QString text
        = tr("Usage: pu-admin [--folder DIR] COMMAND\n"
             "  The working folder is DIR, else $PU_BALANCE_HOME, else ~/.local/share/pu-balance (the "
             "folder the desktop launcher starts the program in), from whatever folder pu-admin is run.\n"
             "  help                    this text\n"
             "  ensure-account          asks for the first account when there is none\n"
             "  create-account          asks for a new account, its password and language\n"
             "  list                    the accounts, their language and whether they are locked\n"
             "  delete ACCOUNT          deletes the account (its login records stay)\n"
             "  passwd ACCOUNT          asks for the account's new password\n"
             "  set-language ACCOUNT L  the language of the account's screens: 0 English, 1 Chinese\n"
             "  lock ACCOUNT            locks the account until it is unlocked\n"
             "  unlock ACCOUNT          unlocks it\n"
             "  keeper ACCOUNT          lets the account retract any version of the team library\n"
             "  unkeeper ACCOUNT        takes that right back\n"
             "  postgres-account        asks for an account and writes the statement that makes it "
             "on a PostgreSQL calculation server\n"
             "  line                    shows the two server lines of ip.dbf\n"
             "  line N embedded         line N (1 or 2) is the embedded server in the working folder\n"
             "  line N postgresql SERVER DATABASE [--driver NAME]\n"
             "  line N sqlserver SERVER DATABASE [--driver NAME]\n"
             "                          line N is a central server (SERVER may end in ,PORT); NAME is "
             "its ODBC driver as odbcinst -q -d lists it (FreeTDS, PostgreSQL Unicode when not given)\n"
             "  line N empty            line N is not set; the login screen cannot choose it\n"
             "  line default N          the login screen offers line N first\n"
             "  line N timeout S        a statement on line N may take S seconds (1 to 999; 0: 30); "
             "the server ends it then, and one that does not answer at all is cut off 1 s later\n"
             "Answers are read line by line from the standard input, so they may come from a pipe; "
             "a password is not shown as it is typed.");
    if (asked)
        m_terminal.say(text);
    else
        m_terminal.warn(text);
}

// Makes the messages that follow appear in the given language: 1 loads the Chinese translations,
// while another value leaves the English source texts. It can be called again and again, since
// each call first undoes the one before.
void AdminTool::speak(int language)
{
    // The application holds plain pointers to the translators, so they are taken out before
    // clear() destroys them.
    for (const auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
    if (language != 1)
        return;
    // Several files may match, and each gets a translator of its own. One that cannot be loaded or
    // installed is dropped without a message, and its texts stay English.
    QDirIterator files(QStringLiteral(":/i18n"), {QStringLiteral("*_zh_CN.qm")}, QDir::Files);
    while (files.hasNext()) {
        auto translator = std::make_unique<QTranslator>();
        // The vector owns the translator through a unique_ptr, so its address, which the
        // application now holds, stays the same when the vector grows.
        if (translator->load(files.next()) && QCoreApplication::installTranslator(translator.get()))
            m_translators.push_back(std::move(translator));
    }
}

// The account calls answer only StoreError without a reason, so the store is opened once more to
// get the error text. If it opens now, the general sentence with the store's path is used instead.
void AdminTool::storeCannotBeWritten()
{
    const EmbeddedStore::Opened opened = EmbeddedStore::open(m_workFolder, EmbeddedStore::Opening::Existing);
    m_terminal.warn(opened.error.isEmpty() ? tr("The calculation server's store %1 cannot be written.")
                                                 .arg(QDir::toNativeSeparators(EmbeddedStore::path(m_workFolder)))
                                           : opened.error);
}

// Does nothing and answers 0 when there is an account, so it can be run before every start.
// Otherwise the result is that of createAccount(), or 1 when the store is unreadable or nobody can
// answer.
int AdminTool::ensureAccount()
{
    const EmbeddedAccounts::Holding holding = EmbeddedAccounts::holding(m_workFolder);
    if (holding.state == EmbeddedAccounts::Holding::State::Some)
        return 0;
    if (holding.state == EmbeddedAccounts::Holding::State::Unreadable) {
        // A damaged store is not an empty one: an account made over it would replace its own.
        m_terminal.warn(tr("The calculation server's store %1 cannot be read; nothing was changed.")
                            .arg(QDir::toNativeSeparators(EmbeddedStore::path(m_workFolder))));
        m_terminal.warn(holding.error);
        return 1;
    }
    // Without this check a run with no input would announce the questions and then fail at the
    // first one; here it says how to create the account instead. atEnd() is called only when the
    // terminal is not interactive.
    if (!m_terminal.interactive() && m_terminal.atEnd()) {
        m_terminal.warn(tr("The calculation server in %1 has no account yet. Start the program in that folder, "
                           "or run \"pu-admin create-account\" there, to create the first one.")
                            .arg(QDir::toNativeSeparators(m_workFolder.absolutePath())));
        return 1;
    }
    m_terminal.say(tr("The calculation server in %1 has no account yet: create the first one.")
                       .arg(QDir::toNativeSeparators(m_workFolder.absolutePath())));
    return createAccount();
}

// askNewAccount() has already said why when it gives nothing, unless the input ended or the tries
// ran out; the line below adds that the store was left alone.
int AdminTool::createAccount()
{
    const std::optional<NewAccount> wanted = askNewAccount(true);
    if (!wanted) {
        m_terminal.warn(tr("No account was created."));
        return 1;
    }
    const EmbeddedAccounts::Status status
        = EmbeddedAccounts::create(m_workFolder, wanted->account, wanted->password, wanted->language);
    // Switched before the status is looked at, so a refusal is also given in the language just
    // chosen for the account.
    speak(wanted->language);
    const QString name = EmbeddedAccounts::storedName(wanted->account);
    switch (status) {
    case EmbeddedAccounts::Created: m_terminal.say(tr("Account %1 created.").arg(name)); return 0;
    // Can still happen although askNewAccount() looked the name up: another process may have
    // created the account while the password was being typed.
    case EmbeddedAccounts::Exists:
        m_terminal.warn(tr("Account %1 exists already; nothing was changed.").arg(name));
        return 1;
    case EmbeddedAccounts::Invalid:
    case EmbeddedAccounts::InUse: m_terminal.warn(tr("The account was refused.")); return 1;
    case EmbeddedAccounts::StoreError: break;
    }
    storeCannotBeWritten();
    return 1;
}

// The gate for commands on an existing account. It has the side effect of speak(), and on nullopt
// it has already printed the reason, so callers just return 1 without a message of their own.
std::optional<int> AdminTool::accountLanguage(const QString& account)
{
    const EmbeddedAccounts::Found found = EmbeddedAccounts::find(m_workFolder, account);
    switch (found.status) {
    // Exists is the status for "found" here, and for "done" in the changes below; it is not an
    // error as it is in createAccount().
    case EmbeddedAccounts::Exists: speak(found.account.language); return found.account.language;
    case EmbeddedAccounts::StoreError: storeCannotBeWritten(); return std::nullopt;
    case EmbeddedAccounts::Created:
    case EmbeddedAccounts::Invalid:
    case EmbeddedAccounts::InUse: break;
    }
    // Shows the name as typed, only trimmed, and in the language spoken so far, since there is no
    // account to take one from.
    m_terminal.warn(tr("There is no account %1.").arg(account.trimmed()));
    return std::nullopt;
}

int AdminTool::list()
{
    const std::optional<std::vector<EmbeddedAccounts::Account>> accounts = EmbeddedAccounts::list(m_workFolder);
    // No value means the store failed, while an empty list is a valid answer that gives 0.
    if (!accounts) {
        storeCannotBeWritten();
        return 1;
    }
    if (accounts->empty()) {
        m_terminal.say(tr("The calculation server in %1 has no account yet.")
                           .arg(QDir::toNativeSeparators(m_workFolder.absolutePath())));
        return 0;
    }
    // Pads with blanks on the right but does not cut: a code of 5 characters gets 7 blanks in the
    // 12 wide column, and one longer than the column pushes the rest of its row along.
    const auto column = [](const QString& text, int width) { return text.leftJustified(width); };
    m_terminal.say(column(tr("ACCOUNT"), 12) + column(tr("LANGUAGE"), 10) + tr("LOCKED"));
    for (const EmbeddedAccounts::Account& account : *accounts)
        m_terminal.say(column(account.code, 12) + column(account.language == 1 ? tr("Chinese") : tr("English"), 10)
                       + (account.locked ? tr("locked") : tr("no")));
    return 0;
}

// The language has to be looked up before the deletion, because afterwards there is no account
// left to read it from.
int AdminTool::remove(const QString& account)
{
    if (!accountLanguage(account))
        return 1;
    const QString name = EmbeddedAccounts::storedName(account);
    switch (EmbeddedAccounts::remove(m_workFolder, account)) {
    case EmbeddedAccounts::Exists: m_terminal.say(tr("Account %1 deleted.").arg(name)); return 0;
    case EmbeddedAccounts::InUse:
        m_terminal.warn(tr("Account %1 is logged in now; it was not deleted.").arg(name));
        return 1;
    // The account was there a moment ago, so this covers one that went away between the lookup and
    // the deletion.
    case EmbeddedAccounts::Created:
    case EmbeddedAccounts::Invalid: m_terminal.warn(tr("There is no account %1.").arg(name)); return 1;
    case EmbeddedAccounts::StoreError: break;
    }
    storeCannotBeWritten();
    return 1;
}

int AdminTool::passwd(const QString& account)
{
    if (!accountLanguage(account))
        return 1;
    const QString name = EmbeddedAccounts::storedName(account);
    // Asked only once the account is known to exist, so nobody types a password twice for a
    // misspelt name. Nothing is written to the store until both entries agree.
    const std::optional<QString> password = m_questions.password();
    if (!password) {
        m_terminal.warn(tr("The password of %1 was not changed.").arg(name));
        return 1;
    }
    switch (EmbeddedAccounts::setPassword(m_workFolder, account, *password)) {
    case EmbeddedAccounts::Exists: m_terminal.say(tr("The password of %1 was changed.").arg(name)); return 0;
    case EmbeddedAccounts::Created:
    case EmbeddedAccounts::InUse:
    case EmbeddedAccounts::Invalid: m_terminal.warn(tr("There is no account %1.").arg(name)); return 1;
    case EmbeddedAccounts::StoreError: break;
    }
    storeCannotBeWritten();
    return 1;
}

// The value is checked before the store is touched: "2" gives the usage and 2, even for an account
// that does not exist. After the check toInt() cannot fail.
int AdminTool::setLanguage(const QString& account, const QString& language)
{
    const QString wanted = language.trimmed();
    if (wanted != u"0" && wanted != u"1") {
        usage(false);
        return 2;
    }
    if (!accountLanguage(account))
        return 1;
    const QString name = EmbeddedAccounts::storedName(account);
    switch (EmbeddedAccounts::setLanguage(m_workFolder, account, wanted.toInt())) {
    case EmbeddedAccounts::Exists:
        // accountLanguage() set the old language, which the failures below keep. Only a change
        // that succeeded switches, so going from 0 to 1 is confirmed in Chinese.
        speak(wanted.toInt());
        m_terminal.say(wanted == u"1" ? tr("Account %1 now sees its screens in Chinese.").arg(name)
                                      : tr("Account %1 now sees its screens in English.").arg(name));
        return 0;
    case EmbeddedAccounts::Created:
    case EmbeddedAccounts::InUse:
    case EmbeddedAccounts::Invalid: m_terminal.warn(tr("There is no account %1.").arg(name)); return 1;
    case EmbeddedAccounts::StoreError: break;
    }
    storeCannotBeWritten();
    return 1;
}

namespace {
// Reduces the store's status to the three outcomes changeAccount() tells apart. Exists means the
// account was found and changed; the statuses that fall through are reported as a missing account.
AdminTool::Changed changedOf(EmbeddedAccounts::Status status)
{
    switch (status) {
    case EmbeddedAccounts::Exists: return AdminTool::Changed::Done;
    case EmbeddedAccounts::StoreError: return AdminTool::Changed::StoreFailed;
    case EmbeddedAccounts::Created:
    case EmbeddedAccounts::InUse:
    case EmbeddedAccounts::Invalid: break;
    }
    return AdminTool::Changed::NoAccount;
}
} // namespace

// The shared course of lock, unlock, keeper and unkeeper. `change` runs once, and not at all when
// the lookup fails; `done` is called only after success and gets the stored form of the name, so
// its text is translated after the language was switched.
int AdminTool::changeAccount(const QString& account, const std::function<Changed()>& change,
                             const std::function<QString(const QString& name)>& done)
{
    if (!accountLanguage(account))
        return 1;
    const QString name = EmbeddedAccounts::storedName(account);
    switch (change()) {
    case Changed::Done: m_terminal.say(done(name)); return 0;
    case Changed::NoAccount: m_terminal.warn(tr("There is no account %1.").arg(name)); return 1;
    case Changed::StoreFailed: break;
    }
    storeCannotBeWritten();
    return 1;
}

int AdminTool::setLocked(const QString& account, bool locked)
{
    // Both lambdas capture by reference, which holds because changeAccount() calls them before it
    // returns and does not keep them.
    return changeAccount(
        account, [&] { return changedOf(EmbeddedAccounts::setLocked(m_workFolder, account, locked)); },
        [&](const QString& name) {
            // arg() fills both places of %1, so the unlock command in the message names the
            // account too.
            return locked ? tr("Account %1 locked; it stays locked until: pu-admin unlock %1").arg(name)
                          : tr("Account %1 unlocked.").arg(name);
        });
}

int AdminTool::setKeeper(const QString& account, bool keeper)
{
    return changeAccount(
        account, [&] { return changedOf(EmbeddedAccounts::setKeeper(m_workFolder, account, keeper)); },
        [&](const QString& name) {
            return keeper ? tr("Account %1 may retract any version of the team library.").arg(name)
                          : tr("Account %1 may retract only its own versions.").arg(name);
        });
}

// Needs no embedded store: it asks, computes and prints, and the account comes into being only
// when the printed statement is run on the server.
int AdminTool::postgresAccount()
{
    const std::optional<NewAccount> wanted = askNewAccount(false);
    if (!wanted) {
        m_terminal.warn(tr("No statement was written."));
        return 1;
    }
    // Made before anything is printed, so a failure leaves no half statement on the output.
    const std::optional<QString> verifier = ScramVerifier::of(wanted->password);
    if (!verifier) {
        m_terminal.warn(tr("The password's verifier could not be made."));
        return 1;
    }
    // The name goes into a quoted SQL literal, where a quote is written twice: O'NEIL becomes
    // O''NEIL. Undoubled, it would end the literal early.
    QString code = EmbeddedAccounts::storedName(wanted->account);
    code.replace(u'\'', QStringLiteral("''"));
    speak(wanted->language);
    m_terminal.say(tr("Run this statement as the owner of the program's database on the PostgreSQL server. It "
                      "carries the password's SCRAM-SHA-256 verifier, never the password:"));
    // Not passed through tr(), because the statement must read the same in every language; only
    // the explanation above it is translated.
    m_terminal.say(
        QStringLiteral("SELECT pu_create_account('%1', '%2', %3);").arg(code, *verifier).arg(wanted->language));
    return 0;
}

// Asks for name, password and language in that order and gives up at the first one without an
// answer, so a NewAccount that is returned is complete. With `embedded` false the store in the
// working folder is neither read nor compared, as the account is meant for another server.
std::optional<AdminTool::NewAccount> AdminTool::askNewAccount(bool embedded)
{
    // Checked before the first question, so that nobody answers all of them for a store that
    // cannot take the account.
    if (embedded && EmbeddedAccounts::holding(m_workFolder).state == EmbeddedAccounts::Holding::State::Unreadable) {
        storeCannotBeWritten();
        return std::nullopt;
    }
    NewAccount wanted;
    const std::optional<QString> account = m_questions.account();
    if (!account)
        return std::nullopt;
    wanted.account = *account;
    // A name that is taken is refused before anything else is asked.
    if (embedded && EmbeddedAccounts::find(m_workFolder, *account).status == EmbeddedAccounts::Exists) {
        m_terminal.warn(tr("Account %1 exists already.").arg(EmbeddedAccounts::storedName(*account)));
        return std::nullopt;
    }
    const std::optional<QString> password = m_questions.password();
    if (!password)
        return std::nullopt;
    wanted.password = *password;
    const std::optional<int> language = m_questions.language();
    if (!language)
        return std::nullopt;
    wanted.language = *language;
    return wanted;
}

} // namespace pu::admin
