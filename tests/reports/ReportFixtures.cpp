/*
 * Supplies ReportInput values with fixed, hand-written figures for the report tests and the
 * snapshot program. Small helpers turn literal texts into rows, the ReportFixtures functions
 * gather the rows into an input, and forLayout picks the function that suits a layout's kind and
 * language. No total is calculated here: quantities, totals, formula texts and x have to agree
 * with each other and with the texts expected in tst_reports.cpp, so a figure changed in one place
 * must be changed in the others. For a ratio the rows come first, and finish then copies each
 * side's totals onto them.
 */
#include "ReportFixtures.h"

using namespace pu::core;
using namespace pu::reports;

namespace {

// The text must be a number Figure::parse accepts, because the result is dereferenced straight
// away.
Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

SolidContentRow ohRow(const char* sc, const char* ohvalue, const char* oh, const char* ohew)
{
    SolidContentRow r;
    r.mode = 1;
    r.sc = fig(sc);
    r.ohvalue = fig(ohvalue);
    r.oh = fig(oh);
    r.ohew = fig(ohew);
    // The flag follows from the OH value: "50" leaves it off, "0" turns it on, and the report then
    // prints INF where the equivalent weight would stand.
    r.infsw = r.ohvalue.isZero();
    return r;
}

SolidContentRow ncoRow(const char* sc, const char* nco, const char* ncoew)
{
    SolidContentRow r;
    r.mode = 1;
    r.sc = fig(sc);
    r.nco = fig(nco);
    r.ncoew = fig(ncoew);
    r.infsw = r.nco.isZero();
    return r;
}

ComponentRow resin(const char* desc, const char* quantity, const char* ohvalue, const char* oh, const char* ohew)
{
    ComponentRow r;
    r.desc = QString::fromUtf8(desc);
    r.mode = 1;
    r.quantity = fig(quantity);
    r.ohvalue = fig(ohvalue);
    r.oh = fig(oh);
    r.ohew = fig(ohew);
    // Here the flag comes from oh, not from ohvalue as in ohRow. A component without OH, such as
    // Butyl acetate, is therefore given zeros for both.
    r.infsw = r.oh.isZero();
    return r;
}

ComponentRow hardener(const char* desc, const char* quantity, const char* nco, const char* ncoew)
{
    ComponentRow r;
    r.desc = QString::fromUtf8(desc);
    r.mode = 1;
    r.quantity = fig(quantity);
    r.nco = fig(nco);
    r.ncoew = fig(ncoew);
    r.infsw = r.nco.isZero();
    return r;
}

PrintRow paintRow(const QString& proname, const char* desc, const char* quantity, const char* ohvalue, const char* oh,
                  const char* ohew)
{
    PrintRow r;
    r.savename = QStringLiteral("Job 17");
    r.mode = 1;
    r.proname = proname;
    r.desc = QString::fromUtf8(desc);
    r.quantity = fig(quantity);
    r.ohvalue = fig(ohvalue);
    r.oh = fig(oh);
    r.ohew = fig(ohew);
    r.infsw = r.oh.isZero();
    return r;
}

PrintRow agentRow(const QString& proname, const char* desc, const char* quantity, const char* nco, const char* ncoew)
{
    PrintRow r;
    r.savename = QStringLiteral("Job 17");
    r.mode = 2;
    r.proname = proname;
    r.desc = QString::fromUtf8(desc);
    r.quantity = fig(quantity);
    r.nco = fig(nco);
    r.ncoew = fig(ncoew);
    r.infsw = r.nco.isZero();
    return r;
}

// Writes the sides' totals, the formula texts and x on every row, as the ratio screens do.
void finish(std::vector<PrintRow>& rows, const char* tq1, const char* tohvalue, const char* toh, const char* tohew,
            const char* tq2, const char* tnco, const char* tncoew, const QString& p1, const QString& p2, const char* x)
{
    for (PrintRow& r : rows) {
        // Mode 1 is the paint side, and any other mode takes the curing agent's totals. The
        // suggested thinner is made by paintRow, so it is a mode 1 row and carries the same totals
        // as the paint.
        if (r.mode == 1) {
            r.tquantity = fig(tq1);
            r.tohvalue = fig(tohvalue);
            r.toh = fig(toh);
            r.tohew = fig(tohew);
        } else {
            r.tquantity = fig(tq2);
            r.tnco = fig(tnco);
            r.tncoew = fig(tncoew);
        }
        r.p1 = p1;
        r.p2 = p2;
        r.x = fig(x);
    }
}

QString paintName(bool chinese) { return chinese ? QStringLiteral("清漆 CC-1") : QStringLiteral("Clear coat CC-1"); }
QString agentName(bool chinese) { return chinese ? QStringLiteral("固化剂 H-7") : QStringLiteral("Hardener H-7"); }

// The paint, the thinner the new ratio suggests, and the curing agent.
std::vector<PrintRow> rowsWithThinner(bool chinese, const char* thinnerQuantity)
{
    // A thinner adds quantity but no OH, hence the zeros, which also set infsw. The description is
    // filled in afterwards because it depends on the language.
    PrintRow thinner = paintRow(QString(), "", thinnerQuantity, "0", "0", "0");
    thinner.desc = chinese ? QStringLiteral("建议增加稀释剂") : QStringLiteral("Suggested thinner");
    thinner.appmode = 1;
    return {paintRow(paintName(chinese), "Polyol A", "100", "100", "3.0303", "561"), thinner,
            agentRow(agentName(chinese), "HDI trimer", "50", "10", "420")};
}

} // namespace

ReportInput ReportFixtures::forLayout(ReportLayout layout)
{
    const bool chinese = isChineseLayout(layout);
    switch (reportKind(layout)) {
    case ReportKind::SolidContentOh: return solidContentOh();
    case ReportKind::SolidContentNco: return solidContentNco();
    case ReportKind::MixtureOh: return mixtureOh();
    case ReportKind::MixtureNco: return mixtureNco();
    case ReportKind::WeightRatio: return newRatio(chinese);
    // The volume ratio leaves the switch for the return below, so the function still ends in a
    // return if no case matches.
    case ReportKind::VolumeRatio: break;
    }
    return newVolumeRatio(chinese);
}

ReportInput ReportFixtures::solidContentOh()
{
    ReportInput in;
    in.proname = QStringLiteral("Acrylic polyol AP-45          ");
    in.date = QDate(2024, 5, 3);
    // Half the solid content halves the OH value and doubles the equivalent weight: 100 and 561
    // become 50 and 1122. The zero row is there to show INF.
    in.solidRows
        = {ohRow("100", "100", "3.0303", "561"), ohRow("50", "50", "1.5152", "1122"), ohRow("0", "0", "0", "0")};
    return in;
}

ReportInput ReportFixtures::solidContentNco()
{
    ReportInput in;
    in.proname = QStringLiteral("HDI trimer HT-100");
    in.date = QDate(2024, 5, 3);
    in.solidRows = {ncoRow("100", "21.8", "192.6606"), ncoRow("75", "16.35", "256.8807")};
    return in;
}

ReportInput ReportFixtures::mixtureOh()
{
    ReportInput in;
    in.proname = QStringLiteral("Base coat BC-2");
    in.date = QDate(2024, 5, 3);
    in.componentRows
        = {resin("Polyol A", "10", "100", "3.0303", "561"), resin("Polyol B", "30", "200", "6.0606", "280.5"),
           resin("Butyl acetate", "12.5", "0", "0", "0")};
    // The totals are weighted by quantity: 10 + 30 + 12.5 = 52.5, and (10*100 + 30*200) / 52.5 =
    // 133.3333. The solvent counts in the quantity only, so it dilutes the OH value.
    in.totals.tquantity = TotalCell::number(fig("52.5"));
    in.totals.tohvalue = TotalCell::number(fig("133.3333"));
    in.totals.toh = TotalCell::number(fig("4.0404"));
    in.totals.tohew = TotalCell::number(fig("420.7501"));
    in.values.equivalentWeightShown = TotalCell::Kind::Number;
    return in;
}

ReportInput ReportFixtures::mixtureNco()
{
    ReportInput in;
    in.proname = QStringLiteral("Hardener blend HB-3");
    in.date = QDate(2024, 5, 3);
    in.componentRows = {hardener("HDI trimer", "10", "10", "420"), hardener("IPDI adduct", "30", "20", "210")};
    in.totals.tquantity = TotalCell::number(fig("40"));
    in.totals.tnco = TotalCell::number(fig("17.5"));
    in.totals.tncoew = TotalCell::number(fig("240"));
    in.values.equivalentWeightShown = TotalCell::Kind::Number;
    return in;
}

ReportInput ReportFixtures::originalRatio(bool chinese)
{
    ReportInput in;
    in.date = QDate(2024, 5, 3);
    in.printRows = {paintRow(paintName(chinese), "Polyol A", "100", "100", "3.0303", "561"),
                    agentRow(agentName(chinese), "HDI trimer", "50", "10", "420")};
    // x follows from the formula text: 4200/56100 * 100 = 7.4866, divided by the NCO of 10 gives
    // 0.7487.
    finish(in.printRows, "100", "100", "3.0303", "561", "50", "10", "420",
           QStringLiteral("1.0000 * [(4200/56100)*100.0000]=10.0000 * X"),
           QStringLiteral("%1 : %2").arg(paintName(chinese), agentName(chinese)), "0.7487");
    return in;
}

ReportInput ReportFixtures::newRatio(bool chinese)
{
    ReportInput in;
    in.date = QDate(2024, 5, 3);
    in.printRows = rowsWithThinner(chinese, "49.7454");
    // The thinner spreads the same OH over more paint: 100*100 / 149.7454 = 66.78, which brings x
    // down from 0.7487 to 0.5.
    finish(in.printRows, "149.7454", "66.78", "2.0236", "840.0719", "50", "10", "420",
           QStringLiteral("1.0000 * [(4200/56100)*66.7800]=10.0000 * X"),
           QStringLiteral("%1 : %2").arg(paintName(chinese), agentName(chinese)), "0.5");
    in.values.verdict = Verdict{true, chinese ? QStringLiteral("当量验算合格") : QStringLiteral("Equivalent balance")};
    return in;
}

ReportInput ReportFixtures::largeNewRatio(int each, bool chinese)
{
    ReportInput in = newRatio(chinese);
    // The three rows are copied by position before the list is cleared, so this relies on the
    // order rowsWithThinner returns. The result is the numbered paint rows, the thinner once, then
    // the numbered agents: 601 rows for 300. The totals stay those of newRatio and are not the
    // sums of the repeated rows.
    const PrintRow paint = in.printRows[0];
    const PrintRow thinner = in.printRows[1];
    const PrintRow agent = in.printRows[2];
    in.printRows.clear();
    for (const PrintRow* side : {&paint, &agent}) {
        for (int i = 1; i <= each; ++i) {
            PrintRow row = *side;
            row.desc = QStringLiteral("%1 %2").arg(side->desc).arg(i, 3, 10, QLatin1Char('0'));
            in.printRows.push_back(row);
        }
        if (side == &paint)
            in.printRows.push_back(thinner);
    }
    return in;
}

ReportInput ReportFixtures::newVolumeRatio(bool chinese)
{
    ReportInput in;
    in.date = QDate(2024, 5, 3);
    in.printRows = rowsWithThinner(chinese, "26.0782");
    finish(in.printRows, "126.0782", "79.3159", "2.4035", "707.2983", "50", "10", "420", QString(), QString(),
           "0.5938");
    const QString names = QStringLiteral("%1 : %2").arg(paintName(chinese), agentName(chinese));
    // The lines are in reading order, weight ratio first and volume ratio after it. Traced:
    // 100/1.2 + 26.0782/0.9 = 112.3091 and 126.0782 * 0.5938 = 74.8652, whose quotient is 1.5002.
    in.values.volumeWorking = {
        chinese ? QStringLiteral("%1之重量比").arg(names) : names,
        QStringLiteral("1*[(4200/56100)*79.3159]=10 * X"),
        names,
        QStringLiteral("=1 : 0.5938"),
        QStringLiteral("=1.6841 :  1"),
        chinese ? QStringLiteral("%1之体积比").arg(names) : names,
        QStringLiteral("=[(100 / 1.2)+(26.0782/0.9)]:{[(100+26.0782)*0.5938]/1}"),
        QStringLiteral("=112.3091 : 74.8652"),
        QStringLiteral("=1.5002 : 1"),
    };
    in.values.verdict = Verdict{true, chinese ? QStringLiteral("验算合格") : QStringLiteral("Accuracy verified.")};
    return in;
}
