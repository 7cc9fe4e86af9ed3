/*
 * Holds the program's fixed names as strings; apply() hands two of them to Qt for the whole
 * application, so windows without their own icon show this one.
 */
#include "ProgramIdentity.h"

#include <QApplication>
#include <QIcon>

namespace pu::shell {

const char* ProgramIdentity::displayName() { return "PU Equivalent Balancing Calculation"; }

const char* ProgramIdentity::appId() { return "com.orvessa.PuBalance"; }

const char* ProgramIdentity::iconResource() { return ":/icons/pu-balance.svg"; }

void ProgramIdentity::apply()
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(appId()));
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(iconResource())));
}

} // namespace pu::shell
