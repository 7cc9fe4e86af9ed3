#pragma once

#include "screens/ModalScreen.h"

#include "server/EmbeddedServer.h"

#include <QDir>

class QComboBox;
class QLabel;
class QLineEdit;

namespace pu::shell {

// "first_account": the first account of the embedded calculation server, offered at start-up
// when its store holds none. Account (upper-cased as typed, at most 10 characters), password
// and the same again (shown as '#'), language (English or Chinese), Create and Cancel. Create
// makes the account through the embedded server with the code pu-admin uses, so the same rules hold
// (LoginPassword); what is refused is said in `problem` and the dialog stays open. Cancel
// goes on without an account. Enter, in any box or on the language, creates once the account
// and both passwords are filled, and otherwise moves to the first of them still empty.
class FirstAccountDialog : public screens::ModalScreen
{
    Q_OBJECT

public:
    explicit FirstAccountDialog(QDir workFolder, QWidget* parent = nullptr,
                                server::EmbeddedServer::HashCost cost = server::EmbeddedServer::HashCost::Interactive);

    // The stored name of the account made; empty until Create succeeds.
    const QString& createdAccount() const { return m_created; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enter();
    void create();
    void refuse(const QString& text, QLineEdit* focus);

    QDir m_workFolder;
    server::EmbeddedServer::HashCost m_cost;
    QString m_created;
    QLineEdit* m_account;
    QLineEdit* m_password;
    QLineEdit* m_again;
    QComboBox* m_language;
    QLabel* m_problem;
};

} // namespace pu::shell
