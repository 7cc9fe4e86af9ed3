// Walks through the ratio workspace as a new user does, in the real program under an X server,
// and takes screenshots of the whole screen with ImageMagick's import:
//   ratio_screenshots OUT_DIR SUFFIX ACCOUNT PASSWORD RESIN CURING_AGENT
// opens menu item 105, adds RESIN (100, OH value 100) on the resin page and CURING_AGENT (50,
// NCO % 10) on the curing agent page, sets ER 1 and calculates: the weight ratio with a new
// ratio of 2 and both its reports, then the volume ratio with the specific gravities 1.2, 1,
// 0.9 and 0.87, a new volume ratio of 1.5 and both its reports; the mixing sheets of both
// ratios (100 kg of paint with the thinner for a new ratio of 2, 100 litres for a new volume
// ratio of 1.5) with the first one's printout; back to the weight ratio, its ER window with the
// volume ratio and the window's printout. Each picture is written as
// OUT_DIR/<name>-SUFFIX.png. Run in a working folder whose embedded server holds the account;
// scripts/ratio-screenshots.sh does all of it.

#include "ratio/ui/RatioWorkspaces.h"
#include "screens/CalculatorRegistry.h"
#include "screens/ProgramFont.h"
#include "screens/RunState.h"
#include "screens/WidgetPrompter.h"
#include "shell/StartUp.h"

#include "ScreenshotWalk.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

using namespace pu::ratio::ui;
using namespace pu::screens;
using namespace pu::shell;

// The steps of the walk, each tried every 100 ms until it finds what it acts on.
class RatioScreenshots : public ScreenshotWalk
{
public:
    RatioScreenshots(QString outDir, QString suffix, QString account, QString password, QString resin,
                     QString curingAgent)
        : m_outDir(std::move(outDir)),
          m_suffix(std::move(suffix)),
          m_account(std::move(account)),
          m_password(std::move(password)),
          m_resin(std::move(resin)),
          m_curingAgent(std::move(curingAgent))
    {
        build();
        start();
    }

private:
    // Inside the window of that objectName only, the active one on top of the others.
    template <class T = QWidget>
    static T* inWindow(const char* window, const char* name)
    {
        QWidget* w = find(window);
        if (!w || QApplication::activeModalWidget() != w)
            return nullptr;
        // Both pages have their own buttons and boxes: the one of the page shown.
        for (T* child : w->findChildren<T*>(QLatin1String(name)))
            if (child->isVisible())
                return child;
        return nullptr;
    }
    // The box of that objectName when it has the focus in the window on top.
    static QLineEdit* focused(const char* name)
    {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return box && box->objectName() == QLatin1String(name) && box->window() == QApplication::activeModalWidget()
            ? box
            : nullptr;
    }
    // A figure typed over what the box shows, as a user who clicks into it does; Enter leaves it.
    static void typeFigure(QLineEdit* box, const QString& figure)
    {
        click(box);
        box->selectAll();
        QTest::keyClicks(box, figure);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The shot `name` in this walk's language.
    void shoot(const QString& name)
    {
        ScreenshotWalk::shoot(QStringLiteral("%1/%2-%3.png").arg(m_outDir, name, m_suffix));
    }
    void clickIn(const char* window, const char* button)
    {
        when<QPushButton>([window, button] { return inWindow<QPushButton>(window, button); },
                          [](QPushButton* b) { click(b); });
    }
    void shotOf(const char* window, const QString& name)
    {
        when<QWidget>([window] { return QApplication::activeModalWidget() == find(window) ? find(window) : nullptr; },
                      [this, name](QWidget*) { shoot(name); });
    }
    void tab(int index)
    {
        when<QTabWidget>([] { return inWindow<QTabWidget>("mix", "p"); },
                         [index](QTabWidget* p) {
                             QTabBar* bar = p->tabBar();
                             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
                             // The first press after a figure was committed with Enter is held
                             // once by the entry box (the screens' rule); a second press switches
                             // the page, as for a person who clicks again.
                             if (p->currentIndex() != index)
                                 QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
                         });
    }
    // ADD on the page shown: the description and its quantity, then the figure into `box`.
    void component(const QString& desc, const QString& quantity, const char* box, const QString& figure)
    {
        clickIn("mix", "add");
        when<QLineEdit>([] { return inWindow<QLineEdit>("add_desc", "desc"); },
                        [desc, quantity](QLineEdit* d) {
                            type(d, desc);
                            auto* q = d->window()->findChild<QLineEdit*>(QStringLiteral("Quantity"));
                            q->selectAll();
                            QTest::keyClicks(q, quantity);
                            click(d->window()->findChild<QPushButton*>(QStringLiteral("Command1")));
                        });
        // A click into the figure's box, the figure typed, Enter.
        when<QLineEdit>([box] { return inWindow<QLineEdit>("mix", box); },
                        [figure](QLineEdit* b) {
                            click(b);
                            QTest::keyClicks(b, figure);
                            QTest::keyClick(b, Qt::Key_Return);
                        });
    }
    // A report previewed from the result screen `screen` by its button, shot and closed.
    void report(const char* screen, const char* button, const QString& name)
    {
        clickIn(screen, button);
        when<QWidget>([] { return find("reportPreview"); },
                      [this, name](QWidget* preview) {
                          shoot(name);
                          preview->close();
                      });
    }

    void build()
    {
        when<QLineEdit>([] { return find<QLineEdit>("uid"); },
                        [this](QLineEdit* uid) {
                            type(uid, m_account);
                            type(uid->window()->findChild<QLineEdit*>(QStringLiteral("pwd")), m_password);
                            click(uid->window()->findChild<QPushButton*>(QStringLiteral("Command2")));
                        });
        when<QWidget>([] { return find("C105"); }, [](QWidget* item) { click(item); });

        // The workspace's three pages.
        component(m_resin, QStringLiteral("100"), "ohvalue", QStringLiteral("100"));
        shotOf("mix", QStringLiteral("mix-resin"));
        tab(1);
        component(m_curingAgent, QStringLiteral("50"), "nco_per", QStringLiteral("10"));
        shotOf("mix", QStringLiteral("mix-curing-agent"));
        tab(2);
        when<QLineEdit>([] { return inWindow<QLineEdit>("mix", "ER"); },
                        [](QLineEdit* er) { typeFigure(er, QStringLiteral("1")); });
        shotOf("mix", QStringLiteral("mix-er"));

        // The weight ratio: the chooser, the screen with a new ratio of 2, both reports.
        clickIn("mix", "Report");
        shotOf("mix_1", QStringLiteral("mix_1"));
        clickIn("mix_1", "next");
        when<QLineEdit>([] { return inWindow<QLineEdit>("mix_report", "newer"); },
                        [](QLineEdit* newer) { typeFigure(newer, QStringLiteral("2")); });
        shotOf("mix_report", QStringLiteral("mix_report"));
        report("mix_report", "R1", QStringLiteral("weight-ratio-report"));
        report("mix_report", "R2", QStringLiteral("new-weight-ratio-report"));
        clickIn("mix_report", "mixingSheet");
        shotOf("mixingSheetScreen", QStringLiteral("mixing-sheet"));
        report("mixingSheetScreen", "report", QStringLiteral("mixing-sheet-report"));
        clickIn("mixingSheetScreen", "Command2");
        clickIn("mix_report", "Command2");
        clickIn("messagebox_1line_ok", "Command2"); // the suggested thinner is not kept

        // The volume ratio: the specific gravities, a new volume ratio of 1.5, both reports.
        clickIn("mix", "Report");
        when<QRadioButton>([] { return inWindow<QRadioButton>("mix_1", "Option2"); },
                           [](QRadioButton* volume) {
                               // On its round button: a short caption leaves the middle of the row empty.
                               QTest::mouseClick(volume, Qt::LeftButton, {}, QPoint(8, volume->height() / 2));
                           });
        clickIn("mix_1", "next");
        const std::vector<std::pair<const char*, QString>> gravities{{"P", QStringLiteral("1.2")},
                                                                     {"H", QStringLiteral("1")},
                                                                     {"S", QStringLiteral("0.9")},
                                                                     {"Ha", QStringLiteral("0.87")}};
        for (const auto& [box, sg] : gravities) {
            const char* name = box;
            const QString value = sg;
            when<QLineEdit>([name] { return inWindow<QLineEdit>("mix_2", name); },
                            [value](QLineEdit* b) { typeFigure(b, value); });
        }
        shotOf("mix_2", QStringLiteral("mix_2"));
        clickIn("mix_2", "Command1");
        when<QLineEdit>([] { return inWindow<QLineEdit>("mix_3", "New"); },
                        [](QLineEdit* box) { typeFigure(box, QStringLiteral("1.5")); });
        shotOf("mix_3", QStringLiteral("mix_3"));
        report("mix_3", "R1", QStringLiteral("volume-ratio-report"));
        report("mix_3", "Report2", QStringLiteral("new-volume-ratio-report"));
        clickIn("mix_3", "mixingSheet");
        shotOf("mixingSheetScreen", QStringLiteral("mixing-sheet-volume"));
        clickIn("mixingSheetScreen", "Command2");

        // Back to the chooser with the gravities, the weight ratio again and its ER window.
        clickIn("mix_3", "rs");
        clickIn("mix_2", "Command2");
        when<QRadioButton>([] { return inWindow<QRadioButton>("mix_1", "Option1"); },
                           [](QRadioButton* weight) {
                               QTest::mouseClick(weight, Qt::LeftButton, {}, QPoint(8, weight->height() / 2));
                           });
        clickIn("mix_1", "next");
        clickIn("mix_report", "erRange");
        shotOf("erRangeScreen", QStringLiteral("er-range"));
        report("erRangeScreen", "report", QStringLiteral("er-range-report"));
        clickIn("erRangeScreen", "Command2");
        clickIn("mix_report", "Command2");
        clickIn("mix_1", "Command2");
        clickIn("mix", "exit");
        when<QPushButton>([] { return find<QPushButton>("CmdExit"); }, [](QPushButton* b) { click(b); });
    }

    QString m_outDir;
    QString m_suffix;
    QString m_account;
    QString m_password;
    QString m_resin;
    QString m_curingAgent;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s OUT_DIR SUFFIX ACCOUNT PASSWORD RESIN CURING_AGENT\n", argv[0]);
        return 2;
    }
    ProgramFont::apply();
    WidgetPrompter prompter;
    RunState state(prompter, QDir::current());
    CalculatorRegistry calculators;
    RatioWorkspaces::addTo(calculators);
    RatioScreenshots walk(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                          QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
                          QString::fromLocal8Bit(argv[5]), QString::fromLocal8Bit(argv[6]));
    StartUp run(state, calculators);
    const int result = run.run();
    if (!walk.finished()) {
        std::fprintf(stderr, "the walk did not finish\n");
        return 1;
    }
    return result;
}
