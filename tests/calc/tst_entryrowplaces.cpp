/*
 * Opens the calculator screens for real and compares the rectangles and visibility of the widgets
 * in the entry row. SolidScreen builds a single-product screen on a fake server and tables in
 * memory, while the mixture case goes through a logged-in run on the embedded backend. The cases
 * look widgets up by object name and map them to the screen's coordinates, so positions from
 * different parent widgets can be compared. Where something is about to appear, the places are
 * taken before and compared after.
 */
#include "FakeCalcServer.h"
#include "LoggedInRun.h"
#include "MemoryStorage.h"
#include "MixtureDriver.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "calc/ui/EntryBox.h"
#include "calc/ui/MixtureScreens.h"
#include "calc/ui/SolidContentScreen.h"
#include "screens/RunState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace pu::calc;
using namespace pu::calc::ui;
using namespace pu::screens;

namespace {

// One single-product screen over a fake server and a table in memory.
struct SolidScreen
{
    // The language and the connection are set before the screen is built from the state. The
    // screen must then be exposed, because widget positions and isVisible() mean nothing until it
    // is shown and laid out.
    explicit SolidScreen(int language) : state(prompter, QDir(dir.path()))
    {
        state.setLanguage(language);
        state.connection = std::make_unique<FakeCalcServer>();
        screen = std::make_unique<SolidContentScreen>(state, ProductKind::resin(),
                                                      std::make_unique<MemoryTables>(storage));
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        QApplication::setActiveWindow(screen.get());
    }
    template <class T = QWidget>
    T* find(const char* name) const
    {
        return screen->findChild<T*>(QLatin1String(name));
    }
    // Where a widget is, in the screen's coordinates.
    QRect placeOf(const char* name) const
    {
        // The widget is used without a null check, so the name must be that of an existing child.
        QWidget* w = find(name);
        return QRect(w->mapTo(screen.get(), QPoint(0, 0)), w->size());
    }

    // The order of these members matters. The state is built from the folder and the prompter, and
    // the screen from the state and the storage. Destruction runs in reverse, so the screen goes
    // before what it was built on.
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    RunState state;
    MemoryStorage storage;
    std::unique_ptr<SolidContentScreen> screen;
};

// Matches labels whose whole text is "%", so a caption such as "OH%" is not counted.
QStringList visiblePercentUnits(QWidget& screen)
{
    QStringList shown;
    for (QLabel* label : screen.findChildren<QLabel*>())
        if (label->text() == u"%" && label->isVisible())
            shown << label->objectName();
    return shown;
}

} // namespace

// Where the entry row's parts stand: the Chinese sentence of the solid content reads whole,
// showing the INF box moves nothing, and the captions go with their boxes.
class TestEntryRowPlaces : public QObject
{
    Q_OBJECT

private slots:
    void solidContentSentenceReadsWhole_data();
    void solidContentSentenceReadsWhole();
    void infBoxMovesNothing();
    void emptyMixtureShowsNoCaptions();
};

void TestEntryRowPlaces::solidContentSentenceReadsWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("Chinese") << 1;
}

// "固成份(RESC%)为 [100.00%] 情况下之以下数据或 [新增]": the button closes the sentence.
void TestEntryRowPlaces::solidContentSentenceReadsWhole()
{
    QFETCH(int, language);
    SolidScreen s(language);
    const QRect label = s.placeOf("Label2");
    const QRect sc = s.placeOf("sc");
    const QRect add = s.placeOf("add");
    QVERIFY(label.right() < sc.left());
    QVERIFY(sc.right() < add.left());
    // Two pixels of play allow for widgets of different heights, whose centres are rounded to
    // whole pixels.
    QVERIFY(qAbs(sc.center().y() - add.center().y()) <= 2);
    auto* rest = s.find<QLabel>("Label7");
    if (language == 1) {
        QCOMPARE(rest->text(), QStringLiteral("情况下之以下数据或"));
        const QRect restPlace = s.placeOf("Label7");
        QVERIFY2(sc.right() < restPlace.left() && restPlace.right() < add.left(),
                 qPrintable(QStringLiteral("sc %1-%2, text %3-%4, add %5-%6")
                                .arg(sc.left())
                                .arg(sc.right())
                                .arg(restPlace.left())
                                .arg(restPlace.right())
                                .arg(add.left())
                                .arg(add.right())));
        QVERIFY(qAbs(restPlace.center().y() - add.center().y()) <= 2);
    } else {
        // The English wording has no text between the box and the button, so a hidden label and an
        // empty one are both accepted.
        QVERIFY(!rest->isVisible() || rest->text().isEmpty());
    }
}

void TestEntryRowPlaces::infBoxMovesNothing()
{
    SolidScreen s(0);
    auto* inf = s.find<QCheckBox>("INF");
    QVERIFY(!inf->isVisible());
    // Taken while INF is still hidden. If the layout kept no room for it, showing it would shift
    // at least one of these rectangles.
    const QRect grid = s.placeOf("Grid1");
    const QRect ohvalue = s.placeOf("ohvalue");
    const QRect ohew = s.placeOf("ohew");
    QTest::mouseClick(s.find("ohew"), Qt::LeftButton);
    QVERIFY(inf->isVisible());
    // A layout change is carried out through posted events. Without handling them first, the old
    // places would be compared and the check would pass for nothing.
    QApplication::processEvents();
    QCOMPARE(s.placeOf("Grid1"), grid);
    QCOMPARE(s.placeOf("ohvalue"), ohvalue);
    QCOMPARE(s.placeOf("ohew"), ohew);
}

void TestEntryRowPlaces::emptyMixtureShowsNoCaptions()
{
    LoggedInRun run(TestBackend::Kind::Embedded);
    QVERIFY2(run.backend, qPrintable(run.error));
    auto screen = MixtureScreens::resin(*run.state, nullptr);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    QApplication::setActiveWindow(screen.get());
    const auto shownCaptions = [&] {
        QStringList shown;
        for (QLabel* label : screen->findChildren<QLabel*>())
            if (label->isVisible()
                && QStringList({"Quantity", "OH Value (mg/g)", "OH%", "OH(EW)"}).contains(label->text()))
                shown << label->text();
        return shown;
    };
    const QRect grid(screen->findChild<QTableView*>("Grid1")->mapTo(screen.get(), QPoint(0, 0)),
                     screen->findChild<QTableView*>("Grid1")->size());
    QCOMPARE(shownCaptions(), QStringList());
    QCOMPARE(visiblePercentUnits(*screen), QStringList());

    // The first component gives the boxes a row to edit, which brings out the captions.
    MixtureDriver(*screen, run.prompter).add(QStringLiteral("Comp X"), QStringLiteral("100"));
    QVERIFY(screen->findChild<EntryBox*>("ohvalue")->isVisible());
    // The quantity and the three OH figures have a caption each, and one of the boxes has a
    // separate "%" unit.
    QCOMPARE(shownCaptions().size(), 4);
    QCOMPARE(visiblePercentUnits(*screen).size(), 1);
    // Shown, they take the room they kept: the grid stays where it was.
    QCOMPARE(QRect(screen->findChild<QTableView*>("Grid1")->mapTo(screen.get(), QPoint(0, 0)),
                   screen->findChild<QTableView*>("Grid1")->size()),
             grid);
}

PU_TEST_GUI_MAIN(TestEntryRowPlaces)
#include "tst_entryrowplaces.moc"
