/*
 * Drives MixtureCalculation without any screen: rows go in by add, load or a search, are changed
 * by process, and are read back as text through boxes() and figures(). Bench joins a calculation
 * and its cursor to a Converter over a counting server, so the cases can check how many
 * conversions a step cost as well as its result. Cases that need no conversion build just the
 * cursor and the calculation. The storage cases write to real tables in a temporary folder and
 * read them back, once from outside through Python.
 */
#include "CountingServer.h"
#include "FakeCalcServer.h"
#include "TestBackends.h"

#include "calc/MixtureCalculation.h"
#include "server/Converter.h"
#include "store/MixtureTable.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace pu::calc;
using namespace pu::core;
using namespace pu::server;
using namespace pu::store;
using Outcome = MixtureCalculation::Outcome;
using Replace = MixtureCalculation::Replace;

// A component as the cases write it: quantity, the kind's figures by mode, then flags
// ("inf", "init", "thinner").
using RowText = QStringList;

// Saved without an error, or the error told.
#define SAVED(expr)                                                                                                    \
    do {                                                                                                               \
        const StoreStatus failure = (expr);                                                                            \
        QVERIFY2(!failure, failure ? qPrintable(failure->describe()) : "");                                            \
    } while (false)

namespace {

// The text must be a valid figure, because the parse result is dereferenced without a test.
Figure f(const QString& text) { return *Figure::parse(text); }
Figure f(const char* text) { return f(QString::fromLatin1(text)); }

ProductKind kindFor(bool resin) { return resin ? ProductKind::resin() : ProductKind::curingAgent(); }

// text[0] is the quantity and text[mode] the figure of that mode, so a resin row needs four
// leading numbers and a curing agent row three. The flags are searched for in the whole list and
// may follow in any order.
ComponentRow component(const ProductKind& kind, const QString& desc, const RowText& text)
{
    ComponentRow row;
    row.desc = desc;
    row.quantity = f(text[0]);
    for (int mode = 1; mode <= kind.modeCount(); ++mode)
        kind.setValue(row, mode, f(text[mode]));
    row.infsw = text.contains("inf");
    row.initsw = text.contains("init");
    row.appmode = text.contains("thinner") ? 1 : 0;
    return row;
}

// The names count from C1, since the size is read before the row is appended.
std::vector<ComponentRow> components(const ProductKind& kind, const QList<RowText>& texts)
{
    std::vector<ComponentRow> rows;
    for (const RowText& text : texts)
        rows.push_back(component(kind, QStringLiteral("C%1").arg(rows.size() + 1), text));
    return rows;
}

// Keeps three states apart that a plain number would mix up: a blank box gives an empty string, a
// number gives four decimals, and anything else reads INF. A total of 0 is therefore "0.0000" and
// not empty.
QString boxText(const TotalCell& box)
{
    return box.kind == TotalCell::Kind::Blank ? QString() : box.isNumber() ? box.value.toText(4) : "INF";
}

// Tquantity, then the total boxes of the kind's figures.
QStringList boxes(const MixtureCalculation& calc)
{
    QStringList out;
    // Starts at mode 0, which is the quantity. The expected lists therefore have one entry more
    // than the kind has figures.
    for (int mode = 0; mode <= calc.kind().modeCount(); ++mode)
        out << boxText(calc.totals().of(calc.kind().field(mode)));
    return out;
}

// The figures of a row by mode, as text.
QStringList figures(const ProductKind& kind, const ComponentRow& row)
{
    QStringList out;
    for (int mode = 1; mode <= kind.modeCount(); ++mode)
        out << kind.value(row, mode).toText(4);
    return out;
}

// The static keeps the first name, so later benches in the same run get the same account name.
QString account()
{
    static const QString name = TestBackend::freshAccount();
    return name;
}

// A mixture table with its converter over the embedded calculation server (counting the
// conversions), or over a fake server that fails from a chosen call.
struct Bench
{
    // When a server is passed in, no backend is created. Otherwise a failed account or connection
    // returns early and leaves converter null, which is what ready() reports. Cases on the
    // embedded server therefore check ready() before they use the converter or the counter.
    explicit Bench(bool resin, GridColumns::MixtureGrid grid = GridColumns::MixtureGrid::Screen,
                   std::unique_ptr<CalcServer> server = {})
        : cursor(kindFor(resin), grid), calc(cursor)
    {
        if (!server) {
            backend = TestBackend::embedded();
            // The embedded accounts live in the working folder: one account per bench.
            if (!backend->createAccount(account(), QStringLiteral("secret")))
                return;
            server = backend->connect(account(), QStringLiteral("secret"));
            if (!server)
                return;
        }
        // The plain pointer is taken before ownership moves into calcServer. It stays valid for as
        // long as calcServer holds the object, that is, for the life of the bench.
        auto counting = std::make_unique<CountingServer>(std::move(server));
        counter = counting.get();
        calcServer = std::move(counting);
        // The callback counts how often the converter reports the connection lost.
        converter = std::make_unique<Converter>(*calcServer, [this] { ++lost; });
    }
    bool ready() const { return converter != nullptr; }
    const ProductKind& kind() const { return cursor.kind(); }

    // A component added and calculated from its blend figure.
    void addCalculated(const QString& desc, const char* quantity, const char* figure)
    {
        // The added row becomes the current one, so the two calls that follow work on it without a
        // select(). The figure is entered in the kind's blend mode, and the converter derives the
        // others from it. This costs one conversion, which the cases allow for by reading the
        // counter afterwards.
        QCOMPARE(calc.add(desc, f(quantity)), Outcome::Done);
        QCOMPARE(calc.endInitialState(), Outcome::Done);
        QCOMPARE(calc.process(kind().blendMode(), f(figure), *converter), Outcome::Done);
    }

    // The order of these members carries the lifetimes. The converter refers to calcServer, which
    // may come from backend, and calc refers to cursor. Destruction runs from the bottom up, so
    // each user goes before what it uses, and cursor is ready when calc is constructed.
    std::unique_ptr<TestBackend> backend;
    std::unique_ptr<CalcServer> calcServer;
    CountingServer* counter = nullptr;
    std::unique_ptr<Converter> converter;
    int lost = 0;
    MixtureCursor cursor;
    MixtureCalculation calc;
};

} // namespace

// Most cases are table driven, with a _data slot filling the rows for the slot of the same name,
// often once for resin (OH) and once for curing agent (NCO).
class TestMixtureCalculation : public QObject
{
    Q_OBJECT
private slots:
    void totals_data();
    void totals();
    void processEveryMode_data();
    void processEveryMode();
    void quantityTakenWhateverItIs();
    void quantitySetsInfswOnAWorkspacePage_data();
    void quantitySetsInfswOnAWorkspacePage();
    void rangeBounds_data();
    void rangeBounds();
    void refusesWhatCannotBeShown();
    void lostServerChangesNothing();
    void changesOnlyTheRowsItChanges_data();
    void changesOnlyTheRowsItChanges();
    void infBox();
    void searchProduct_data();
    void searchProduct();
    void searchBlend_data();
    void searchBlend();
    void loadKeepsThinnerRowsOutOfTheList();
    void savedTotalsRow_data();
    void savedTotalsRow();
    void saveRefusesATotalTooWideForItsField();
    void saveAndLoadThroughTheTable_data();
    void saveAndLoadThroughTheTable();
    void questionSolidContent();
    void quantitiesSetAndStateGivenBack();
};

void TestMixtureCalculation::totals_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<QList<RowText>>("rows");
    QTest::addColumn<QStringList>("expected"); // Tquantity, then the figures' boxes

    const RowText oh100{"10", "100", "3.0303", "561"};
    // The OH value is weighted by quantity: (10 * 100 + 30 * 200) / 40 = 175. The other two boxes
    // are derived from that total, 175 / 33 = 5.3030 and 56100 / 175 = 320.5714, and are not
    // averaged over the rows.
    QTest::newRow("OH: 10 at 100 and 30 at 200") << true << QList<RowText>{oh100, {"30", "200", "6.0606", "280.5"}}
                                                 << QStringList{"40.0000", "175.0000", "5.3030", "320.5714"};
    // (10 * 10 + 30 * 20) / 40 = 17.5, and 4200 / 17.5 = 240.
    QTest::newRow("NCO: 10 at 10 and 30 at 20") << false << QList<RowText>{{"10", "10", "420"}, {"30", "20", "210"}}
                                                << QStringList{"40.0000", "17.5000", "240.0000"};
    // The figures are odd in the last decimal on purpose. Derived anew from 200 they would be
    // 6.0606 and 280.5000, so 6.0607 and 280.4999 prove that the row's own figures are shown.
    QTest::newRow("OH: one row with a quantity shows its own figures")
        << true << QList<RowText>{{"0", "100", "3.0303", "561"}, {"25", "200", "6.0607", "280.4999"}}
        << QStringList{"25.0000", "200.0000", "6.0607", "280.4999"};
    QTest::newRow("NCO: one row with a quantity shows its own figures")
        << false << QList<RowText>{{"25", "20", "210.0001"}, {"0", "10", "420"}}
        << QStringList{"25.0000", "20.0000", "210.0001"};
    QTest::newRow("OH: OH value 0 alone gives INF")
        << true << QList<RowText>{{"5", "0", "0", "0", "inf"}, {"0", "100", "3.0303", "561"}}
        << QStringList{"5.0000", "0.0000", "0.0000", "INF"};
    QTest::newRow("NCO: NCO % 0 alone gives INF")
        << false << QList<RowText>{{"5", "0", "0", "inf"}} << QStringList{"5.0000", "0.0000", "INF"};
    // The blank comes from the init flag and not from the quantity. A calculated row of quantity 0
    // is merely left out, while one that still lacks figures makes the totals unknown.
    QTest::newRow("OH: a row not calculated blanks the figures, at quantity 0 too")
        << true << QList<RowText>{oh100, {"0", "0", "0", "0", "init"}} << QStringList{"10.0000", "", "", ""};
    QTest::newRow("NCO: a row not calculated blanks the figures")
        << false << QList<RowText>{{"10", "20", "210"}, {"5", "0", "0", "init"}} << QStringList{"15.0000", "", ""};
    // The middle row has extreme figures, so any weight given to it would show. The totals must
    // equal those of the first case.
    QTest::newRow("OH: rows of quantity 0 are left out")
        << true << QList<RowText>{oh100, {"0", "3300", "100", "17"}, {"30", "200", "6.0606", "280.5"}}
        << QStringList{"40.0000", "175.0000", "5.3030", "320.5714"};
    // There is no weight to divide by, so the figures are blank, yet the quantity box still shows
    // 0.0000.
    QTest::newRow("OH: every quantity 0 blanks the figures")
        << true << QList<RowText>{{"0", "100", "3.0303", "561"}, {"0", "200", "6.0606", "280.5"}}
        << QStringList{"0.0000", "", "", ""};
    // An INF row adds quantity but no OH: (10 * 100 + 10 * 0) / 20 = 50, then 50 / 33 = 1.5152 and
    // 56100 / 50 = 1122.
    QTest::newRow("OH: an INF row dilutes") << true << QList<RowText>{oh100, {"10", "0", "0", "0", "inf"}}
                                            << QStringList{"20.0000", "50.0000", "1.5152", "1122.0000"};
    QTest::newRow("NCO: an INF row dilutes") << false << QList<RowText>{{"10", "20", "210"}, {"30", "0", "0", "inf"}}
                                             << QStringList{"40.0000", "5.0000", "840.0000"};
    // The thinner stays out of the component list but not out of the weighing: (30 * 200 + 10 * 0)
    // / 40 = 150.
    QTest::newRow("OH: a suggested thinner counts")
        << true << QList<RowText>{{"30", "200", "6.0606", "280.5"}, {"10", "0", "0", "0", "inf", "thinner"}}
        << QStringList{"40.0000", "150.0000", "4.5455", "374.0000"};
    QTest::newRow("NCO: rows without NCO weigh to INF")
        << false << QList<RowText>{{"10", "0", "0", "inf"}, {"10", "0", "0", "inf"}}
        << QStringList{"20.0000", "0.0000", "INF"};
    // 10 * 0.0001 / 30 is about 0.00003 and rounds to 0.0000. The equivalent weight follows the
    // rounded percentage, so it reads INF and not some huge number.
    QTest::newRow("NCO: a weighted NCO % below a ten-thousandth rounds to 0 and gives INF")
        << false << QList<RowText>{{"10", "0.0001", "42000000"}, {"20", "0", "0", "inf"}}
        << QStringList{"30.0000", "0.0000", "INF"};
    // With no rows the quantity box is blank too, unlike rows whose quantities are all 0.
    QTest::newRow("OH: no rows") << true << QList<RowText>{} << QStringList{"", "", "", ""};
}

void TestMixtureCalculation::totals()
{
    QFETCH(bool, resin);
    QFETCH(QList<RowText>, rows);
    QFETCH(QStringList, expected);

    MixtureCursor cursor(kindFor(resin));
    MixtureCalculation calc(cursor);
    // load() takes the figures as they stand and gets no converter, so the totals come from the
    // rows alone.
    QCOMPARE(calc.load(components(cursor.kind(), rows)), Outcome::Done);
    QCOMPARE(boxes(calc), expected);
}

void TestMixtureCalculation::processEveryMode_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("expected"); // the row's figures by mode
    QTest::addColumn<bool>("infsw");

    // Any one figure fixes the others: 100 / 33 = 3.0303 and 56100 / 100 = 561. The next two cases
    // enter 5 and 340 and must meet in the same row, since 5 * 33 = 165 and 56100 / 165 = 340.
    QTest::newRow("OH value 100") << true << 1 << "100" << QStringList{"100.0000", "3.0303", "561.0000"} << false;
    QTest::newRow("OH % 5") << true << 2 << "5" << QStringList{"165.0000", "5.0000", "340.0000"} << false;
    QTest::newRow("OH(EW) 340") << true << 3 << "340" << QStringList{"165.0000", "5.0000", "340.0000"} << false;
    // Zero has no equivalent weight. The row stores 0 for it and marks the case with infsw, which
    // is how it differs from a row without figures.
    QTest::newRow("OH value 0") << true << 1 << "0" << QStringList{"0.0000", "0.0000", "0.0000"} << true;
    QTest::newRow("OH % 0") << true << 2 << "0" << QStringList{"0.0000", "0.0000", "0.0000"} << true;
    // For curing agents the relation is 4200 / 20 = 210, and the other way round 4200 / 420 = 10.
    QTest::newRow("NCO % 20") << false << 1 << "20" << QStringList{"20.0000", "210.0000"} << false;
    QTest::newRow("NCO(EW) 420") << false << 2 << "420" << QStringList{"10.0000", "420.0000"} << false;
    QTest::newRow("NCO % 0") << false << 1 << "0" << QStringList{"0.0000", "0.0000"} << true;
}

void TestMixtureCalculation::processEveryMode()
{
    QFETCH(bool, resin);
    QFETCH(int, mode);
    QFETCH(QString, value);
    QFETCH(QStringList, expected);
    QFETCH(bool, infsw);

    Bench b(resin);
    QVERIFY(b.ready());
    QCOMPARE(b.calc.add("A", f("10")), Outcome::Done);
    QCOMPARE(b.calc.add("B", f("30")), Outcome::Done);
    // Adding B made it the current row, so A has to be selected again before a figure is entered
    // for it.
    b.calc.select(0);
    QCOMPARE(b.calc.endInitialState(), Outcome::Done);
    QCOMPARE(b.calc.process(mode, f(value), *b.converter), Outcome::Done);
    // One request yields the remaining figures, whichever mode was entered.
    QCOMPARE(b.counter->conversions(), 1);
    const ComponentRow& row = b.calc.rows()[0];
    QCOMPARE(figures(b.kind(), row), expected);
    QCOMPARE(row.infsw, infsw);
    // The mode belongs to the mixture as a whole: B was not touched, yet it carries the mode
    // entered for A.
    for (const ComponentRow& r : b.calc.rows())
        QCOMPARE(r.mode, mode);
    // B is not calculated yet: the figures' totals stay blank.
    QCOMPARE(boxes(b.calc).mid(1), QStringList(b.kind().modeCount(), QString()));
    QCOMPARE(boxes(b.calc)[0], "40.0000");
}

void TestMixtureCalculation::quantitySetsInfswOnAWorkspacePage_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<int>("grid");
    QTest::addColumn<bool>("infsw"); // of a new row after its quantity is committed
    // The same steps run on both grids. Only the workspace page marks a row whose percentage is 0
    // as INF when its quantity is committed; the screen leaves infsw alone.
    for (bool resin : {true, false}) {
        const char* kind = resin ? "OH" : "NCO";
        QTest::newRow(qPrintable(QStringLiteral("%1 screen").arg(kind)))
            << resin << int(GridColumns::MixtureGrid::Screen) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 workspace page").arg(kind)))
            << resin << int(GridColumns::MixtureGrid::WorkspacePage) << true;
    }
}

void TestMixtureCalculation::quantitySetsInfswOnAWorkspacePage()
{
    QFETCH(bool, resin);
    QFETCH(int, grid);
    QFETCH(bool, infsw);
    Bench b(resin, GridColumns::MixtureGrid(grid));
    QVERIFY(b.ready());
    b.addCalculated("A", "10", resin ? "100" : "10");
    QCOMPARE(b.calc.add("B", f("5")), Outcome::Done);
    // Mode 0 commits a quantity. B has no figures yet, so its percentage is still 0 and the result
    // depends on the grid alone.
    QCOMPARE(b.calc.process(0, f("20"), *b.converter), Outcome::Done);
    QCOMPARE(b.calc.rows()[1].infsw, infsw);
    QVERIFY(!b.calc.rows()[0].infsw);
    // A row with its figures keeps them: its percentage is not 0.
    b.calc.select(0);
    QCOMPARE(b.calc.process(0, f("15"), *b.converter), Outcome::Done);
    QVERIFY(!b.calc.rows()[0].infsw);
}

void TestMixtureCalculation::quantityTakenWhateverItIs()
{
    Bench b(true);
    QVERIFY(b.ready());
    b.addCalculated("A", "10", "100");
    b.addCalculated("B", "30", "200");
    // Both rows have already cost conversions, so the count is taken here and compared at the end:
    // quantities must not add to it.
    const int sent = b.counter->conversions();
    b.calc.select(0);
    // At quantity 0, A drops out of the weighing and B is the one row left, so the boxes show B's
    // own figures.
    QCOMPARE(b.calc.process(0, f("0"), *b.converter), Outcome::Done);
    QCOMPARE(boxes(b.calc), (QStringList{"30.0000", "200.0000", "6.0606", "280.5000"}));
    // A negative quantity is taken and weighed as it is: (-10 * 100 + 30 * 200) / 20 = 250, then
    // 250 / 33 = 7.5758 and 56100 / 250 = 224.4.
    QCOMPARE(b.calc.process(0, f("-10"), *b.converter), Outcome::Done);
    QCOMPARE(b.calc.rows()[0].quantity, f("-10"));
    QCOMPARE(boxes(b.calc), (QStringList{"20.0000", "250.0000", "7.5758", "224.4000"}));
    for (const ComponentRow& r : b.calc.rows())
        QCOMPARE(r.mode, 0);
    QCOMPARE(b.counter->conversions(), sent);
}

void TestMixtureCalculation::rangeBounds_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");

    // The limits themselves are accepted and one ten-thousandth beyond is refused. The limits of a
    // kind fit together: an OH value of 3300 is OH % 100 and OH(EW) 17, as 56100 / 17 = 3300, and
    // NCO % 100 is NCO(EW) 42.
    QTest::newRow("OH value 3300") << true << 1 << "3300" << true;
    QTest::newRow("OH value 3300.0001") << true << 1 << "3300.0001" << false;
    QTest::newRow("OH value -0.0001") << true << 1 << "-0.0001" << false;
    QTest::newRow("OH % 100") << true << 2 << "100" << true;
    QTest::newRow("OH % 100.0001") << true << 2 << "100.0001" << false;
    QTest::newRow("OH(EW) 17") << true << 3 << "17" << true;
    QTest::newRow("OH(EW) 16.9999") << true << 3 << "16.9999" << false;
    QTest::newRow("NCO % 100") << false << 1 << "100" << true;
    QTest::newRow("NCO % 100.0001") << false << 1 << "100.0001" << false;
    QTest::newRow("NCO(EW) 42") << false << 2 << "42" << true;
    QTest::newRow("NCO(EW) 41.9999") << false << 2 << "41.9999" << false;
}

void TestMixtureCalculation::rangeBounds()
{
    QFETCH(bool, resin);
    QFETCH(int, mode);
    QFETCH(QString, value);
    QFETCH(bool, accepted);

    Bench b(resin);
    QVERIFY(b.ready());
    b.addCalculated("A", "10", "10");
    // A copy of the rows, to be compared after a refusal.
    const auto before = b.calc.rows();
    const int sent = b.counter->conversions();
    QCOMPARE(b.calc.process(mode, f(value), *b.converter), accepted ? Outcome::Done : Outcome::OutOfRange);
    if (accepted) {
        // The entered figure is kept exactly as typed and is not replaced by one converted back.
        QCOMPARE(b.kind().value(b.calc.rows()[0], mode), f(value));
    } else {
        QCOMPARE(b.calc.rows(), before);
        // A value out of range is turned down before anything goes to the server.
        QCOMPARE(b.counter->conversions(), sent);
    }
}

void TestMixtureCalculation::refusesWhatCannotBeShown()
{
    // The total quantity up to 99,999.9999; a ten-thousandth more is refused.
    Bench b(true);
    QVERIFY(b.ready());
    b.addCalculated("A", "50000", "100");
    b.addCalculated("B", "1", "100");
    // B is the row raised to the limit: 50000 + 49999.9999 = 99999.9999 still fits its box.
    b.calc.select(1);
    QCOMPARE(b.calc.process(0, f("49999.9999"), *b.converter), Outcome::Done);
    QCOMPARE(boxes(b.calc)[0], "99999.9999");
    const auto before = b.calc.rows();
    const TotalBoxes totals = b.calc.totals();
    // Both refused steps would bring the total to exactly 100000: first a new row of 0.0001, then
    // A raised from 50000 to 50000.0001.
    QCOMPARE(b.calc.add("C", f("0.0001")), Outcome::TooLarge);
    b.calc.select(0);
    QCOMPARE(b.calc.process(0, f("50000.0001"), *b.converter), Outcome::TooLarge);
    QCOMPARE(b.calc.rows(), before);
    // The boxes must still hold the old totals, so a refusal may not leave a half-updated sum
    // behind.
    QCOMPARE(b.calc.totals(), totals);
    QCOMPARE(b.calc.current(), 0);

    // An OH(EW) past 99,999,999.9999 (56100 / 0.0005 = 112,200,000) is not sent.
    const int sent = b.counter->conversions();
    QCOMPARE(b.calc.process(1, f("0.0005"), *b.converter), Outcome::TooLarge);
    // The blend search keeps to the same limit as an entered figure, although here the OH value
    // comes from a saved totals row.
    QCOMPARE(b.calc.searchBlend("Blend", SavedMixtureTotals{f("0.0005"), {}, {}, false}, *b.converter),
             Outcome::TooLarge);
    QCOMPARE(b.counter->conversions(), sent);
    QCOMPARE(b.calc.rows(), before);
    QCOMPARE(b.calc.process(1, f("0.0006"), *b.converter), Outcome::Done); // 93,500,000

    // A workspace page takes the blends of the mixture screens as they are: its narrower
    // equivalent-weight column widens for NCO % 0.0001 (NCO(EW) 42,000,000).
    for (auto grid : {GridColumns::MixtureGrid::Screen, GridColumns::MixtureGrid::WorkspacePage}) {
        // A fresh bench for each grid, as the widened column must not carry over from one to the
        // other.
        Bench c(false, grid);
        QVERIFY(c.ready());
        QCOMPARE(c.calc.add("A", f("1")), Outcome::Done);
        QCOMPARE(c.calc.process(1, f("0.0001"), *c.converter), Outcome::Done);
        QCOMPARE(c.calc.rows().front().ncoew, f("42000000"));
        QCOMPARE(c.calc.cursor().index(0, 3).data().toString(), "42,000,000.0000");
        QCOMPARE(c.calc.process(1, f("0.001"), *c.converter), Outcome::Done);
        // 4200 / 0.001 = 4,200,000 has one digit less. The screen's column pads it to its fixed
        // width with a leading space, while the workspace page's narrower column shows it without
        // one.
        QCOMPARE(c.calc.cursor().index(0, 3).data().toString(),
                 grid == GridColumns::MixtureGrid::Screen ? " 4,200,000.0000" : "4,200,000.0000");
    }
}

void TestMixtureCalculation::lostServerChangesNothing()
{
    auto fake = std::make_unique<FakeCalcServer>();
    FakeCalcServer* server = fake.get();
    Bench b(false, GridColumns::MixtureGrid::Screen, std::move(fake));
    // This uses up the first call, so the failure set for call 2 hits the next conversion.
    b.addCalculated("A", "10", "20");
    const auto before = b.calc.rows();
    server->failFromCall(2);
    QCOMPARE(b.calc.process(1, f("30"), *b.converter), Outcome::Lost);
    // The second attempt is Lost as well, but the server still counts two calls in all: once the
    // connection is gone the converter sends nothing more, and it reports the loss a single time.
    QCOMPARE(b.calc.searchBlend("Blend", SavedMixtureTotals{{}, f("10"), f("420"), false}, *b.converter),
             Outcome::Lost);
    QCOMPARE(b.lost, 1);
    QCOMPARE(server->calls().size(), 2);
    QCOMPARE(b.calc.rows(), before);
    QCOMPARE(boxes(b.calc), (QStringList{"10.0000", "20.0000", "210.0000"}));
}

// What each operation tells a view of the cursor: the rows it changed in place, inserted or
// removed, never a reset; a refused or failed one tells nothing and leaves the rows.
void TestMixtureCalculation::changesOnlyTheRowsItChanges_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("told");

    const auto done = int(Outcome::Done);
    // The new mode reaches all three rows, but no visible cell of the others changes, so a view
    // hears about row 1 alone.
    QTest::newRow("quantity: every row's mode changes, one row's cells")
        << "quantity" << done << QStringList{"changed 1-1 columns 0-5"};
    QTest::newRow("OH value") << "ohvalue" << done << QStringList{"changed 1-1 columns 0-5"};
    QTest::newRow("INF ticked") << "inf" << done << QStringList{"changed 1-1 columns 0-5"};
    // Three rows stand at 0 to 2, so the new one goes in at 3.
    QTest::newRow("ADD") << "add" << done << QStringList{"inserted 3-3"};
    QTest::newRow("Delete") << "delete" << done << QStringList{"removed 1-1"};
    // Loading what is already there changes nothing, so nothing is told. A view keeps its
    // selection and scroll position.
    QTest::newRow("Load of the same rows") << "load" << done << QStringList{};
    QTest::newRow("server lost") << "lost" << int(Outcome::Lost) << QStringList{};
    // 99999 for B with 10 and 30 beside it passes 99999.9999.
    QTest::newRow("a total too large") << "too large" << int(Outcome::TooLarge) << QStringList{};
}

void TestMixtureCalculation::changesOnlyTheRowsItChanges()
{
    QFETCH(QString, operation);
    QFETCH(int, outcome);
    QFETCH(QStringList, told);

    auto fake = std::make_unique<FakeCalcServer>();
    FakeCalcServer* server = fake.get();
    Bench b(true, GridColumns::MixtureGrid::Screen, std::move(fake));
    b.addCalculated("A", "10", "100");
    b.addCalculated("B", "20", "200");
    b.addCalculated("C", "30", "300");
    b.calc.select(1);
    const auto before = b.calc.rows();

    QStringList seen;
    // Used twice for a change, first for the rows and then for the columns, which gives text such
    // as "changed 1-1 columns 0-5".
    const auto range = [](const char* what, int first, int last) {
        return QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
    };
    // Connected after the three rows are in, so the list holds just what the tested operation
    // tells.
    QObject::connect(&b.cursor, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
        seen << range("changed", from.row(), to.row()) + range(" columns", from.column(), to.column());
    });
    QObject::connect(&b.cursor, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { seen << range("inserted", first, last); });
    QObject::connect(&b.cursor, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) { seen << range("removed", first, last); });
    // A reset or a layout change would be the coarse way to announce a change. Either would pass
    // unseen through the three connections above, so they are counted separately.
    QSignalSpy resets(&b.cursor, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(&b.cursor, &QAbstractItemModel::layoutChanged);

    // No case expects NoRow, so an operation name that matches none of the branches fails at the
    // comparison of outcomes.
    Outcome got = Outcome::NoRow;
    if (operation == "quantity")
        got = b.calc.process(0, f("25"), *b.converter);
    else if (operation == "ohvalue")
        got = b.calc.process(1, f("250"), *b.converter);
    else if (operation == "inf")
        got = b.calc.setNoGroups(true);
    else if (operation == "add")
        got = b.calc.add("D", f("5"));
    else if (operation == "delete")
        got = b.calc.removeRow(1);
    else if (operation == "load")
        got = b.calc.load(before);
    else if (operation == "lost") {
        // The rows above have used some calls already. Counting from there makes the very next one
        // fail.
        server->failFromCall(int(server->calls().size()) + 1);
        got = b.calc.process(1, f("250"), *b.converter);
    } else if (operation == "too large")
        got = b.calc.process(0, f("99999"), *b.converter);

    QCOMPARE(int(got), outcome);
    QCOMPARE(seen, told);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(layouts.count(), 0);
    if (got != Outcome::Done)
        QCOMPARE(b.calc.rows(), before);
}

void TestMixtureCalculation::infBox()
{
    Bench b(true);
    QVERIFY(b.ready());
    b.addCalculated("A", "10", "100");
    b.addCalculated("B", "10", "100");
    // B was added last and is current, so the box acts on row 1.
    QCOMPARE(b.calc.setNoGroups(true), Outcome::Done);
    const ComponentRow& row = b.calc.rows()[1];
    QVERIFY(row.infsw && !row.initsw);
    QCOMPARE(figures(b.kind(), row), (QStringList{"0.0000", "0.0000", "0.0000"}));
    // B keeps its quantity of 10 but brings no OH: (10 * 100 + 0) / 20 = 50.
    QCOMPARE(boxes(b.calc), (QStringList{"20.0000", "50.0000", "1.5152", "1122.0000"}));
    QCOMPARE(b.calc.setNoGroups(false), Outcome::Done);
    // Clearing the box does not bring back the figures that stood before. The row returns to the
    // state of one not yet calculated, which blanks the totals.
    QVERIFY(!b.calc.rows()[1].infsw && b.calc.rows()[1].initsw);
    QCOMPARE(boxes(b.calc), (QStringList{"20.0000", "", "", ""}));
}

void TestMixtureCalculation::searchProduct_data()
{
    QTest::addColumn<bool>("resin");
    QTest::newRow("resin from t01") << true;
    QTest::newRow("curing agent from t02") << false;
}

void TestMixtureCalculation::searchProduct()
{
    QFETCH(bool, resin);

    MixtureCursor cursor(kindFor(resin));
    MixtureCalculation calc(cursor);
    const ProductKind& kind = cursor.kind();
    // A saved calculation at 100 %, 50 % and 0 %, with the figures of the kind.
    const auto savedRow = [&](const char* sc, QStringList values, bool infsw = false) {
        SolidContentRow r;
        r.sc = f(sc);
        r.mode = 1;
        for (int mode = 1; mode <= kind.modeCount(); ++mode)
            kind.setValue(r, mode, f(values[mode - 1]));
        r.infsw = infsw;
        return r;
    };
    std::vector<SolidContentRow> saved = resin
        ? std::vector{savedRow("100", {"200", "6.0606", "280.5"}), savedRow("50", {"100", "3.0303", "561"}),
                      savedRow("0", {"0", "0", "0"}, true)}
        : std::vector{savedRow("100", {"40", "105"}), savedRow("50", {"20", "210"}), savedRow("0", {"0", "0"}, true)};
    QCOMPARE(calc.add("Other", f("5")), Outcome::Done);

    // The row saved at solid content 50 supplies the figures. No converter is passed, so they are
    // taken as saved and not calculated again.
    QCOMPARE(calc.searchProduct("Product A", f("50"), saved, Replace::Ask), Outcome::Done);
    QCOMPARE(calc.descriptions(), (QStringList{"Other", "Product A"}));
    QCOMPARE(calc.current(), 1);
    // The product comes in with quantity 0, and the amount is entered afterwards.
    QCOMPARE(calc.rows()[1].quantity, Figure());
    QCOMPARE(figures(kind, calc.rows()[1]),
             (resin ? QStringList{"100.0000", "3.0303", "561.0000"} : QStringList{"20.0000", "210.0000"}));

    // Picked again: replaced only after the question, with quantity 0 again.
    calc.select(1);
    FakeCalcServer server;
    Converter converter(server, [] {});
    // Gives the product a quantity of 10, so that the replacement below can be seen to set it back
    // to 0.
    QCOMPARE(calc.process(0, f("10"), converter), Outcome::Done);
    calc.select(0);
    const auto before = calc.rows();
    // Trailing blanks do not make it a different product. With Ask the call changes nothing and
    // returns the need for a question; the caller repeats it with Confirmed once that is answered.
    QCOMPARE(calc.searchProduct("Product A  ", f("0"), saved, Replace::Ask), Outcome::NeedsConfirmation);
    QCOMPARE(calc.rows(), before);
    QCOMPARE(calc.searchProduct("Product A  ", f("0"), saved, Replace::Confirmed), Outcome::Done);
    QCOMPARE(calc.rows().size(), size_t(2));
    const ComponentRow& replaced = calc.rows()[1];
    QCOMPARE(replaced.quantity, Figure());
    QVERIFY(replaced.infsw);
    // The saved row has mode 1, but the replacement carries 0, the mode that the quantity entered
    // before gave the mixture.
    QCOMPARE(replaced.mode, 0);
    // The replaced row keeps its place and becomes current, although the other component was
    // selected before.
    QCOMPARE(calc.current(), 1);

    // A percentage above 100 at any solid content refuses every pick of the product.
    saved.push_back(savedRow("25", resin ? QStringList{"3300", "100.0001", "17"} : QStringList{"100.0001", "42"}));
    // The row picked, at 50, is in order. The added one at 25 with 100.0001 % is enough to refuse
    // the product.
    QCOMPARE(calc.searchProduct("Product B", f("50"), saved, Replace::Ask), Outcome::DataError);
    saved.pop_back();
    // Solid contents are matched exactly: 75 lies between two saved ones and nothing is
    // interpolated.
    QCOMPARE(calc.searchProduct("Product B", f("75"), saved, Replace::Ask), Outcome::NotFound);
    QCOMPARE(calc.rows().size(), size_t(2));
}

void TestMixtureCalculation::searchBlend_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<QStringList>("totalsRow"); // ohvalue, nco, ncoew, infsw
    QTest::addColumn<QStringList>("expected");  // the row's figures
    QTest::addColumn<bool>("infsw");

    // A resin blend is saved with its OH value alone, so the other figures have to be converted
    // again: 175 / 33 = 5.3030 and 56100 / 175 = 320.5714.
    QTest::newRow("resin blend at OH value 175")
        << true << QStringList{"175", "0", "0", ""} << QStringList{"175.0000", "5.3030", "320.5714"} << false;
    QTest::newRow("resin blend at OH value 0")
        << true << QStringList{"0", "0", "0", ""} << QStringList{"0.0000", "0.0000", "0.0000"} << true;
    QTest::newRow("curing agent blend at NCO % 17.5")
        << false << QStringList{"0", "17.5", "240", ""} << QStringList{"17.5000", "240.0000"} << false;
    // The saved percentage is 0 and the flag is set. The new row must carry the flag on and show
    // zeros for its figures.
    QTest::newRow("curing agent blend whose NCO(EW) showed INF")
        << false << QStringList{"0", "0", "0", "inf"} << QStringList{"0.0000", "0.0000"} << true;
}

void TestMixtureCalculation::searchBlend()
{
    QFETCH(bool, resin);
    QFETCH(QStringList, totalsRow);
    QFETCH(QStringList, expected);
    QFETCH(bool, infsw);

    Bench b(resin);
    QVERIFY(b.ready());
    b.addCalculated("A", "10", "10");
    const SavedMixtureTotals totals{f(totalsRow[0]), f(totalsRow[1]), f(totalsRow[2]), totalsRow[3] == "inf"};
    const int sent = b.counter->conversions();
    QCOMPARE(b.calc.searchBlend("Blend", totals, *b.converter), Outcome::Done);
    // Exactly one conversion is spent, also for a curing agent blend whose equivalent weight was
    // saved with it.
    QCOMPARE(b.counter->conversions(), sent + 1);
    QCOMPARE(b.calc.current(), 1);
    const ComponentRow& row = b.calc.rows()[1];
    QCOMPARE(row.desc, "Blend");
    QCOMPARE(row.quantity, Figure());
    QVERIFY(!row.initsw);
    QCOMPARE(figures(b.kind(), row), expected);
    QCOMPARE(row.infsw, infsw);
    // Both rows move to mode 1, as they do when a percentage or OH value is entered.
    for (const ComponentRow& r : b.calc.rows())
        QCOMPARE(r.mode, 1);

    const auto before = b.calc.rows();
    // Unlike a product, a blend already in the list is refused without a question. Trailing blanks
    // are ignored here too, and the name of an ordinary component counts as taken.
    QCOMPARE(b.calc.searchBlend("Blend ", totals, *b.converter), Outcome::AlreadyPresent);
    QCOMPARE(b.calc.searchBlend("A", totals, *b.converter), Outcome::AlreadyPresent);
    // An empty optional stands for a blend whose totals row was not found.
    QCOMPARE(b.calc.searchBlend("No totals row", std::nullopt, *b.converter), Outcome::NotFound);
    QCOMPARE(b.calc.rows(), before);
    // None of the three refusals reached the server.
    QCOMPARE(b.counter->conversions(), sent + 1);
}

void TestMixtureCalculation::loadKeepsThinnerRowsOutOfTheList()
{
    MixtureCursor cursor(ProductKind::curingAgent());
    MixtureCalculation calc(cursor);
    // The thinner stands between two components on purpose: from there on, a position in the list
    // and a row index differ.
    std::vector<ComponentRow> rows
        = components(cursor.kind(), {{"10", "20", "210"}, {"10", "0", "0", "inf", "thinner"}, {"20", "10", "420"}});
    rows[1].desc = "Suggested thinner";
    rows[1].quantitysw = true;
    QCOMPARE(calc.load(rows), Outcome::Done);
    QCOMPARE(calc.descriptions(), (QStringList{"C1", "C3"}));
    QCOMPARE(calc.current(), 0);
    // The flag was set on the row before loading, and load() clears it.
    QVERIFY(!calc.rows()[1].quantitysw);
    // The thinner is weighed in: (10 * 20 + 10 * 0 + 20 * 10) / 40 = 10, and 4200 / 10 = 420.
    QCOMPARE(boxes(calc), (QStringList{"40.0000", "10.0000", "420.0000"}));
    calc.select(1);
    // select() counts in the list and currentRowIndex() in the rows: item 1 is C3, which stands at
    // row 2 behind the thinner.
    QCOMPARE(calc.currentRowIndex(), 2);

    // Delete down to an empty mixture: past the last item the last becomes current.
    QCOMPARE(calc.removeRow(2), Outcome::Done);
    QCOMPARE(calc.current(), 0);
    QCOMPARE(calc.currentRow()->desc, "C1");
    QCOMPARE(calc.removeRow(0), Outcome::Done);
    // The thinner row is still there, but the list is empty, so there is no current item.
    // process() then finds no row to work on.
    QCOMPARE(calc.current(), -1);
    QVERIFY(!calc.currentRow());
    FakeCalcServer server;
    Converter converter(server, [] {});
    QCOMPARE(calc.process(0, f("1"), converter), Outcome::NoRow);
    QCOMPARE(boxes(calc), (QStringList{"10.0000", "0.0000", "INF"})); // the thinner alone
    QCOMPARE(calc.removeRow(0), Outcome::Done);
    // With the last row gone the boxes are blank, the same picture that clear() gives below.
    QCOMPARE(boxes(calc), (QStringList{"", "", ""}));

    QCOMPARE(calc.load(rows), Outcome::Done);
    calc.clear();
    QVERIFY(calc.rows().empty());
    QVERIFY(calc.descriptions().isEmpty());
    QCOMPARE(boxes(calc), (QStringList{"", "", ""}));
}

void TestMixtureCalculation::savedTotalsRow_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<QList<RowText>>("rows");
    QTest::addColumn<QStringList>("expected"); // the totals row: ohvalue, nco, ncoew, infsw

    QTest::newRow("t03: the total OH value")
        << true << QList<RowText>{{"10", "100", "3.0303", "561"}, {"30", "200", "6.0606", "280.5"}}
        << QStringList{"175.0000", "0.0000", "0.0000", "false"};
    // The table has no blank number. Totals that cannot be given are written as 0, so a reader
    // cannot tell them from a real 0 by the figures.
    QTest::newRow("t03: blank totals write 0")
        << true << QList<RowText>{{"10", "100", "3.0303", "561"}, {"0", "0", "0", "0", "init"}}
        << QStringList{"0.0000", "0.0000", "0.0000", "false"};
    // A resin blend's totals row does not set infsw. An OH value of 0 has to say it, and
    // searchBlend() turns that into an INF row again.
    QTest::newRow("t03: a total OH(EW) of INF writes OH value 0")
        << true << QList<RowText>{{"10", "0", "0", "0", "inf"}} << QStringList{"0.0000", "0.0000", "0.0000", "false"};
    QTest::newRow("t04: NCO % and NCO(EW)") << false << QList<RowText>{{"10", "10", "420"}, {"30", "20", "210"}}
                                            << QStringList{"0.0000", "17.5000", "240.0000", "false"};
    // For curing agents infsw is set, which sets this row apart from the blank totals of the next
    // case, where the figures are 0 as well.
    QTest::newRow("t04: INF writes 0, 0 and infsw")
        << false << QList<RowText>{{"10", "0", "0", "inf"}} << QStringList{"0.0000", "0.0000", "0.0000", "true"};
    QTest::newRow("t04: blank totals write 0, 0 and no infsw")
        << false << QList<RowText>{{"0", "20", "210"}} << QStringList{"0.0000", "0.0000", "0.0000", "false"};
}

void TestMixtureCalculation::savedTotalsRow()
{
    QFETCH(bool, resin);
    QFETCH(QList<RowText>, rows);
    QFETCH(QStringList, expected);

    // Written to the real table and read back from it.
    QTemporaryDir dir;
    auto table = MixtureTable::open(QDir(dir.path()), kindFor(resin).product(), DbfTable::Access::Shared);
    QVERIFY(table);
    MixtureTable& storage = *table.value();
    MixtureCursor cursor(kindFor(resin));
    MixtureCalculation calc(cursor);
    QCOMPARE(calc.load(components(cursor.kind(), rows)), Outcome::Done);
    SAVED(calc.save(storage, "Blend"));
    const auto saved = table.value()->totals("Blend");
    // Two things are tested: that the read succeeded, and that a totals row was found for the
    // name.
    QVERIFY(saved && saved.value());
    const SavedMixtureTotals& t = *saved.value();
    QCOMPARE((QStringList{t.ohvalue.toText(4), t.nco.toText(4), t.ncoew.toText(4), t.infsw ? "true" : "false"}),
             expected);
}

void TestMixtureCalculation::saveRefusesATotalTooWideForItsField()
{
    // A negative quantity weighs the NCO % to -0.0001: the NCO(EW) box shows -42,000,000,
    // which N(13,4) cannot hold. Nothing is written; the blend saved before stays.
    QTemporaryDir dir;
    auto table = MixtureTable::open(QDir(dir.path()), Product::CuringAgent, DbfTable::Access::Shared);
    QVERIFY(table);
    MixtureTable& storage = *table.value();
    MixtureCursor cursor(ProductKind::curingAgent());
    MixtureCalculation calc(cursor);
    const auto good = components(cursor.kind(), {{"10", "20", "210"}});
    QCOMPARE(calc.load(good), Outcome::Done);
    SAVED(calc.save(storage, "Blend"));
    // (2 * 0.0001 - 1 * 0.0003) / 1 = -0.0001, and 4200 / -0.0001 = -42,000,000. Without the sign
    // the number would just fill the 13 characters; the minus makes it 14.
    QCOMPARE(calc.load(components(cursor.kind(), {{"2", "0.0001", "42000000"}, {"-1", "0.0003", "14000000"}})),
             Outcome::Done);
    QCOMPARE(boxes(calc), (QStringList{"1.0000", "-0.0001", "-42000000.0000"}));
    const StoreStatus failure = calc.save(storage, "Blend");
    QVERIFY(failure);
    QCOMPARE(failure->kind, StoreError::Kind::ValueTooWide);
    // Both the component rows and the totals row of the earlier save must still stand, so the
    // refusal comes before the old blend is deleted.
    QCOMPARE(storage.load("Blend").value(), good);
    QCOMPARE(table.value()->totals("Blend").value(), (SavedMixtureTotals{{}, f("20"), f("210"), false}));
}

void TestMixtureCalculation::saveAndLoadThroughTheTable_data()
{
    QTest::addColumn<bool>("resin");
    QTest::addColumn<QString>("expected"); // the file's rows as dbfread reads them

    // The second column is 0 for a component and 1 for the totals row. The thinner's 5 counts in
    // the total: 7000 / 45 = 155.5556.
    QTest::newRow("t03") << true
                         << "Blend|0|A|1|10.0|100.0|3.0303|561.0|False|False|0\n"
                            "Blend|0|B|1|30.0|200.0|6.0606|280.5|False|False|0\n"
                            "Blend|0|Suggested thinner|0|5.0|0.0|0.0|0.0|True|False|1\n"
                            "Blend|1||0|0.0|155.5556|0.0|0.0|False|False|0\n"
                            "Blend 2|0|A|0|1.0|0.0|0.0|0.0|False|True|0\n"
                            "Blend 2|1||0|0.0|0.0|0.0|0.0|False|False|0\n";
    // 700 / 45 = 15.5556, and the equivalent weight is worked out from that rounded figure: 4200 /
    // 15.5556 = 269.9992, where the unrounded one would give 270.
    QTest::newRow("t04") << false
                         << "Blend|0|A|1|10.0|10.0|420.0|False|False|0\n"
                            "Blend|0|B|1|30.0|20.0|210.0|False|False|0\n"
                            "Blend|0|Suggested thinner|0|5.0|0.0|0.0|True|False|1\n"
                            "Blend|1||0|0.0|15.5556|269.9992|False|False|0\n"
                            "Blend 2|0|A|0|1.0|0.0|0.0|False|True|0\n"
                            "Blend 2|1||0|0.0|0.0|0.0|False|False|0\n";
}

void TestMixtureCalculation::saveAndLoadThroughTheTable()
{
    QFETCH(bool, resin);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const Product product = kindFor(resin).product();
    auto table = MixtureTable::open(QDir(dir.path()), product, DbfTable::Access::Shared);
    QVERIFY(table);
    MixtureTable& storage = *table.value();

    Bench b(resin);
    QVERIFY(b.ready());
    b.addCalculated("A", "10", resin ? "100" : "10");
    b.addCalculated("B", "30", resin ? "200" : "20");
    // A suggested thinner that came with a loaded blend.
    std::vector<ComponentRow> rows = b.calc.rows();
    // One list serves both kinds. A curing agent row has a figure less, so its last "0" is simply
    // not read.
    rows.push_back(component(b.kind(), "Suggested thinner", {"5", "0", "0", "0", "inf", "thinner"}));
    QCOMPARE(b.calc.load(rows), Outcome::Done);
    SAVED(b.calc.save(storage, "Blend"));
    SAVED(b.calc.save(storage, "Blend 2"));
    // Three equal blends are saved so that one can stay, one be replaced and one be deleted, which
    // also shows that a save leaves other names alone.
    SAVED(b.calc.save(storage, "Blend 3"));
    // Blend 2 replaced by one new row; the empty mixture only deletes Blend 3.
    Bench other(resin);
    QVERIFY(other.ready());
    QCOMPARE(other.calc.add("A", f("1")), Outcome::Done);
    // This row was added but not calculated, which is why the expected file has its init flag set
    // and a totals row of zeros.
    SAVED(other.calc.save(storage, "Blend 2"));
    other.calc.clear();
    SAVED(other.calc.save(storage, "Blend 3"));
    // Saving an empty mixture leaves no totals row behind either, so the name is gone.
    QCOMPARE(storage.exists("Blend 3").value(), false);

    // Loaded back: the same rows (the thinner kept out of the list) and the same totals.
    const auto loaded = storage.load("Blend");
    QVERIFY(loaded);
    // Compared with the rows as they were loaded, so order, modes and flags have to survive the
    // file as well as the figures.
    QCOMPARE(loaded.value(), rows);
    MixtureCursor again(kindFor(resin));
    MixtureCalculation reloaded(again);
    QCOMPARE(reloaded.load(loaded.value()), Outcome::Done);
    // The totals are worked out again from the loaded rows and must agree with the boxes before
    // the save.
    QCOMPARE(reloaded.totals(), b.calc.totals());
    QCOMPARE(reloaded.descriptions(), (QStringList{"A", "B"}));

    // Read from outside: the components in their order, the totals row last.
    const QStringList fields = resin
        ? QStringList{"SAVENAME", "CC",   "DESC",  "MODE",   "QUANTITY", "OHVALUE",
                      "OH",       "OHEW", "INFSW", "INITSW", "APPMODE"}
        : QStringList{"SAVENAME", "CC", "DESC", "MODE", "QUANTITY", "NCO", "NCOEW", "INFSW", "INITSW", "APPMODE"};
    QProcess python;
    // A reader independent of the store code shows that the file is a proper DBF table. It needs
    // Python 3 with dbfread at this path. Text is decoded as GBK, and the padding at the end of a
    // field is stripped.
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys, dbfread\n"
                  "for r in dbfread.DBF(sys.argv[1], encoding='gbk'):\n"
                  "    print('|'.join(str(r[k]).rstrip() for k in sys.argv[2].split(',')))",
                  table.value()->path(), fields.join(',')});
    QVERIFY(python.waitForFinished());
    // The error output is appended, so a Python failure shows up in the comparison and not as a
    // bare empty result.
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()) + QString::fromUtf8(python.readAllStandardError()),
             expected);
}

void TestMixtureCalculation::questionSolidContent()
{
    // The text is five characters wide. Small numbers are padded on the left, and 100 gives up its
    // second decimal to fit.
    QCOMPARE(MixtureCalculation::questionSolidContent(f("50")), "50.00");
    QCOMPARE(MixtureCalculation::questionSolidContent(f("5.5")), " 5.50");
    QCOMPARE(MixtureCalculation::questionSolidContent(f("100")), "100.0");
    QCOMPARE(MixtureCalculation::questionSolidContent(f("0")), " 0.00");
}

void TestMixtureCalculation::quantitiesSetAndStateGivenBack()
{
    Bench b(true);
    QVERIFY(b.ready());
    b.addCalculated("A", "10", "100");
    b.addCalculated("B", "30", "200");
    b.calc.select(0);
    // Taken with A selected, as the state covers the current item besides the rows.
    const MixtureCalculation::State before = b.calc.state();
    const int sent = b.counter->conversions();

    // Every quantity as if entered at its row: the figures stay, the totals follow, every
    // row carries mode 0, the current item stays.
    QCOMPARE(b.calc.setQuantities({f("20"), f("20")}), Outcome::Done);
    QCOMPARE(boxes(b.calc), (QStringList{"40.0000", "150.0000", "4.5455", "374.0000"}));
    QCOMPARE(figures(b.kind(), b.calc.rows()[1]), figures(b.kind(), before.rows[1]));
    QCOMPARE(b.calc.rows()[1].mode, 0);
    QCOMPARE(b.calc.current(), 0);
    const MixtureCalculation::State scaled = b.calc.state();
    // Refused as a whole: a count that is not the rows', a total past its box.
    QCOMPARE(b.calc.setQuantities({f("1")}), Outcome::OutOfRange);
    // 99999.9999 fits on its own, but 1 more in the second row takes the total past the limit. The
    // first quantity must not be kept either.
    QCOMPARE(b.calc.setQuantities({f("99999.9999"), f("1")}), Outcome::TooLarge);
    QVERIFY(b.calc.state() == scaled);

    // The state given back is the one taken, and nothing is sent for it.
    b.calc.restore(before);
    QVERIFY(b.calc.state() == before);
    // The boxes follow a restored state without a further call, and they show the totals for 10
    // and 30 again.
    QCOMPARE(boxes(b.calc), (QStringList{"40.0000", "175.0000", "5.3030", "320.5714"}));
    // Goes forward again as a redo does, which shows that restoring one state leaves the other
    // copy untouched.
    b.calc.restore(scaled);
    QVERIFY(b.calc.state() == scaled);
    QCOMPARE(b.counter->conversions(), sent);
}

// Creates a core application without a GUI, so the cases run where there is no display.
QTEST_GUILESS_MAIN(TestMixtureCalculation)
#include "tst_mixturecalculation.moc"
