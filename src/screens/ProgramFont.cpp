/*
 * Makes one font family at 10 points the application's default font, through
 * QApplication::setFont().
 */
#include "ProgramFont.h"

#include <QApplication>
#include <QFont>

namespace pu::screens {

const char* ProgramFont::family() { return "WenQuanYi Micro Hei"; }

void ProgramFont::apply()
{
    QFont font(QString::fromLatin1(family()));
    font.setPointSize(10);
    QApplication::setFont(font);
}

} // namespace pu::screens
