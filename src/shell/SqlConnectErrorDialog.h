#pragma once

#include "screens/ModalScreen.h"

namespace pu::shell {

// messagebox_sqlconnect_error: "Login failed" (L1) above the driver's error text (err, read
// only), closed by its one button Command1 "Exit". No title bar.
class SqlConnectErrorDialog : public screens::ModalScreen
{
    Q_OBJECT

public:
    explicit SqlConnectErrorDialog(const QString& error, QWidget* parent = nullptr);
};

} // namespace pu::shell
