#pragma once

#include "ServerReply.h"
#include "ServerRows.h"

#include <optional>
#include <vector>

namespace pu::server {

class TeamLibrary;

// The calculation server of one logged-in connection: everything the program sends to it.
// Each statement answers one row or fails. The server identifies the account by the
// connection's own login name; no statement carries an account name from the client.
class CalcServer
{
public:
    // The argument widths of PU_OH and PU_NCO: OH value 10, OH % and NCO % 11 in a
    // calculation and 13 in the recalculation after a solid content is added; every other
    // figure 13. All with 4 decimals.
    enum class Widths { Calculation, Recalculation };

    virtual ~CalcServer() = default;

    // The first sys_project row whose code equals the connection's login name, case ignored;
    // an answered std::nullopt when the account has no row.
    virtual ServerReply<std::optional<AccountRow>> accountRow() = 0;
    // login_no: the account's sessions open on the server now, this one included.
    virtual ServerReply<int> loginCount() = 0;
    // A sys_record row with the login name (upper-cased) and the server's current time as
    // the login, or as the logout.
    virtual ServerReply<bool> recordLogin() = 0;
    virtual ServerReply<bool> recordLogout() = 0;

    // PU_OH with mode 1 to 3 and the row's three figures; answers all three.
    virtual ServerReply<OhFigures> puOh(int mode, const OhFigures& given, Widths widths) = 0;
    // PU_NCO with mode 1 or 2 and the row's two figures; answers both.
    virtual ServerReply<NcoFigures> puNco(int mode, const NcoFigures& given, Widths widths) = 0;

    // The same conversions of many rows in one mode: each row still runs PU_OH (PU_NCO) once
    // at the server, and the answers come back in the rows' order. A backend sends them in as
    // few round trips as its peer allows. The reply is all or nothing: Ok with one answer per
    // row; TooWide, before anything is sent, when a figure of any row does not fit its
    // argument; Failed, with no answers, when any row fails. No rows: answered at once.
    // By default, one call per row, stopping at the first that fails.
    virtual ServerReply<std::vector<OhFigures>> puOhRows(int mode, const std::vector<OhFigures>& given, Widths widths);
    virtual ServerReply<std::vector<NcoFigures>> puNcoRows(int mode, const std::vector<NcoFigures>& given,
                                                           Widths widths);
    // mixcc with the new and the original ratio; answers cc.
    virtual ServerReply<core::Figure> mixcc(const core::Figure& newRatio, const core::Figure& originalRatio) = 0;
    // pper with the paint quantity, the paint's gravity, the weight ratio and the curing
    // agent's gravity.
    virtual ServerReply<PperFigures> pper(const core::Figure& quantity, const core::Figure& paintGravity,
                                          const core::Figure& ratio, const core::Figure& curingGravity)
        = 0;

    // The team library on the same connection, under the same connection-lost rule and
    // statement time limit; null on a server without one.
    virtual TeamLibrary* library() { return nullptr; }
};

} // namespace pu::server
