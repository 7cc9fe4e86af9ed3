/*
 * Collects a name, a password typed twice and a language, and creates an account from them in the
 * store of the given work folder. The Create button goes straight to create(), while the return
 * key goes through enter(), which first looks for empty boxes. create() checks name, password and
 * repetition in that order and stops at the first failure, which refuse() shows inside the dialog.
 * Only a successful creation sets m_created and accepts.
 */
#include "FirstAccountDialog.h"

#include "screens/ScreenButton.h"

#include "server/EmbeddedServer.h"
#include "server/LoginPassword.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pu::shell {

using server::EmbeddedServer;
using server::LoginPassword;

namespace {
// The parent owns the box; the name serves as its object name.
QLineEdit* secretBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 35;")); // '#', as on the login screen
    return box;
}
} // namespace

FirstAccountDialog::FirstAccountDialog(QDir workFolder, QWidget* parent, server::EmbeddedServer::HashCost cost)
    : screens::ModalScreen(QStringLiteral("first_account"), Frame::Titled, parent),
      m_workFolder(std::move(workFolder)),
      m_cost(cost)
{
    // Shown before any account's language is known: English, as the login screen.
    setWindowTitle(tr("First account"));

    auto* intro = new QLabel(tr("The calculation server in this folder has no account yet. Create the first one; "
                                "more are made with pu-admin."),
                             this);
    intro->setObjectName(QStringLiteral("intro"));
    intro->setWordWrap(true);

    m_account = new QLineEdit(this);
    m_account->setObjectName(QStringLiteral("account"));
    m_account->setMaxLength(EmbeddedServer::maxAccountLength);
    // As the login screen types it, so the name shown is the name to log in with.
    connect(m_account, &QLineEdit::textEdited, m_account, [this](const QString& text) {
        // textEdited reports the user's edits only, so the setText below doesn't call this lambda
        // again. setText moves the cursor to the end, hence the saved position: after typing "b"
        // into "A|C", the cursor stays behind the B.
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int cursor = m_account->cursorPosition();
        m_account->setText(upper);
        m_account->setCursorPosition(cursor);
    });
    m_password = secretBox(this, "password");
    m_again = secretBox(this, "again");
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("language"));
    // The item data, not the position or the text, is what create() passes on as the account's
    // language. 1 is also the value for which LanguageSwitch::set loads the Chinese translations.
    m_language->addItem(tr("English"), 0);
    m_language->addItem(QStringLiteral("中文"), 1);

    auto* hint = new QLabel(tr("Capitals and small letters count the same in a password."), this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setWordWrap(true);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    QPalette warning = m_problem->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
    m_problem->setPalette(warning);
    // Hidden until refuse() has something to say.
    m_problem->hide();

    auto* createButton = new screens::ScreenButton("create", this, screens::ScreenButton::Role::Confirm, tr("Create"));
    auto* cancelButton = new screens::ScreenButton("cancel", this, screens::ScreenButton::Role::Exit, tr("Cancel"));
    connect(createButton, &QPushButton::clicked, this, &FirstAccountDialog::create);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* box : {m_account, m_password, m_again})
        connect(box, &QLineEdit::returnPressed, this, &FirstAccountDialog::enter);

    auto* form = new QFormLayout;
    form->addRow(tr("Account"), m_account);
    form->addRow(tr("Password"), m_password);
    form->addRow(tr("Password again"), m_again);
    form->addRow(tr("Language"), m_language);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(createButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(m_problem);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    m_account->setFocus();
}

void FirstAccountDialog::keyPressEvent(QKeyEvent* event)
{
    // The language box lets Enter through to the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        enter();
        return;
    }
    ModalScreen::keyPressEvent(event);
}

// An empty box here moves the focus without a message, so the return key can be used to walk
// through the form. With account and first password filled, it goes to the repetition; with all
// three filled, it creates.
void FirstAccountDialog::enter()
{
    for (QLineEdit* box : {m_account, m_password, m_again}) {
        if (box->text().isEmpty()) {
            box->setFocus();
            return;
        }
    }
    create();
}

// Leaves the dialog open. A new reason replaces the previous one, which otherwise stays visible
// while the user corrects the input. A null focus leaves the focus where it is, for failures that
// no box can cure.
void FirstAccountDialog::refuse(const QString& text, QLineEdit* focus)
{
    m_problem->setText(text);
    m_problem->show();
    if (focus) {
        focus->setFocus();
        focus->selectAll();
    }
}

void FirstAccountDialog::create()
{
    // From here on the stored form of the name is used, for the account itself, the messages and
    // createdAccount(), so they can't disagree.
    const QString name = EmbeddedServer::storedName(m_account->text());
    if (name.isEmpty())
        return refuse(tr("An account has 1 to %1 characters.").arg(EmbeddedServer::maxAccountLength), m_account);
    // No value means the password is not acceptable. The value found here serves the comparison
    // below; createAccount gets the text of the box.
    const std::optional<QString> kept = LoginPassword::forNewAccount(m_password->text());
    if (!kept)
        return refuse(tr("The password must not be empty or blanks only."), m_password);
    // Compares what LoginPassword makes of each entry, not the raw texts. On a mismatch the
    // repetition alone is cleared, and the first password stays.
    if (LoginPassword::sent(m_again->text()) != *kept) {
        m_again->clear();
        return refuse(tr("The two passwords differ."), m_again);
    }
    // Without a default branch the compiler can warn when Created gains a value. One left
    // unhandled would end in the store message after the switch.
    switch (EmbeddedServer::createAccount(m_workFolder, name, m_password->text(), m_language->currentData().toInt(),
                                          m_cost)) {
    case EmbeddedServer::Created::Created:
        m_created = name;
        // The passwords are wiped on success only. When the name exists already, they stay, so the
        // user has just the name to change.
        m_password->clear();
        m_again->clear();
        accept();
        return;
    case EmbeddedServer::Created::Exists:
        return refuse(tr("Account %1 exists already; choose another name.").arg(name), m_account);
    case EmbeddedServer::Created::Refused: return refuse(tr("The account was refused."), m_account);
    case EmbeddedServer::Created::StoreError: break;
    }
    // Reached through StoreError; the path is shown with the platform's separators.
    refuse(tr("The calculation server's store %1 cannot be written.")
               .arg(QDir::toNativeSeparators(EmbeddedServer::storePath(m_workFolder))),
           nullptr);
}

} // namespace pu::shell
