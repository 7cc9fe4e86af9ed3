// Median time of one committed entry in a resin mixture of 30 components through the screen
// oh on the PostgreSQL server on loopback: the OH value typed into its box and Enter, until
// the screen has painted what changed. Beside its floor, timed in turns in the same run: a
// bare dialog of the same size with a table of 30 rows and the boxes, where Enter makes one
// libpq prepared call of pu_oh, sets the row's changed cells and the boxes from its answer,
// and repaints what changed.
// Widgets are offscreen unless QT_QPA_PLATFORM says otherwise.
// Usage: mixture_screen_bench SERVER_INI (the file scripts/pg-test-server.sh writes).

#include "BenchAccount.h"
#include "BenchPrompter.h"
#include "CountingServer.h"
#include "LibpqConnection.h"
#include "ListDriver.h"
#include "ShowPainted.h"
#include "TakingTurns.h"

#include "calc/MixtureCalculation.h"
#include "calc/ui/MixtureScreens.h"
#include "screens/RunState.h"
#include "server/Converter.h"
#include "server/ServerConnector.h"
#include "store/MixtureTable.h"

#include <libpq-fe.h>

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cstdio>
#include <functional>

using namespace pu::calc;
using namespace pu::calc::ui;
using namespace pu::core;
using namespace pu::screens;
using namespace pu::server;
using namespace pu::store;

namespace {

constexpr int components = 30;
constexpr int rounds = 300;

// Types `text` over what the box shows and presses Enter, as a person does; then lets the
// window paint what changed.
void enter(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// The screen oh with a saved blend of 30 calculated components loaded; each round commits an
// OH value (150 and 250 in turn) at its first component.
class ScreenEntry
{
public:
    ScreenEntry(const QDir& folder, std::unique_ptr<CalcServer> server) : m_state(m_prompter, folder)
    {
        auto counting = std::make_unique<CountingServer>(std::move(server));
        m_counter = counting.get();
        m_state.connection = std::move(counting);
        if (!saveBlend(folder))
            return;
        m_screen = MixtureScreens::resin(m_state, nullptr);
        if (!showPainted(*m_screen))
            return;
        m_prompter.scripts[QStringLiteral("formula3")]
            = [](QDialog& d) { ListDriver::clickButton(d, ListDriver::SavedListModel::Button::Load, 0); };
        QTest::mouseClick(m_screen->findChild<QWidget*>(QStringLiteral("load")), Qt::LeftButton);
        QApplication::setActiveWindow(m_screen.get());
        m_box = m_screen->findChild<QLineEdit*>(QStringLiteral("ohvalue"));
        m_grid = m_screen->findChild<QTableView*>(QStringLiteral("Grid1"));
        m_ready = m_box && m_grid && m_grid->model()->rowCount() == components && !m_prompter.failed;
    }

    bool ready() const { return m_ready; }
    QSize size() const { return m_screen->size(); }

    bool round()
    {
        m_high = !m_high;
        const int before = m_counter->conversions();
        enter(m_box, m_high ? QStringLiteral("250") : QStringLiteral("150"));
        return m_counter->conversions() == before + 1 && !m_prompter.failed
            && m_grid->model()->index(0, 2).data().toString().trimmed()
            == (m_high ? QLatin1String("250.0000") : QLatin1String("150.0000"));
    }

private:
    bool saveBlend(const QDir& folder)
    {
        bool lost = false;
        Converter converter(*m_counter, [&lost] { lost = true; });
        MixtureCursor cursor(ProductKind::resin());
        MixtureCalculation calculation(cursor);
        for (int i = 1; i <= components; ++i) {
            calculation.add(QStringLiteral("Component %1").arg(i), Figure(i));
            calculation.endInitialState();
            calculation.process(1, Figure(100 + i), converter);
        }
        auto t03 = MixtureTable::open(folder, Product::Resin, DbfTable::Access::Exclusive);
        return !lost && cursor.size() == components && t03 && !calculation.save(*t03.value(), QStringLiteral("Blend"));
    }

    BenchPrompter m_prompter;
    RunState m_state;
    CountingServer* m_counter = nullptr;
    std::unique_ptr<QDialog> m_screen;
    QLineEdit* m_box = nullptr;
    QTableView* m_grid = nullptr;
    bool m_ready = false;
    bool m_high = false;
};

// The floor: a bare dialog of the screen's size, a table of 30 rows of 5 columns in the grid's
// font, the three figure boxes and the four total boxes. Enter in the first box makes one
// prepared pu_oh call and sets the row's three figure cells, the other two boxes and the
// three figure totals from its answer.
class FloorEntry
{
public:
    FloorEntry(PGconn* conn, QSize size) : m_conn(conn), m_model(components, 5)
    {
        for (int r = 0; r < components; ++r) {
            m_model.setItem(r, 0, new QStandardItem(QStringLiteral("Component %1").arg(r + 1)));
            for (int c = 1; c < 5; ++c)
                m_model.setItem(r, c, new QStandardItem(QStringLiteral("%1.0000").arg(100 + r + c, 14)));
        }
        auto* layout = new QGridLayout(&m_dialog);
        for (int i = 0; i < 3; ++i) {
            m_boxes[i] = new QLineEdit(&m_dialog);
            layout->addWidget(m_boxes[i], 0, i);
        }
        auto* view = new QTableView(&m_dialog);
        view->setModel(&m_model);
        view->setFont(QFont(QStringLiteral("monospace")));
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        layout->addWidget(view, 1, 0, 1, 4);
        for (int i = 0; i < 4; ++i) {
            m_totals[i] = new QLineEdit(&m_dialog);
            layout->addWidget(m_totals[i], 2, i);
        }
        QObject::connect(m_boxes[0], &QLineEdit::returnPressed, [this] { m_answered = commit(); });
        m_dialog.resize(size);
        m_ready = showPainted(m_dialog);
    }

    bool ready() const { return m_ready; }

    bool round()
    {
        m_high = !m_high;
        m_answered = false;
        enter(m_boxes[0], m_high ? QStringLiteral("250") : QStringLiteral("150"));
        return m_answered;
    }

private:
    bool commit()
    {
        const QByteArray value = m_boxes[0]->text().toLatin1();
        const char* parameters[] = {"1", value.constData(), "0.0000", "0.0000"};
        PGresult* result = PQexecPrepared(m_conn, "pu_oh", 4, parameters, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1;
        if (ok) {
            for (int c = 0; c < 3; ++c) {
                const QString text = QString::fromLatin1(PQgetvalue(result, 0, c));
                m_model.item(0, c + 2)->setText(text);
                m_totals[c + 1]->setText(text);
                if (c > 0)
                    m_boxes[c]->setText(text);
            }
        }
        PQclear(result);
        return ok;
    }

    PGconn* m_conn;
    QStandardItemModel m_model;
    QDialog m_dialog;
    QLineEdit* m_boxes[3] = {};
    QLineEdit* m_totals[4] = {};
    bool m_ready = false;
    bool m_high = false;
    bool m_answered = false;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchAccount bench = BenchAccount::make(argc, argv, u'C');
    if (!bench.ini)
        return 2;
    const QSettings& ini = *bench.ini;
    const ServerLine line{
        ServerLine::Kind::PostgreSql,
        QStringLiteral("%1,%2").arg(ini.value("server/host").toString(), ini.value("server/port").toString()),
        ini.value("server/database").toString()};
    QTemporaryDir work;
    const QDir folder(work.path());
    ServerConnector::Result pg = ServerConnector::connect(line, bench.name, bench.password, folder);
    if (!pg.server) {
        std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(pg.error));
        return 1;
    }
    PGconn* conn = LibpqConnection::open(ini, bench.name, bench.password);
    if (!conn)
        return 1;
    PQclear(PQprepare(conn, "pu_oh", "SELECT * FROM pu_oh($1, $2, $3, $4)", 4, nullptr));

    ScreenEntry screen(folder, std::move(pg.server));
    if (!screen.ready()) {
        std::fprintf(stderr, "the screen oh did not load its blend\n");
        return 1;
    }
    FloorEntry floor(conn, screen.size());
    const std::vector<double> times = TakingTurns::medianMicroseconds(
        {[&] { return screen.round(); }, [&] { return floor.ready() && floor.round(); }}, 20, rounds);
    PQfinish(conn);

    std::printf("One committed entry in a mixture of %d components through the screen, PostgreSQL on loopback, "
                "median of %d rounds\n",
                components, rounds);
    std::printf("  %-60s %9.1f us\n", "entry: OH value typed, Enter, painted (screen oh)", times[0]);
    std::printf("  %-60s %9.1f us\n", "floor: 1 libpq call, the cells and boxes set, painted", times[1]);
    std::printf("  %-60s %9.2f\n", "ratio (goal 1.50 or less)", times[0] / times[1]);
    return times[0] < 0 || times[1] < 0 ? 1 : 0;
}
