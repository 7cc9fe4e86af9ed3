#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "screens/CalculatorRegistry.h"
#include "screens/RunState.h"
#include "shell/MainMenu.h"
#include "shell/ProgramIdentity.h"
#include "shell/ProgramWindow.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

using namespace pu::screens;
using namespace pu::shell;

// The desktop names the program and shows its icon, while the windows keep their own titles.
class TestProgramIdentity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ProgramIdentity::apply(); }
    void nameAndIcon();
    void titlesStayAsTheyAre();
};

void TestProgramIdentity::nameAndIcon()
{
    // No display name of its own, which the platform would append to every window's title;
    // the taskbar takes the name from the launcher entry.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.orvessa.PuBalance"));
    // Drawn from the SVG at any size, not a blank or missing image.
    for (const int size : {16, 48, 256}) {
        const QImage image = QApplication::windowIcon().pixmap(size, size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY2(image.pixelColor(size / 2, size / 2).alpha() > 0, qPrintable(QString::number(size)));
    }
}

void TestProgramIdentity::titlesStayAsTheyAre()
{
    ProgramWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral(" "));
    ScriptedPrompter prompter;
    RunState state(prompter, QDir::temp());
    CalculatorRegistry calculators;
    MainMenu menu(state, calculators);
    QCOMPARE(menu.windowTitle(), QStringLiteral("Orvessa Software - PU Equivalent Balancing Calculation"));
}

PU_TEST_GUI_MAIN(TestProgramIdentity)
#include "tst_programidentity.moc"
