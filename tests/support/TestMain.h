#pragma once

#include "screens/ProgramFont.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

// QTEST_MAIN with the program's font and a pinned locale, for tests that show widgets.
#define PU_TEST_GUI_MAIN(TestClass)                                                                                    \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        QLocale::setDefault(QLocale::c());                                                                             \
        QApplication app(argc, argv);                                                                                  \
        pu::screens::ProgramFont::apply();                                                                             \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
