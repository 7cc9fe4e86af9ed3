// Walks through the calculators as a new user does, in the real program under an X server,
// and takes screenshots of the whole screen with ImageMagick's import:
//   calc_screenshots OUT_DIR LANGUAGE ACCOUNT PASSWORD
// LANGUAGE (en, zh) names the shots and picks the names typed. In each single-product
// calculator (C101, C102) it adds the solid contents 50 % and 25 %, types the worked
// example's value at 50 %, saves, clears, loads back through the manager and shoots the
// screen and its report preview (pu_oh-LANGUAGE.png, pu_oh-report-LANGUAGE.png, the same for
// pu_nco); then it clears and saves a second product at 100 %. In each mixture calculator
// (C103, C104) it takes both products with Search, gives them quantities and saves the blend;
// opens the screen again and loads the blend; clears, takes the saved blend and one more
// solid content with Search into a new blend, saves it and shoots the picker (f1-LANGUAGE.png,
// f2-LANGUAGE.png), the screen (oh-LANGUAGE.png, nco-LANGUAGE.png) and its report preview
// (oh-report-LANGUAGE.png, nco-report-LANGUAGE.png). Run in a working folder whose embedded
// server holds the account; scripts/calc-screenshots.sh does all of it.

#include "ListDriver.h"

#include "calc/ui/MixtureScreens.h"
#include "calc/ui/SolidContentScreens.h"
#include "screens/CalculatorRegistry.h"
#include "screens/ProgramFont.h"
#include "screens/RunState.h"
#include "screens/WidgetPrompter.h"
#include "shell/StartUp.h"

#include "ScreenshotWalk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

using namespace pu::calc::ui;
using namespace pu::screens;
using namespace pu::shell;

// A single-product calculator walked through: two products saved.
struct SingleWalk
{
    QByteArray menuItem; // objectName of the menu item
    QByteArray screen;   // objectName of the calculator's window
    QByteArray box;      // objectName of the entry box typed into
    QByteArray manager;  // objectName of the saved-calculation manager
    QString first;       // saved with its value typed at 50 % (and 25 % added)
    QString firstValue;
    QString second; // saved with its value typed at 100 % after Clear
    QString secondValue;
};

// A mixture calculator walked through over the products of its single-product walk, whose
// picker lists them as: first at 100 %, 50 % and 25 %, second at 100 %, then the blends.
struct MixtureWalk
{
    QByteArray menuItem;
    QByteArray screen;
    QByteArray picker;
    QByteArray manager;
    QString blend;    // first 50 % and second, saved
    QString newBlend; // the blend and first 25 %, saved, shot and reported
};

// The steps of the walk, each tried every 100 ms until it finds what it acts on.
class CalcScreenshots : public ScreenshotWalk
{
public:
    CalcScreenshots(QString outDir, QString language, QString account, QString password)
        : m_outDir(std::move(outDir)),
          m_language(std::move(language)),
          m_account(std::move(account)),
          m_password(std::move(password))
    {
        build();
        start();
    }

private:
    // Inside the modal dialog of that objectName only.
    template <class T = QWidget>
    static T* inDialog(const QByteArray& dialog, const QByteArray& name)
    {
        QWidget* d = find(dialog);
        return d ? d->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    // A name box: clicked, what it holds selected and typed over.
    static void typeName(QLineEdit* name, const QString& text)
    {
        click(name);
        name->selectAll();
        type(name, text);
    }
    QString shot(const QByteArray& name) const
    {
        return QStringLiteral("%1/%2-%3.png").arg(m_outDir, QLatin1String(name), m_language);
    }
    // The names are kept by the steps, which run after the walk's descriptions are gone.
    void clickButton(QByteArray name)
    {
        when<QPushButton>([name] { return find<QPushButton>(name); }, [](QPushButton* b) { click(b); });
    }
    void clickIn(QByteArray dialog, QByteArray button)
    {
        when<QPushButton>([dialog, button] { return inDialog<QPushButton>(dialog, button); },
                          [](QPushButton* b) { click(b); });
    }
    // The menu item, once no screen of the menu is open any more.
    void open(QByteArray menuItem)
    {
        when<QWidget>(
            [menuItem] {
                QWidget* modal = QApplication::activeModalWidget();
                QWidget* item = find(menuItem);
                return item && (!modal || modal == item->window()) ? item : nullptr;
            },
            [](QWidget* item) { click(item); });
    }
    // Clicks into a box, types over what it shows and clicks into the grid, which commits the
    // value. (After Enter, the screen would hold the next click once.)
    void enter(QByteArray box, const QString& value)
    {
        when<QLineEdit>([box] { return find<QLineEdit>(box); },
                        [value](QLineEdit* entry) {
                            click(entry);
                            entry->selectAll();
                            QTest::keyClicks(entry, value);
                            auto* grid = entry->window()->findChild<QAbstractItemView*>(QStringLiteral("Grid1"));
                            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                              QPoint(4, grid->viewport()->height() - 4));
                        });
    }
    // Load on a row of a list dialog (a manager or a picker), with a shot of it first.
    void loadFrom(QByteArray dialog, int row, const QString& shotPath = {})
    {
        when<QDialog>([dialog] { return qobject_cast<QDialog*>(find(dialog)); },
                      [this, row, shotPath](QDialog* d) {
                          if (!shotPath.isEmpty())
                              shoot(shotPath);
                          ListDriver::clickButton(*d, ListDriver::SavedListModel::Button::Load, row);
                      });
    }
    void save(QByteArray saveButton, const QString& name)
    {
        when<QLineEdit>([] { return find<QLineEdit>("proname"); },
                        [name, saveButton](QLineEdit* box) {
                            typeName(box, name);
                            click(box->window()->findChild<QPushButton*>(QString::fromLatin1(saveButton)));
                        });
        clickIn("messagebox_1line_exit", "Command1"); // saved
    }
    // The screen shot, its report previewed and shot, the preview closed.
    void shootWithReport(QByteArray screen, const QString& screenShot, const QString& reportShot)
    {
        when<QWidget>([screen] { return find(screen); }, [this, screenShot](QWidget*) { shoot(screenShot); });
        clickButton("Report");
        when<QWidget>([] { return find("reportPreview"); },
                      [this, reportShot](QWidget* preview) {
                          shoot(reportShot);
                          preview->close();
                      });
    }
    void exitScreen()
    {
        when<QPushButton>([] { return find("reportPreview") ? nullptr : find<QPushButton>("exit"); },
                          [](QPushButton* b) { click(b); });
    }
    void add(const QString& percent)
    {
        clickButton("add");
        when<QLineEdit>([] { return inDialog<QLineEdit>("add_per", "per"); },
                        [percent](QLineEdit* per) {
                            type(per, percent);
                            click(per->window()->findChild<QPushButton*>(QStringLiteral("Command1")));
                        });
    }
    // Search, the picker's row taken, its quantity typed.
    void take(const MixtureWalk& walk, int row, const QString& quantity, const QString& pickerShot = {})
    {
        clickButton("search");
        loadFrom(walk.picker, row, pickerShot);
        enter("quantity", quantity);
    }

    void single(const SingleWalk& walk)
    {
        const QByteArray& screen = walk.screen;
        const QByteArray& box = walk.box;
        open(walk.menuItem);
        when<QWidget>([screen] { return find(screen); }, [](QWidget*) {});
        add(QStringLiteral("50"));
        add(QStringLiteral("25"));
        // From 25.00% up to 50.00% with the keyboard.
        when<QComboBox>([] { return find<QComboBox>("sc"); },
                        [](QComboBox* sc) {
                            sc->setFocus(Qt::MouseFocusReason);
                            QTest::keyClick(sc, Qt::Key_Up);
                        });
        enter(box, walk.firstValue);
        save("Command2", walk.first);
        clickButton("Command5"); // Clear
        clickButton("Command4"); // Load
        loadFrom(walk.manager, 0);
        shootWithReport(screen, shot(screen), shot(screen + "-report"));
        clickButton("Command5");
        enter(box, walk.secondValue); // at 100 %, the row a cleared calculation keeps
        save("Command2", walk.second);
        exitScreen();
    }

    void mixture(const MixtureWalk& walk)
    {
        const QByteArray& screen = walk.screen;
        open(walk.menuItem);
        when<QWidget>([screen] { return find(screen); }, [](QWidget*) {});
        take(walk, 1, QStringLiteral("60"));
        take(walk, 3, QStringLiteral("40"));
        save("save", walk.blend);
        exitScreen();
        // Opened again: the blend loaded back, then a new blend made of it.
        open(walk.menuItem);
        clickButton("load");
        loadFrom(walk.manager, 0);
        clickButton("clear");
        take(walk, 4, QStringLiteral("70"), shot(walk.picker));
        take(walk, 2, QStringLiteral("30"));
        save("save", walk.newBlend);
        shootWithReport(screen, shot(screen), shot(screen + "-report"));
        if (screen == "oh")
            scaleAndUndo();
        exitScreen();
    }
    // The blend scaled to a batch of 250 (the dialog shot), then the grid's menu with the step
    // to undo (shot) and the scaling undone with it.
    void scaleAndUndo()
    {
        clickButton("scale");
        when<QLineEdit>([] { return inDialog<QLineEdit>("scale_to", "scaleTarget"); },
                        [this](QLineEdit* target) {
                            target->selectAll();
                            QTest::keyClicks(target, QStringLiteral("250"));
                            shoot(shot("scale"));
                            click(target->window()->findChild<QPushButton*>(QStringLiteral("Command1")));
                        });
        when<QAbstractItemView>([] { return find("scale_to") ? nullptr : find<QAbstractItemView>("Grid1"); },
                                [](QAbstractItemView* grid) {
                                    const QPoint at(grid->viewport()->width() / 3, grid->viewport()->height() / 2);
                                    // The menu runs its own loop; the next step finds it there.
                                    QTimer::singleShot(0, grid, [grid, at] {
                                        QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                                                grid->viewport()->mapToGlobal(at));
                                        QApplication::sendEvent(grid->viewport(), &event);
                                    });
                                });
        when<QMenu>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                    [this](QMenu* menu) {
                        shoot(shot("undo"));
                        for (QAction* action : menu->actions())
                            if (action->shortcut() == QKeySequence(Qt::ControlModifier | Qt::Key_Z)) {
                                menu->setActiveAction(action);
                                QTest::keyClick(menu, Qt::Key_Return);
                                return;
                            }
                        menu->close();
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
        const bool zh = m_language == QLatin1String("zh");
        const auto name = [zh](const char* en, const char* chinese) { return QString::fromUtf8(zh ? chinese : en); };
        single({"C101", "pu_oh", "ohvalue", "formula1", name("Resin A", "树脂 A"), QStringLiteral("100"),
                name("Resin B", "树脂 B"), QStringLiteral("200")});
        single({"C102", "pu_nco", "nco_per", "formula2", name("Hardener A", "固化剂 A"), QStringLiteral("20"),
                name("Hardener B", "固化剂 B"), QStringLiteral("10")});
        mixture(
            {"C103", "oh", "f1", "formula3", name("Resin blend 1", "混合树脂 1"), name("Resin blend 2", "混合树脂 2")});
        mixture({"C104", "nco", "f2", "formula4", name("Hardener blend 1", "混合固化剂 1"),
                 name("Hardener blend 2", "混合固化剂 2")});
        open("CmdExit");
    }

    QString m_outDir;
    QString m_language;
    QString m_account;
    QString m_password;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s OUT_DIR LANGUAGE ACCOUNT PASSWORD\n", argv[0]);
        return 2;
    }
    ProgramFont::apply();
    WidgetPrompter prompter;
    RunState state(prompter, QDir::current());
    CalculatorRegistry calculators;
    SolidContentScreens::addTo(calculators);
    MixtureScreens::addTo(calculators);
    CalcScreenshots walk(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                         QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    StartUp run(state, calculators);
    const int result = run.run();
    if (!walk.finished()) {
        std::fprintf(stderr, "the walk did not finish\n");
        return 1;
    }
    return result;
}
