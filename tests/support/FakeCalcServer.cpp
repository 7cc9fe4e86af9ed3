/*
 * Answers calculation calls locally with the Equivalents relations, so callers can be tested
 * without a server. Every call first goes through failing(), which logs it and decides whether the
 * reply is a failure; only then is a result worked out. The log doubles as the call counter, so
 * all methods share one numbering.
 */
#include "FakeCalcServer.h"

#include "core/Equivalents.h"

using namespace pu::core;
using namespace pu::server;

namespace {
// An empty result becomes a default Figure, so a conversion without an answer still gives a
// successful reply.
Figure r4(const std::optional<Figure>& v) { return v ? v->rounded(4) : Figure(); }
} // namespace

bool FakeCalcServer::failing(const QString& call)
{
    // Logged before the comparison, so the failing call is in the log too: with m_failFrom 3, two
    // calls pass and the third and later ones fail.
    m_calls << call;
    return m_failFrom > 0 && m_calls.size() >= m_failFrom;
}

ServerReply<std::optional<AccountRow>> FakeCalcServer::accountRow()
{
    if (failing(QStringLiteral("account")))
        return ServerReply<std::optional<AccountRow>>::failed(QStringLiteral("lost"));
    return ServerReply<std::optional<AccountRow>>::answered(account);
}

ServerReply<int> FakeCalcServer::loginCount()
{
    if (failing(QStringLiteral("login_no")))
        return ServerReply<int>::failed(QStringLiteral("lost"));
    return ServerReply<int>::answered(sessions);
}

ServerReply<bool> FakeCalcServer::recordLogin()
{
    if (failing(QStringLiteral("login")))
        return ServerReply<bool>::failed(QStringLiteral("lost"));
    return ServerReply<bool>::answered(true);
}

ServerReply<bool> FakeCalcServer::recordLogout()
{
    if (failing(QStringLiteral("logout")))
        return ServerReply<bool>::failed(QStringLiteral("lost"));
    return ServerReply<bool>::answered(true);
}

ServerReply<OhFigures> FakeCalcServer::puOh(int mode, const OhFigures& g, Widths)
{
    if (failing(QStringLiteral("PU_OH %1,%2,%3,%4").arg(mode).arg(g.ohvalue.toText(), g.oh.toText(), g.ohew.toText())))
        return ServerReply<OhFigures>::failed(QStringLiteral("lost"));
    OhFigures a = g;
    // The mode names the figure that is the source: 1 ohvalue, 2 oh, anything else ohew. The
    // source goes back as given, unrounded; the other two are overwritten.
    if (mode == 1) {
        a.oh = Equivalents::ohPercentFromOhValue(g.ohvalue).rounded(4);
        a.ohew = r4(Equivalents::ohEwFromOhValue(g.ohvalue));
    } else if (mode == 2) {
        a.ohvalue = Equivalents::ohValueFromOhPercent(g.oh).rounded(4);
        a.ohew = r4(Equivalents::ohEwFromOhPercent(g.oh));
    } else {
        a.ohvalue = r4(Equivalents::ohValueFromOhEw(g.ohew));
        a.oh = r4(Equivalents::ohPercentFromOhEw(g.ohew));
    }
    return ServerReply<OhFigures>::answered(a);
}

ServerReply<NcoFigures> FakeCalcServer::puNco(int mode, const NcoFigures& g, Widths)
{
    if (failing(QStringLiteral("PU_NCO %1,%2,%3").arg(mode).arg(g.nco.toText(), g.ncoew.toText())))
        return ServerReply<NcoFigures>::failed(QStringLiteral("lost"));
    NcoFigures a = g;
    if (mode == 1)
        a.ncoew = r4(Equivalents::ncoEwFromNcoPercent(g.nco));
    else
        a.nco = r4(Equivalents::ncoPercentFromNcoEw(g.ncoew));
    return ServerReply<NcoFigures>::answered(a);
}

ServerReply<Figure> FakeCalcServer::mixcc(const Figure& newRatio, const Figure& originalRatio)
{
    if (failing(QStringLiteral("mixcc")))
        return ServerReply<Figure>::failed(QStringLiteral("lost"));
    return ServerReply<Figure>::answered(r4(newRatio.dividedBy(originalRatio)));
}

ServerReply<PperFigures> FakeCalcServer::pper(const Figure& q, const Figure& pg, const Figure& ratio, const Figure& cg)
{
    if (failing(QStringLiteral("pper")))
        return ServerReply<PperFigures>::failed(QStringLiteral("lost"));
    PperFigures a;
    a.aa = r4(q.dividedBy(pg));
    a.bb = r4((q * ratio).dividedBy(cg));
    // Divides the already rounded figures: q 1, pg 3, ratio 0.001 and cg 1 give aa 0.3333, bb
    // 0.001 and cc 333.3.
    a.cc = r4(a.aa.dividedBy(a.bb));
    return ServerReply<PperFigures>::answered(a);
}
