#include "FakeCalcServer.h"

#include "server/Converter.h"

#include <QTest>

using namespace pu::core;
using namespace pu::server;

// The connection-lost rule of the conversions, for a batch as for one call: the first failed
// statement runs onLost once and nothing is sent after it.
class tst_Converter : public QObject
{
    Q_OBJECT

    static constexpr auto calc = CalcServer::Widths::Calculation;

private slots:
    // A batch fails as a whole at its first failed row: no answer reaches the caller, the
    // rows after the failed one are never sent, and no later call reaches the server.
    void aFailedBatchIsTheOneLostCall()
    {
        FakeCalcServer server;
        server.failFromCall(2);
        int lost = 0;
        Converter converter(server, [&] { ++lost; });
        const auto answer = converter.puOhRows(1, {{100, 0, 0}, {50, 0, 0}, {25, 0, 0}}, calc);
        QVERIFY(!answer);
        QCOMPARE(lost, 1);
        QCOMPARE(server.calls().size(), 2);
        QVERIFY(converter.lost());

        QVERIFY(!converter.puNcoRows(1, {{20, 0}}, calc));
        QVERIFY(!converter.puOh(1, {100, 0, 0}, calc));
        QVERIFY(!converter.puOhRows(1, {}, calc));
        QCOMPARE(lost, 1);
        QCOMPARE(server.calls().size(), 2);
    }

    // Nothing to convert sends nothing; a figure too wide is refused before any row is sent,
    // and the connection stays.
    void emptyAndTooWideBatchesSendNothing()
    {
        FakeCalcServer server;
        int lost = 0;
        Converter converter(server, [&] { ++lost; });
        const auto none = converter.puNcoRows(2, {}, calc);
        QVERIFY(none && none->ok() && none->row.empty());
        const auto tooWide = converter.puOhRows(1, {{100, 0, 0}, {100000, 0, 0}}, calc);
        QVERIFY(tooWide);
        QCOMPARE(tooWide->status, ServerReply<std::vector<OhFigures>>::Status::TooWide);
        QCOMPARE(tooWide->argument, "ohvalue");
        QVERIFY(server.calls().isEmpty());
        QCOMPARE(lost, 0);

        const auto answered = converter.puNcoRows(1, {{20, 0}, {10, 0}}, calc);
        QVERIFY(answered && answered->ok());
        QCOMPARE(answered->row.size(), size_t(2));
        QCOMPARE(answered->row[1].ncoew, Figure(420));
        QCOMPARE(server.calls(), QStringList({"PU_NCO 1,20.0000,0.0000", "PU_NCO 1,10.0000,0.0000"}));
    }
};

QTEST_GUILESS_MAIN(tst_Converter)
#include "tst_Converter.moc"
