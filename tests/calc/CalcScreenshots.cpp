// Walks through a single-product calculator as a user does, in the real program under an X
// server, and takes screenshots of the whole screen with ImageMagick's import:
//   calc_screenshots OUT_PREFIX ACCOUNT PASSWORD SAVE_NAME MENU_ITEM SCREEN BOX VALUE MANAGER
// opens the menu item (C101, C102), adds the solid contents 50 % and 25 %, types VALUE into
// the entry box BOX at 50 %, saves, clears, loads back through the manager MANAGER (formula1,
// formula2) and writes OUT_PREFIX.png (the screen SCREEN) and OUT_PREFIX-report.png (its
// report preview). Run in a working folder whose
// embedded server holds the account; scripts/calc-screenshots.sh does all of it.

#include "ListDriver.h"

#include "calc/ui/SolidContentScreens.h"
#include "shell/CalculatorRegistry.h"
#include "shell/ProgramFont.h"
#include "shell/RunState.h"
#include "shell/StartUp.h"
#include "shell/WidgetPrompter.h"

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

using namespace pu::calc::ui;
using namespace pu::shell;

// What differs between the calculators walked through.
struct CalculatorWalk
{
    QByteArray menuItem; // objectName of the menu item
    QByteArray screen;   // objectName of the calculator's window
    QByteArray box;      // objectName of the entry box typed into
    QString value;       // typed at 50 %
    QByteArray manager;  // objectName of the saved-calculation manager
};

// The steps of the walk, each tried every 100 ms until it finds what it acts on.
class CalcScreenshots
{
public:
    CalcScreenshots(QString prefix, QString account, QString password, QString saveName, CalculatorWalk calculator)
        : m_prefix(std::move(prefix)),
          m_account(std::move(account)),
          m_password(std::move(password)),
          m_saveName(std::move(saveName)),
          m_calculator(std::move(calculator))
    {
        build();
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(100);
    }

    bool finished() const { return m_next == m_steps.size(); }

private:
    // A visible widget of that objectName, itself a window or inside one.
    template <class T = QWidget>
    static T* find(const char* name)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            if (top->objectName() == QLatin1String(name))
                if (auto* t = qobject_cast<T*>(top))
                    return t;
            for (T* child : top->findChildren<T*>(QLatin1String(name)))
                if (child->isVisible())
                    return child;
        }
        return nullptr;
    }
    // Inside the modal dialog of that objectName only.
    template <class T = QWidget>
    static T* inDialog(const char* dialog, const char* name)
    {
        QWidget* d = find(dialog);
        return d ? d->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void type(QWidget* w, const QString& text)
    {
        w->setFocus(Qt::MouseFocusReason);
        // Letters go as keys; other scripts as the input method commits them.
        bool latin = true;
        for (QChar c : text)
            latin = latin && c.unicode() < 0x80;
        if (latin) {
            QTest::keyClicks(w, text);
            return;
        }
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(w, &typed);
    }
    // The walk waits while the screen settles and the shot is taken.
    void shoot(const QString& path)
    {
        m_shooting = true;
        QTest::qWait(400);
        if (QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path}) != 0)
            std::fprintf(stderr, "import failed for %s\n", qPrintable(path));
        m_shooting = false;
    }
    // An action once its widget is there.
    template <class T = QWidget>
    void when(std::function<T*()> lookFor, std::function<void(T*)> act)
    {
        m_steps.push_back([lookFor, act] {
            T* w = lookFor();
            if (!w)
                return false;
            // Later, from the event loop: an act that opens a modal dialog runs its loop, and
            // the next steps go on inside it.
            QPointer<T> target(w);
            QTimer::singleShot(0, [target, act] {
                if (target)
                    act(target.data());
            });
            return true;
        });
    }
    void add(const QString& percent)
    {
        when<QPushButton>([] { return find<QPushButton>("add"); }, [](QPushButton* b) { click(b); });
        when<QLineEdit>([] { return inDialog<QLineEdit>("add_per", "per"); },
                        [percent](QLineEdit* per) {
                            type(per, percent);
                            click(per->window()->findChild<QPushButton*>(QStringLiteral("Command1")));
                        });
    }
    void clickIn(const char* dialog, const char* button)
    {
        when<QPushButton>([dialog, button] { return inDialog<QPushButton>(dialog, button); },
                          [](QPushButton* b) { click(b); });
    }

    void build()
    {
        when<QLineEdit>([] { return find<QLineEdit>("uid"); },
                        [this](QLineEdit* uid) {
                            type(uid, m_account);
                            type(uid->window()->findChild<QLineEdit*>(QStringLiteral("pwd")), m_password);
                            click(uid->window()->findChild<QPushButton*>(QStringLiteral("Command2")));
                        });
        const char* screen = m_calculator.screen.constData();
        const char* box = m_calculator.box.constData();
        when<QWidget>([this] { return find(m_calculator.menuItem.constData()); }, [](QWidget* item) { click(item); });
        when<QWidget>([screen] { return find(screen); }, [](QWidget*) {});
        add(QStringLiteral("50"));
        add(QStringLiteral("25"));
        // From 25.00% up to 50.00% with the keyboard.
        when<QComboBox>([] { return find<QComboBox>("sc"); },
                        [](QComboBox* sc) {
                            sc->setFocus(Qt::MouseFocusReason);
                            QTest::keyClick(sc, Qt::Key_Up);
                        });
        when<QLineEdit>([box] { return find<QLineEdit>(box); },
                        [this](QLineEdit* entry) {
                            click(entry);
                            QTest::keyClicks(entry, m_calculator.value);
                            QTest::keyClick(entry, Qt::Key_Return);
                        });
        when<QLineEdit>([] { return find<QLineEdit>("proname"); },
                        [this](QLineEdit* name) {
                            click(name);
                            type(name, m_saveName);
                            click(name->window()->findChild<QPushButton*>(QStringLiteral("Command2")));
                        });
        clickIn("messagebox_1line_exit", "Command1"); // saved
        when<QPushButton>([] { return find<QPushButton>("Command5"); }, [](QPushButton* b) { click(b); });
        when<QPushButton>([] { return find<QPushButton>("Command4"); }, [](QPushButton* b) { click(b); });
        const char* manager = m_calculator.manager.constData();
        when<QDialog>([manager] { return qobject_cast<QDialog*>(find(manager)); },
                      [](QDialog* d) { ListDriver::clickButton(*d, ListDriver::SavedListModel::Button::Load, 0); });
        when<QWidget>([screen] { return find(screen); },
                      [this](QWidget*) { shoot(m_prefix + QStringLiteral(".png")); });
        when<QPushButton>([] { return find<QPushButton>("Report"); }, [](QPushButton* b) { click(b); });
        when<QWidget>([] { return find("reportPreview"); },
                      [this](QWidget* preview) {
                          shoot(m_prefix + QStringLiteral("-report.png"));
                          preview->close();
                      });
        when<QPushButton>([] { return find("reportPreview") ? nullptr : find<QPushButton>("exit"); },
                          [](QPushButton* b) { click(b); });
        when<QPushButton>([] { return find<QPushButton>("CmdExit"); }, [](QPushButton* b) { click(b); });
    }

    void tick()
    {
        if (m_shooting || finished())
            return;
        const size_t step = m_next;
        if (m_steps[step]()) {
            std::fprintf(stderr, "step %zu done\n", step + 1);
            m_next = step + 1;
            m_waited = 0;
        } else if (++m_waited > 100) {
            std::fprintf(stderr, "step %zu found nothing to act on\n", step + 1);
            QApplication::exit(2);
        }
    }

    QString m_prefix;
    QString m_account;
    QString m_password;
    QString m_saveName;
    CalculatorWalk m_calculator;
    std::vector<std::function<bool()>> m_steps;
    size_t m_next = 0;
    int m_waited = 0;
    bool m_shooting = false;
    QTimer m_timer;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 10) {
        std::fprintf(stderr, "usage: %s OUT_PREFIX ACCOUNT PASSWORD SAVE_NAME MENU_ITEM SCREEN BOX VALUE MANAGER\n",
                     argv[0]);
        return 2;
    }
    ProgramFont::apply();
    WidgetPrompter prompter;
    RunState state(prompter, QDir::current());
    CalculatorRegistry calculators;
    SolidContentScreens::addTo(calculators);
    CalcScreenshots walk(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                         QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
                         CalculatorWalk{argv[5], argv[6], argv[7], QString::fromLocal8Bit(argv[8]), argv[9]});
    StartUp run(state, calculators);
    const int result = run.run();
    if (!walk.finished()) {
        std::fprintf(stderr, "the walk did not finish\n");
        return 1;
    }
    return result;
}
