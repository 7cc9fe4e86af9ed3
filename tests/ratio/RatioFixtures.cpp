/*
 * Builds the input that the ratio tests share and turns results into text for comparison. resin
 * and hardener make single component rows from figures given as text, workedExample assembles them
 * into a workspace, and handOver converts such a workspace. totals flattens print rows into
 * strings, and Chinese switches the translation for a scope.
 */
#include "RatioFixtures.h"

#include "core/Equivalents.h"
#include "core/deletezero.h"

#include <QCoreApplication>

using namespace pu::core;
using namespace pu::ratio;

namespace RatioFixtures {

Figure f(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

ComponentRow resin(const char* desc, const char* quantity, const char* ohvalue)
{
    ComponentRow r;
    r.desc = QString::fromUtf8(desc);
    r.quantity = f(quantity);
    r.ohvalue = f(ohvalue);
    r.oh = Equivalents::ohPercentFromOhValue(r.ohvalue).rounded(4);
    // For OH value 0 there is no equivalent weight; a default Figure stands in its place, and
    // infsw below tells it apart from a real one.
    r.ohew = Equivalents::ohEwFromOhValue(r.ohvalue).value_or(Figure()).rounded(4);
    r.infsw = r.ohvalue.isZero();
    return r;
}

ComponentRow hardener(const char* desc, const char* quantity, const char* nco)
{
    ComponentRow r;
    r.desc = QString::fromUtf8(desc);
    r.quantity = f(quantity);
    r.nco = f(nco);
    r.ncoew = Equivalents::ncoEwFromNcoPercent(r.nco).value_or(Figure()).rounded(4);
    r.infsw = r.nco.isZero();
    return r;
}

// The totals are written out, not summed from the rows, so a change to a row needs its totals
// changed by hand.
WorkspaceInput workedExample()
{
    WorkspaceInput w;
    w.savename = QStringLiteral("Job 17");
    w.paintName = QStringLiteral("Clear coat");
    w.curingAgentName = QStringLiteral("Hardener");
    w.er = 1;
    w.paintRows = {resin("Polyol A", "100", "100")};
    w.curingAgentRows = {hardener("HDI trimer", "50", "10")};
    w.paintQuantity = TotalCell::number(f("100"));
    w.tohvalue = TotalCell::number(f("100"));
    w.toh = TotalCell::number(f("3.0303"));
    w.tohew = TotalCell::number(f("561"));
    w.curingAgentQuantity = TotalCell::number(f("50"));
    w.tnco = TotalCell::number(f("10"));
    w.tncoew = TotalCell::number(f("420"));
    return w;
}

HandOver handOver(const WorkspaceInput& workspace) { return HandOver::fromWorkspace(workspace).value(); }

// Description and figures go in through one arg() call, so a percent sign with a digit inside a
// description is not replaced.
QStringList totals(const std::vector<PrintRow>& rows)
{
    QStringList out;
    for (const PrintRow& r : rows)
        out << QStringLiteral("%1 %2 %3 : %4 %5 %6 %7 | %8 %9")
                   .arg(r.mode)
                   .arg(r.desc, deletezero(r.quantity), deletezero(r.tquantity), deletezero(r.tohvalue),
                        deletezero(r.toh), deletezero(r.tohew), deletezero(r.tnco), deletezero(r.tncoew));
    return out;
}

Chinese::Chinese() : m_translator(std::make_unique<QTranslator>())
{
    // The translator is installed only if the resource loads; tests can ask loaded() before
    // relying on it.
    m_loaded = m_translator->load(QStringLiteral(":/i18n/pu_ratio_zh_CN.qm"))
        && QCoreApplication::installTranslator(m_translator.get());
}

// Taken out before the unique_ptr member deletes it.
Chinese::~Chinese() { QCoreApplication::removeTranslator(m_translator.get()); }

} // namespace RatioFixtures
