#pragma once

#include <QDialog>

namespace pu::shell {

// messagebox_sqlconnect_error: "Login failed" (L1) above the driver's error text (err, read
// only), closed by its one button Command1 "Exit". No title bar.
class SqlConnectErrorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SqlConnectErrorDialog(const QString& error, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace pu::shell
