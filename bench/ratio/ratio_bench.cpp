// Median time of the weight-ratio path of the ratio workspace over a workspace of 30 resin
// and 30 curing agent components: Calculate clicked, the chooser shown, Report clicked, the
// weight-ratio screen shown, a new ratio typed and left, its report clicked and the report
// document built (timed until its preview window is made), then until that preview is shown
// with its pages. Beside it, in the same run, the floors: a bare dialog holding a table of the
// same 60 rows shown and a bare document of the same rows built; and a bare print preview of
// that document shown. On the embedded and the PostgreSQL server; the calls the path sends to
// the server are counted. Widgets are offscreen unless QT_QPA_PLATFORM says otherwise.
// Usage: ratio_bench SERVER_INI (the file scripts/pg-test-server.sh writes).

#include "BenchPrompter.h"
#include "CountingServer.h"
#include "LibpqConnection.h"
#include "ListDriver.h"
#include "ShowPainted.h"
#include "TakingTurns.h"

#include "calc/MixtureCalculation.h"
#include "ratio/ui/RatioWorkspaces.h"
#include "screens/Prompter.h"
#include "screens/RunState.h"
#include "server/Converter.h"
#include "server/ServerConnector.h"
#include "server/embedded/EmbeddedAccounts.h"
#include "store/WorkspaceTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>

using namespace pu::calc;
using namespace pu::ratio::ui;
using namespace pu::server;
using namespace pu::screens;
using namespace pu::store;

namespace {

constexpr int warmUp = 3;
constexpr int rounds = 21;
constexpr int componentsEach = 30;
const QString kSaveName = QStringLiteral("Bench");

using Clock = std::chrono::steady_clock;
double microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double median(std::vector<double> times)
{
    if (times.empty())
        return -1;
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    return times[times.size() / 2];
}


// 30 components of each product, calculated by the server and saved as one workspace in t05.
bool saveWorkspace(const QDir& folder, pu::server::CalcServer& server)
{
    bool lost = false;
    pu::server::Converter converter(server, [&lost] { lost = true; });
    const auto blend = [&](const ProductKind& kind, const char* prefix, int mode, int base, int step) {
        MixtureCursor cursor(kind, pu::core::GridColumns::MixtureGrid::WorkspacePage);
        MixtureCalculation calculation(cursor);
        for (int i = 1; i <= componentsEach; ++i) {
            calculation.add(QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(i, 2, 10, QLatin1Char('0')),
                            pu::core::Figure(10 + i));
            calculation.endInitialState(); // the first digit typed
            calculation.process(mode, pu::core::Figure(base + step * i), converter);
        }
        return cursor.rows();
    };
    SavedWorkspace workspace{QStringLiteral("Paint"), blend(ProductKind::resin(), "Resin", 1, 40, 5),
                             QStringLiteral("Hardener"), blend(ProductKind::curingAgent(), "Hardener", 1, 4, 1),
                             pu::core::Figure(1)};
    if (lost || workspace.resinRows.size() != componentsEach || workspace.curingAgentRows.size() != componentsEach)
        return false;
    auto t05 = WorkspaceTable::open(folder, DbfTable::Access::Exclusive);
    return t05 && !t05.value()->replace(kSaveName, workspace);
}

// The path timed on one server: the workspace opened over `folder` with its saved
// workspace loaded, and each round from Calculate to the new ratio's report shown.
class WeightRatioPath
{
public:
    WeightRatioPath(const QDir& folder, std::unique_ptr<pu::server::CalcServer> server) : m_state(m_prompter, folder)
    {
        auto counting = std::make_unique<CountingServer>(std::move(server));
        m_counter = counting.get();
        m_state.connection = std::move(counting);
        if (!saveWorkspace(folder, *m_counter))
            return;
        m_workspace = RatioWorkspaces::make(m_state, RatioWorkspaces::results(m_state), nullptr);
        if (!m_workspace || !showPainted(*m_workspace))
            return;
        m_prompter.scripts[QStringLiteral("formula5")]
            = [](QDialog& d) { ListDriver::clickButton(d, ListDriver::SavedListModel::Button::Load, 0); };
        QTest::mouseClick(m_workspace->findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
        m_ready = m_workspace->findChild<QLineEdit*>(QStringLiteral("savename"))->text() == kSaveName;

        m_prompter.scripts[QStringLiteral("mix_1")]
            = [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("next")), Qt::LeftButton); };
        m_prompter.scripts[QStringLiteral("mix_report")] = [](QDialog& d) {
            auto* newer = d.findChild<QLineEdit*>(QStringLiteral("newer"));
            QTest::mouseClick(newer, Qt::LeftButton);
            QTest::keyClicks(newer, QStringLiteral("2"));
            QTest::keyClick(newer, Qt::Key_Return);
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("R2")), Qt::LeftButton);
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton); // No thinner
        };
        m_prompter.given[QStringLiteral("reportPreview")] = [this] { m_built = microsecondsSince(m_start); };
        m_prompter.scripts[QStringLiteral("reportPreview")]
            = [this](QDialog&) { m_shown = microsecondsSince(m_start); };
    }

    bool ready() const { return m_ready; }
    int calls() const { return m_counter->conversions(); }

    // Until the report is built; the time until its preview is shown is kept.
    double round()
    {
        m_built = m_shown = -1;
        m_start = Clock::now();
        QTest::mouseClick(m_workspace->findChild<QPushButton*>(QStringLiteral("Report")), Qt::LeftButton);
        if (m_prompter.failed || m_shown < 0)
            return -1;
        previewShown.push_back(m_shown);
        return m_built;
    }
    std::vector<double> previewShown;

private:
    BenchPrompter m_prompter;
    RunState m_state;
    CountingServer* m_counter = nullptr;
    std::unique_ptr<QDialog> m_workspace;
    bool m_ready = false;
    Clock::time_point m_start;
    double m_built = -1;
    double m_shown = -1;
};

// The rows of the floors: 60 rows of 8 texts.
constexpr int kColumns = 8;
QString floorCell(int row, int column)
{
    return column == 0 ? QStringLiteral("Component %1").arg(row)
                       : QStringLiteral("%1.%2").arg(row * 7 + column).arg(column * 1111);
}

// A bare report document of the rows, built from its HTML as the reports are.
std::unique_ptr<QTextDocument> bareDocument()
{
    QString html = QStringLiteral("<html><body><h2>Report</h2><table border=\"1\" cellspacing=\"0\">");
    for (int r = 0; r < 2 * componentsEach; ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < kColumns; ++c)
            html += QStringLiteral("<td>%1</td>").arg(floorCell(r, c));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    return document;
}

// The floor of the path until the report is built: a bare dialog with a table of the rows
// shown, and the bare document built.
double floorBuilt()
{
    const Clock::time_point start = Clock::now();
    QDialog dialog;
    auto* table = new QTableWidget(2 * componentsEach, kColumns, &dialog);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < kColumns; ++c)
            table->setItem(r, c, new QTableWidgetItem(floorCell(r, c)));
    (new QVBoxLayout(&dialog))->addWidget(table);
    dialog.resize(1000, 700);
    if (!showPainted(dialog))
        return -1;
    const std::unique_ptr<QTextDocument> document = bareDocument();
    return document->isEmpty() ? -1 : microsecondsSince(start);
}

// The floor of the preview: a bare print preview of the bare document on an A4 page, shown.
double floorPreview()
{
    const std::unique_ptr<QTextDocument> document = bareDocument();
    const Clock::time_point start = Clock::now();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* p) { document->print(p); });
    preview.setWindowState(Qt::WindowMaximized);
    if (!showPainted(preview))
        return -1;
    return microsecondsSince(start);
}

void print(const char* what, double value, const char* unit = "ms")
{
    std::printf("  %-52s %9.3f %s\n", what, value, unit);
}

// The path and its floors on one server, taking turns.
bool measure(const char* server, const QDir& folder, std::unique_ptr<pu::server::CalcServer> connection)
{
    WeightRatioPath path(folder, std::move(connection));
    if (!path.ready()) {
        std::fprintf(stderr, "%s: the workspace was not set up\n", server);
        return false;
    }
    const int callsBefore = path.calls();
    const std::vector<double> times
        = TakingTurns::medianOfOwnTimes({[&] { return path.round(); }, floorBuilt, floorPreview}, warmUp, rounds);
    const int callsPerRound = (path.calls() - callsBefore) / (warmUp + rounds);
    const double shown = median(path.previewShown);
    std::printf(" %s\n", server);
    print("Calculate to the new ratio's report built", times[0] / 1000);
    print("floor: 60-row table dialog shown + 60-row document", times[1] / 1000);
    print("ratio (goal 1.50 or less)", times[0] / times[1], "");
    print("Calculate to the report's preview shown", shown / 1000);
    print("floor above + a bare print preview of the document", (times[1] + times[2]) / 1000);
    print("ratio", shown / (times[1] + times[2]), "");
    std::printf("  %-52s %9d\n", "server calls the path makes", callsPerRound);
    return times[0] >= 0 && callsPerRound == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SERVER_INI\n", argv[0]);
        return 2;
    }
    const QSettings ini(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    const QString account = QStringLiteral("R%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(9)).toUpper();
    const QString password = QStringLiteral("bench");
    std::printf("The weight-ratio path over %d + %d components, median of %d rounds\n", componentsEach, componentsEach,
                rounds);

    QTemporaryDir embeddedWork;
    const QDir embeddedFolder(embeddedWork.path());
    if (EmbeddedAccounts::create(embeddedFolder, account, password, 0, PasswordHasher({1, 8192}))
        != EmbeddedAccounts::Created) {
        std::fprintf(stderr, "embedded account not created\n");
        return 1;
    }
    pu::server::ServerConnector::Result embedded = pu::server::ServerConnector::connect(
        {pu::server::ServerLine::Kind::Embedded, {}, {}}, account, password, embeddedFolder);
    if (!embedded.server) {
        std::fprintf(stderr, "embedded: %s\n", qPrintable(embedded.error));
        return 1;
    }
    const bool embeddedOk = measure("embedded", embeddedFolder, std::move(embedded.server));

    if (!LibpqConnection::createAccount(ini, account, password)) {
        std::fprintf(stderr, "PostgreSQL account not created\n");
        return 1;
    }
    const pu::server::ServerLine line{
        pu::server::ServerLine::Kind::PostgreSql,
        QStringLiteral("%1,%2").arg(ini.value("server/host").toString(), ini.value("server/port").toString()),
        ini.value("server/database").toString()};
    QTemporaryDir pgWork;
    pu::server::ServerConnector::Result pg
        = pu::server::ServerConnector::connect(line, account, password, QDir(pgWork.path()));
    if (!pg.server) {
        std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(pg.error));
        return 1;
    }
    const bool pgOk = measure("PostgreSQL", QDir(pgWork.path()), std::move(pg.server));
    if (embeddedOk && pgOk)
        std::printf(" The path sends nothing to the server: its server part and that part's libpq floor are 0.\n");
    else
        std::fprintf(stderr, "a path failed, or sent calls to the server that have no libpq floor here\n");
    return embeddedOk && pgOk ? 0 : 1;
}
