#pragma once

#include <QPixmap>

namespace pu::shell {

// The decoration of the login screen, painted rather than shipped as a file: a blue field
// with the two components of a PU coating in balance. Without text, which would cost the
// start of the program a second font.
class LoginPicture
{
public:
    static QPixmap make(QSize size);
};

} // namespace pu::shell
