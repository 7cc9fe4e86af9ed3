#pragma once

#include <QPixmap>

// The decoration of the login screen, painted rather than shipped as a file: a blue field
// with the two components of a PU coating meeting in balance.
class LoginPicture
{
public:
    static QPixmap make(QSize size);
};
