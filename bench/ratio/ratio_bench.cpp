// Median time from Calculate in the ratio workspace to a new ratio's report preview shown
// with its pages, over a workspace of 30 + 30 and of 300 + 300 components: the weight-ratio
// path on the embedded server (it sends nothing to a server) and the volume-ratio path on
// PostgreSQL (its pper calls go to the server). Calculate clicked, the chooser shown, on the
// volume path the specific gravities typed, the result screen shown, a new ratio typed and
// left, its report clicked, the report document built (timed until its preview window is
// made), then until that preview is shown with its pages. Beside it, in turns in the same run,
// the floors: a bare dialog holding a table of the same rows shown; the program's own report
// document (the one the path previewed last) built and shown in a bare print preview; and on
// PostgreSQL the path's own server calls, the same pper statements, through libpq.
// Widgets are offscreen unless QT_QPA_PLATFORM says otherwise.
// Usage: ratio_bench SERVER_INI (the file scripts/pg-test-server.sh writes).

#include "BenchPrompter.h"
#include "CountingServer.h"
#include "LibpqConnection.h"
#include "ListDriver.h"
#include "ShowPainted.h"
#include "TakingTurns.h"

#include "calc/MixtureCalculation.h"
#include "ratio/ui/RatioResultScreen.h"
#include "ratio/ui/RatioWorkspaces.h"
#include "reports/ReportPage.h"
#include "reports/ReportWriter.h"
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
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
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
#include <optional>

using namespace pu::calc;
using namespace pu::ratio::ui;
using namespace pu::server;
using namespace pu::screens;
using namespace pu::store;

namespace {

constexpr int warmUp = 3;
constexpr int rounds = 15;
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

// `count` components of each product, calculated by the server and saved as one workspace in t05.
bool saveWorkspace(const QDir& folder, pu::server::CalcServer& server, int count)
{
    bool lost = false;
    pu::server::Converter converter(server, [&lost] { lost = true; });
    const auto blend = [&](const ProductKind& kind, const char* prefix, int mode, int base, int step) {
        MixtureCursor cursor(kind, pu::core::GridColumns::MixtureGrid::WorkspacePage);
        MixtureCalculation calculation(cursor);
        for (int i = 1; i <= count; ++i) {
            calculation.add(QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(i, 3, 10, QLatin1Char('0')),
                            pu::core::Figure(10 + i % 50));
            calculation.endInitialState(); // the first digit typed
            calculation.process(mode, pu::core::Figure(base + step * (i % 40)), converter);
        }
        return cursor.rows();
    };
    SavedWorkspace workspace{QStringLiteral("Paint"), blend(ProductKind::resin(), "Resin", 1, 40, 5),
                             QStringLiteral("Hardener"), blend(ProductKind::curingAgent(), "Hardener", 1, 4, 1),
                             pu::core::Figure(1)};
    if (lost || int(workspace.resinRows.size()) != count || int(workspace.curingAgentRows.size()) != count)
        return false;
    auto t05 = WorkspaceTable::open(folder, DbfTable::Access::Exclusive);
    return t05 && !t05.value()->replace(kSaveName, workspace);
}

void clickNamed(QDialog& d, const char* name)
{
    QTest::mouseClick(d.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

void typeInto(QDialog& d, const char* name, const QString& text)
{
    auto* box = d.findChild<QLineEdit*>(QString::fromLatin1(name));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

enum class Working { Weight, Volume };

// The path timed on one server: the workspace opened over `folder` with its saved
// workspace loaded, and each round from Calculate to the new ratio's report shown.
class RatioPath
{
public:
    RatioPath(const QDir& folder, std::unique_ptr<pu::server::CalcServer> server, int count, Working working)
        : m_state(m_prompter, folder)
    {
        auto counting = std::make_unique<CountingServer>(std::move(server));
        m_counter = counting.get();
        m_state.connection = std::move(counting);
        if (!saveWorkspace(folder, *m_counter, count))
            return;
        m_workspace = RatioWorkspaces::make(m_state, RatioWorkspaces::results(m_state), nullptr);
        if (!m_workspace || !showPainted(*m_workspace))
            return;
        m_prompter.scripts[QStringLiteral("formula5")]
            = [](QDialog& d) { ListDriver::clickButton(d, ListDriver::SavedListModel::Button::Load, 0); };
        QTest::mouseClick(m_workspace->findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
        m_ready = m_workspace->findChild<QLineEdit*>(QStringLiteral("savename"))->text() == kSaveName;

        if (working == Working::Weight) {
            m_prompter.scripts[QStringLiteral("mix_1")] = [](QDialog& d) { clickNamed(d, "next"); };
            m_prompter.scripts[QStringLiteral("mix_report")] = [](QDialog& d) {
                typeInto(d, "newer", QStringLiteral("2"));
                clickNamed(d, "R2");
                clickNamed(d, "Command2"); // Exit, then No to keeping the thinner
            };
        } else {
            m_prompter.scripts[QStringLiteral("mix_1")] = [](QDialog& d) {
                auto* volume = d.findChild<QRadioButton*>(QStringLiteral("Option2"));
                QTest::mouseClick(volume, Qt::LeftButton, {}, QPoint(8, volume->height() / 2));
                clickNamed(d, "next");
            };
            m_prompter.scripts[QStringLiteral("mix_2")] = [](QDialog& d) {
                for (const auto& [box, sg] : {std::pair{"P", "1.2"}, {"H", "1"}, {"S", "0.9"}, {"Ha", "0.87"}})
                    typeInto(d, box, QString::fromLatin1(sg));
                clickNamed(d, "Command1");
            };
            m_prompter.scripts[QStringLiteral("mix_3")] = [](QDialog& d) {
                // A tenth above the original, so that the thinner fits its box at every size.
                const QString original = d.findChild<QLineEdit*>(QStringLiteral("original"))->text().trimmed();
                const pu::core::Figure wanted = pu::core::Figure::parse(original).value_or(pu::core::Figure(1))
                    * pu::core::Figure::fromRatio(11, 10);
                typeInto(d, "New", wanted.toText(4));
                clickNamed(d, "Report2");
                clickNamed(d, "Command2");
            };
        }
        m_prompter.given[QStringLiteral("reportPreview")] = [this](QDialog& preview) {
            m_built = microsecondsSince(m_start);
            if (auto* screen = qobject_cast<RatioResultScreen*>(preview.parentWidget()))
                lastInput = screen->lastReport();
        };
        m_prompter.scripts[QStringLiteral("reportPreview")]
            = [this](QDialog&) { m_shown = microsecondsSince(m_start); };
        m_prompter.scripts[QStringLiteral("messagebox_1line_ok")] = [](QDialog& d) { clickNamed(d, "Command2"); };
    }

    bool ready() const { return m_ready; }
    int calls() const { return m_counter->conversions(); }
    const QStringList& ratioCalls() const { return m_counter->ratioCalls; }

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
    std::optional<pu::reports::ReportInput> lastInput;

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

// The floor of the screens: a bare dialog with a table of the report's rows shown.
double floorTable(const pu::reports::ReportInput& input)
{
    constexpr int kColumns = 8;
    const Clock::time_point start = Clock::now();
    QDialog dialog;
    auto* table = new QTableWidget(int(input.printRows.size()), kColumns, &dialog);
    for (int r = 0; r < table->rowCount(); ++r) {
        const pu::core::PrintRow& row = input.printRows[size_t(r)];
        table->setItem(r, 0, new QTableWidgetItem(row.desc));
        const pu::core::Figure* figures[]
            = {&row.quantity, &row.ohvalue, &row.oh, &row.ohew, &row.nco, &row.ncoew, &row.x};
        for (int c = 1; c < kColumns; ++c)
            table->setItem(r, c, new QTableWidgetItem(figures[c - 1]->toText(4)));
    }
    (new QVBoxLayout(&dialog))->addWidget(table);
    dialog.resize(1000, 700);
    if (!showPainted(dialog))
        return -1;
    return microsecondsSince(start);
}

// The floor of the report: the program's own document of the input built and shown in a bare
// print preview on the program's page.
double floorPreview(pu::reports::ReportLayout layout, const pu::reports::ReportInput& input)
{
    const Clock::time_point start = Clock::now();
    const std::unique_ptr<QTextDocument> document = pu::reports::ReportWriter::build(layout, input);
    QPrinter printer(QPrinter::HighResolution);
    pu::reports::ReportPage::apply(printer);
    QPrintPreviewDialog preview(&printer);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* p) { document->print(p); });
    preview.setWindowState(Qt::WindowMaximized);
    if (!showPainted(preview))
        return -1;
    return microsecondsSince(start);
}

// The floor of the server part: the path's own ratio calls ("pper 100 1.2 0.7487 1"), each
// one prepared statement through libpq.
double floorCalls(PGconn* conn, const QStringList& calls)
{
    const Clock::time_point start = Clock::now();
    for (const QString& call : calls) {
        QStringList words = call.split(u' ');
        const QByteArray name = words.takeFirst().toLatin1();
        std::vector<QByteArray> parameters;
        for (const QString& w : words)
            parameters.push_back(w.toLatin1());
        if (!LibpqConnection::callPrepared(conn, name.constData(), parameters))
            return -1;
    }
    return microsecondsSince(start);
}

void print(const char* what, double value, const char* unit = "ms")
{
    std::printf("  %-60s %9.3f %s\n", what, value, unit);
}

// The path and its floors on one server, taking turns.
bool measure(const char* server, const QDir& folder, std::unique_ptr<pu::server::CalcServer> connection, int count,
             Working working, PGconn* libpq)
{
    RatioPath path(folder, std::move(connection), count, working);
    if (!path.ready() || path.round() < 0 || !path.lastInput) {
        std::fprintf(stderr, "%s: the workspace was not set up\n", server);
        return false;
    }
    const pu::reports::ReportLayout layout = pu::reports::reportLayoutFor(
        working == Working::Weight ? pu::reports::ReportKind::WeightRatio : pu::reports::ReportKind::VolumeRatio,
        false);
    const int callsBefore = path.calls();
    const qsizetype ratioCallsBefore = path.ratioCalls().size();
    path.previewShown.clear();
    const pu::reports::ReportInput input = *path.lastInput;
    // The calls of one round, as the path sends them.
    QStringList roundCalls;
    std::vector<std::function<double()>> contenders{[&] {
                                                        const qsizetype before = path.ratioCalls().size();
                                                        const double built = path.round();
                                                        roundCalls = path.ratioCalls().mid(before);
                                                        return built;
                                                    },
                                                    [&] { return floorTable(input); },
                                                    [&] { return floorPreview(layout, input); }};
    if (libpq)
        contenders.push_back([&] { return roundCalls.isEmpty() ? 0.0 : floorCalls(libpq, roundCalls); });
    const std::vector<double> times = TakingTurns::medianOfOwnTimes(contenders, warmUp, rounds);
    // As the preview counts them.
    int pages = 0;
    {
        QPrinter printer(QPrinter::HighResolution);
        pu::reports::ReportPage::apply(printer);
        QPrintPreviewWidget counted(&printer);
        const std::unique_ptr<QTextDocument> document = pu::reports::ReportWriter::build(layout, input);
        QObject::connect(&counted, &QPrintPreviewWidget::paintRequested, &counted,
                         [&document](QPrinter* p) { document->print(p); });
        counted.updatePreview();
        pages = counted.pageCount();
    }
    const int callsPerRound = (path.calls() - callsBefore) / (warmUp + rounds);
    const int ratioCallsPerRound = int(path.ratioCalls().size() - ratioCallsBefore) / (warmUp + rounds);
    const double shown = median(path.previewShown);
    const double serverFloor = libpq ? times[3] : 0;
    const double floor = times[1] + times[2] + serverFloor;
    std::printf(" %s, %s ratio, %d + %d components (report of %zu rows, %d pages)\n", server,
                working == Working::Weight ? "weight" : "volume", count, count, input.printRows.size(), pages);
    print("Calculate to the new ratio's report built", times[0] / 1000);
    print("Calculate to the report's preview shown", shown / 1000);
    print("floor: a bare table dialog of the rows shown", times[1] / 1000);
    print("floor: the program's document built, in a bare print preview", times[2] / 1000);
    if (libpq)
        print("floor: the path's server calls through libpq", serverFloor / 1000);
    print("ratio: preview shown / the floors' sum", shown / floor, "");
    std::printf("  %-60s %9d\n", "server calls the path makes a round", callsPerRound);
    std::printf("  %-60s %9d\n", "of them pper and mixcc", ratioCallsPerRound);
    return times[0] >= 0 && shown >= 0 && (libpq ? callsPerRound > 0 : callsPerRound == 0);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's word on every window shown is no figure.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.contains(QStringLiteral("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SERVER_INI\n", argv[0]);
        return 2;
    }
    const QSettings ini(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    const QString account = QStringLiteral("R%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(9)).toUpper();
    const QString password = QStringLiteral("bench");
    std::printf("Calculate to a new ratio's report preview, median of %d rounds in turns with the floors\n", rounds);

    QTemporaryDir embeddedWork;
    const QDir embeddedFolder(embeddedWork.path());
    if (EmbeddedAccounts::create(embeddedFolder, account, password, 0, PasswordHasher({1, 8192}))
        != EmbeddedAccounts::Created) {
        std::fprintf(stderr, "embedded account not created\n");
        return 1;
    }
    if (!LibpqConnection::createAccount(ini, account, password)) {
        std::fprintf(stderr, "PostgreSQL account not created\n");
        return 1;
    }
    PGconn* libpq = LibpqConnection::open(ini, account, password);
    if (!libpq)
        return 1;
    PQclear(PQprepare(libpq, "pper", "SELECT * FROM pper($1, $2, $3, $4)", 4, nullptr));
    PQclear(PQprepare(libpq, "mixcc", "SELECT * FROM mixcc($1, $2)", 2, nullptr));
    const pu::server::ServerLine line{
        pu::server::ServerLine::Kind::PostgreSql,
        QStringLiteral("%1,%2").arg(ini.value("server/host").toString(), ini.value("server/port").toString()),
        ini.value("server/database").toString()};

    bool ok = true;
    for (const int count : {30, 300}) {
        QTemporaryDir work;
        pu::server::ServerConnector::Result embedded = pu::server::ServerConnector::connect(
            {pu::server::ServerLine::Kind::Embedded, {}, {}}, account, password, embeddedFolder);
        if (!embedded.server) {
            std::fprintf(stderr, "embedded: %s\n", qPrintable(embedded.error));
            return 1;
        }
        ok = measure("embedded", QDir(work.path()), std::move(embedded.server), count, Working::Weight, nullptr) && ok;

        QTemporaryDir pgWork;
        pu::server::ServerConnector::Result pg
            = pu::server::ServerConnector::connect(line, account, password, QDir(pgWork.path()));
        if (!pg.server) {
            std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(pg.error));
            return 1;
        }
        ok = measure("PostgreSQL", QDir(pgWork.path()), std::move(pg.server), count, Working::Volume, libpq) && ok;
    }
    PQfinish(libpq);
    if (!ok)
        std::fprintf(stderr, "a path failed, or its server calls were not as its row says\n");
    return ok ? 0 : 1;
}
