#include "AdminTool.h"

#include "ScramVerifier.h"
#include "server/LoginPassword.h"
#include "server/embedded/EmbeddedAccounts.h"
#include "server/embedded/EmbeddedStore.h"
#include "store/IpTable.h"

#include <QCoreApplication>
#include <QDirIterator>

namespace pu::admin {

using server::EmbeddedAccounts;
using server::EmbeddedStore;
using server::LoginPassword;
using server::ServerLine;
using store::IpLines;
using store::IpTable;
using store::StoreResult;
using store::StoreStatus;

namespace {
constexpr int kTries = 3;

QString tr(const char* text) { return QCoreApplication::translate("AdminTool", text); }

std::optional<int> lineNumber(const QString& text)
{
    if (text == u"1" || text == u"2")
        return text.toInt();
    return std::nullopt;
}

std::optional<ServerLine::Kind> centralKind(const QString& text)
{
    const QString kind = text.toLower();
    if (kind == u"postgresql" || kind == u"postgres")
        return ServerLine::Kind::PostgreSql;
    if (kind == u"sqlserver")
        return ServerLine::Kind::SqlServer;
    return std::nullopt;
}
} // namespace

AdminTool::AdminTool(QDir workFolder, Terminal& terminal)
    : m_workFolder(std::move(workFolder)), m_terminal(terminal) { }

AdminTool::~AdminTool() { speak(0); }

int AdminTool::run(const QStringList& arguments)
{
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
    if (command == u"line" && count == 1)
        return showLines();
    if (command == u"line" && count == 3 && arguments.at(1) == u"default")
        return setDefaultLine(arguments.at(2));
    if (command == u"line" && count == 4 && arguments.at(2) == u"timeout")
        return setTimeout(arguments.at(1), arguments.at(3));
    if (command == u"line" && count >= 3)
        return setLine(arguments.mid(1));
    usage(false);
    return 2;
}

void AdminTool::usage(bool asked)
{
    const QString text = tr("Usage: pu-admin COMMAND, in the program's working folder\n"
                            "  help                    this text\n"
                            "  ensure-account          asks for the first account when there is none\n"
                            "  create-account          asks for a new account, its password and language\n"
                            "  list                    the accounts, their language and whether they are locked\n"
                            "  delete ACCOUNT          deletes the account (its login records stay)\n"
                            "  passwd ACCOUNT          asks for the account's new password\n"
                            "  set-language ACCOUNT L  the language of the account's screens: 0 English, 1 Chinese\n"
                            "  lock ACCOUNT            locks the account until it is unlocked\n"
                            "  unlock ACCOUNT          unlocks it\n"
                            "  postgres-account        asks for an account and writes the statement that makes it "
                            "on a PostgreSQL calculation server\n"
                            "  line                    shows the two server lines of ip.dbf\n"
                            "  line N embedded         line N (1 or 2) is the embedded server in this folder\n"
                            "  line N postgresql SERVER DATABASE\n"
                            "  line N sqlserver SERVER DATABASE\n"
                            "                          line N is a central server (SERVER may end in ,PORT)\n"
                            "  line N empty            line N is not set; the login screen cannot choose it\n"
                            "  line default N          the login screen offers line N first\n"
                            "  line N timeout S        a statement on line N may take S seconds (1 to 999; 0: 30)\n"
                            "Answers are read line by line from the standard input, so they may come from a pipe; "
                            "a password is not shown as it is typed.");
    if (asked)
        m_terminal.say(text);
    else
        m_terminal.warn(text);
}

void AdminTool::speak(int language)
{
    for (const auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
    if (language != 1)
        return;
    QDirIterator files(QStringLiteral(":/i18n"), {QStringLiteral("*_zh_CN.qm")}, QDir::Files);
    while (files.hasNext()) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(files.next()) && QCoreApplication::installTranslator(translator.get()))
            m_translators.push_back(std::move(translator));
    }
}

void AdminTool::storeCannotBeWritten()
{
    const EmbeddedStore::Opened opened = EmbeddedStore::open(m_workFolder, EmbeddedStore::Opening::Existing);
    m_terminal.warn(opened.error.isEmpty() ? tr("The calculation server's store %1 cannot be written.")
                                                 .arg(QDir::toNativeSeparators(EmbeddedStore::path(m_workFolder)))
                                           : opened.error);
}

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

int AdminTool::createAccount()
{
    const std::optional<NewAccount> wanted = askNewAccount(true);
    if (!wanted) {
        m_terminal.warn(tr("No account was created."));
        return 1;
    }
    const EmbeddedAccounts::Status status
        = EmbeddedAccounts::create(m_workFolder, wanted->account, wanted->password, wanted->language);
    speak(wanted->language);
    const QString name = EmbeddedAccounts::storedName(wanted->account);
    switch (status) {
    case EmbeddedAccounts::Created: m_terminal.say(tr("Account %1 created.").arg(name)); return 0;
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

std::optional<int> AdminTool::accountLanguage(const QString& account)
{
    const EmbeddedAccounts::Found found = EmbeddedAccounts::find(m_workFolder, account);
    switch (found.status) {
    case EmbeddedAccounts::Exists: speak(found.account.language); return found.account.language;
    case EmbeddedAccounts::StoreError: storeCannotBeWritten(); return std::nullopt;
    case EmbeddedAccounts::Created:
    case EmbeddedAccounts::Invalid:
    case EmbeddedAccounts::InUse: break;
    }
    m_terminal.warn(tr("There is no account %1.").arg(account.trimmed()));
    return std::nullopt;
}

int AdminTool::list()
{
    const std::optional<std::vector<EmbeddedAccounts::Account>> accounts = EmbeddedAccounts::list(m_workFolder);
    if (!accounts) {
        storeCannotBeWritten();
        return 1;
    }
    if (accounts->empty()) {
        m_terminal.say(tr("The calculation server in %1 has no account yet.")
                           .arg(QDir::toNativeSeparators(m_workFolder.absolutePath())));
        return 0;
    }
    const auto column = [](const QString& text, int width) { return text.leftJustified(width); };
    m_terminal.say(column(tr("ACCOUNT"), 12) + column(tr("LANGUAGE"), 10) + tr("LOCKED"));
    for (const EmbeddedAccounts::Account& account : *accounts)
        m_terminal.say(column(account.code, 12) + column(account.language == 1 ? tr("Chinese") : tr("English"), 10)
                       + (account.locked ? tr("locked") : tr("no")));
    return 0;
}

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
    const std::optional<QString> password = askPassword();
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

int AdminTool::setLocked(const QString& account, bool locked)
{
    if (!accountLanguage(account))
        return 1;
    const QString name = EmbeddedAccounts::storedName(account);
    switch (EmbeddedAccounts::setLocked(m_workFolder, account, locked)) {
    case EmbeddedAccounts::Exists:
        m_terminal.say(locked ? tr("Account %1 locked; it stays locked until: pu-admin unlock %1").arg(name)
                              : tr("Account %1 unlocked.").arg(name));
        return 0;
    case EmbeddedAccounts::Created:
    case EmbeddedAccounts::InUse:
    case EmbeddedAccounts::Invalid: m_terminal.warn(tr("There is no account %1.").arg(name)); return 1;
    case EmbeddedAccounts::StoreError: break;
    }
    storeCannotBeWritten();
    return 1;
}

int AdminTool::postgresAccount()
{
    const std::optional<NewAccount> wanted = askNewAccount(false);
    if (!wanted) {
        m_terminal.warn(tr("No statement was written."));
        return 1;
    }
    const std::optional<QString> verifier = ScramVerifier::of(wanted->password);
    if (!verifier) {
        m_terminal.warn(tr("The password's verifier could not be made."));
        return 1;
    }
    QString code = EmbeddedAccounts::storedName(wanted->account);
    code.replace(u'\'', QStringLiteral("''"));
    speak(wanted->language);
    m_terminal.say(tr("Run this statement as the owner of the program's database on the PostgreSQL server. It "
                      "carries the password's SCRAM-SHA-256 verifier, never the password:"));
    m_terminal.say(
        QStringLiteral("SELECT pu_create_account('%1', '%2', %3);").arg(code, *verifier).arg(wanted->language));
    return 0;
}

QString AdminTool::lineText(const ServerLine& line)
{
    if (line.isEmpty())
        return tr("not set");
    switch (line.kind) {
    case ServerLine::Kind::Embedded: return tr("the embedded server in this folder");
    case ServerLine::Kind::PostgreSql:
        return tr("PostgreSQL, server %1, database %2").arg(line.server.trimmed(), line.database.trimmed());
    case ServerLine::Kind::SqlServer: break;
    }
    return tr("SQL Server, server %1, database %2").arg(line.server.trimmed(), line.database.trimmed());
}

int AdminTool::showLines()
{
    const IpTable ip(m_workFolder);
    const StoreResult<IpLines> lines = ip.read();
    if (!lines) {
        m_terminal.warn(lines.error().describe());
        return 1;
    }
    for (int number = 1; number <= 2; ++number) {
        const ServerLine& line = lines->line(number);
        QString text = tr("Line%1: %2").arg(number).arg(lineText(line));
        if (!line.isEmpty())
            text += tr("; a statement may take %1 s").arg(line.statementLimit.count());
        m_terminal.say(number == lines->offered() ? text + tr(" (offered first at login)") : text);
    }
    return 0;
}

int AdminTool::setLine(const QStringList& arguments)
{
    const std::optional<int> number = lineNumber(arguments.at(0));
    const QString kind = arguments.at(1).toLower();
    ServerLine line;
    bool understood = false;
    if (arguments.size() == 2 && kind == u"embedded") {
        line.kind = ServerLine::Kind::Embedded;
        understood = true;
    } else if (arguments.size() == 2 && kind == u"empty") {
        understood = true; // a SQL Server line without a server
    } else if (arguments.size() == 4 && centralKind(kind)) {
        line.kind = *centralKind(kind);
        line.server = arguments.at(2).trimmed();
        line.database = arguments.at(3).trimmed();
        if (line.server.isEmpty() || line.database.isEmpty()) {
            m_terminal.warn(tr("A central server's line needs both a server and a database."));
            return 1;
        }
        understood = true;
    }
    if (!number || !understood) {
        usage(false);
        return 2;
    }
    const IpTable ip(m_workFolder);
    if (const StoreStatus failed = ip.setLine(*number, line)) {
        m_terminal.warn(tr("Line%1 was not changed: %2").arg(*number).arg(failed->describe()));
        return 1;
    }
    return showLines();
}

int AdminTool::setTimeout(const QString& lineText, const QString& secondsText)
{
    const std::optional<int> number = lineNumber(lineText);
    bool isNumber = false;
    const int seconds = secondsText.toInt(&isNumber);
    if (!number || !isNumber || seconds < 0 || seconds > int(ServerLine::longestStatementLimit.count())) {
        usage(false);
        return 2;
    }
    const IpTable ip(m_workFolder);
    if (const StoreStatus failed = ip.setTimeout(*number, seconds)) {
        m_terminal.warn(tr("Line%1 was not changed: %2").arg(*number).arg(failed->describe()));
        return 1;
    }
    return showLines();
}

int AdminTool::setDefaultLine(const QString& text)
{
    const std::optional<int> number = lineNumber(text);
    if (!number) {
        usage(false);
        return 2;
    }
    const IpTable ip(m_workFolder);
    const StoreResult<IpLines> lines = ip.read();
    if (!lines) {
        m_terminal.warn(lines.error().describe());
        return 1;
    }
    if (lines->line(*number).isEmpty()) {
        m_terminal.warn(tr("Line%1 is not set; set it first with: pu-admin line %1 KIND ...").arg(*number));
        return 1;
    }
    if (const StoreStatus failed = ip.setDefault(*number)) {
        m_terminal.warn(failed->describe());
        return 1;
    }
    return showLines();
}

std::optional<AdminTool::NewAccount> AdminTool::askNewAccount(bool embedded)
{
    if (embedded && EmbeddedAccounts::holding(m_workFolder).state == EmbeddedAccounts::Holding::State::Unreadable) {
        storeCannotBeWritten();
        return std::nullopt;
    }
    NewAccount wanted;
    const std::optional<QString> account = askAccount();
    if (!account)
        return std::nullopt;
    wanted.account = *account;
    // A name that is taken is refused before anything else is asked.
    if (embedded && EmbeddedAccounts::find(m_workFolder, *account).status == EmbeddedAccounts::Exists) {
        m_terminal.warn(tr("Account %1 exists already.").arg(EmbeddedAccounts::storedName(*account)));
        return std::nullopt;
    }
    const std::optional<QString> password = askPassword();
    if (!password)
        return std::nullopt;
    wanted.password = *password;
    const std::optional<int> language = askLanguage();
    if (!language)
        return std::nullopt;
    wanted.language = *language;
    return wanted;
}

std::optional<QString> AdminTool::askAccount()
{
    for (int i = 0; i < kTries; ++i) {
        const std::optional<QString> line
            = m_terminal.ask(tr("Account (1 to %1 characters; the login screen sends it in capitals, "
                                "so it is kept in capitals): ")
                                 .arg(EmbeddedAccounts::maxAccountLength));
        if (!line)
            return std::nullopt;
        if (!EmbeddedAccounts::storedName(*line).isEmpty())
            return line->trimmed();
        m_terminal.warn(tr("An account has 1 to %1 characters.").arg(EmbeddedAccounts::maxAccountLength));
    }
    return std::nullopt;
}

std::optional<QString> AdminTool::askPassword()
{
    for (int i = 0; i < kTries; ++i) {
        const std::optional<QString> first
            = m_terminal.askSecret(tr("Password (the login screen sends it in small letters and without the blanks "
                                      "at its ends, so it is kept that way): "));
        if (!first)
            return std::nullopt;
        // Kept as the login screen will send it, or it could never log in.
        const std::optional<QString> kept = LoginPassword::forNewAccount(*first);
        if (!kept) {
            m_terminal.warn(tr("The password must not be empty or blanks only."));
            continue;
        }
        const std::optional<QString> second = m_terminal.askSecret(tr("The same password again: "));
        if (!second)
            return std::nullopt;
        if (LoginPassword::sent(*second) == *kept)
            return kept;
        m_terminal.warn(tr("The two passwords differ."));
    }
    return std::nullopt;
}

std::optional<int> AdminTool::askLanguage()
{
    for (int i = 0; i < kTries; ++i) {
        const std::optional<QString> line
            = m_terminal.ask(tr("Language of the account's screens, 0 English or 1 Chinese [0]: "));
        if (!line)
            return std::nullopt;
        const QString answer = line->trimmed();
        if (answer.isEmpty() || answer == u"0")
            return 0;
        if (answer == u"1")
            return 1;
        m_terminal.warn(tr("Type 0 or 1."));
    }
    return std::nullopt;
}

} // namespace pu::admin
