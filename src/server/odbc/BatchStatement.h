#pragma once

#include "server/ServerLine.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

namespace pu::server {

// How the rows of one conversion travel to an ODBC peer, and the text of the statement that
// carries them. Every form runs PU_OH (PU_NCO) once per row at the server.
//
//   SetReturning              one SELECT answering every row in order: the rows' figures go
//                             as one array text per figure, unnested WITH ORDINALITY and
//                             joined laterally to the conversion. PostgreSQL, whose server
//                             side our own scripts define; it needs no object beyond them.
//   ParameterArrays           the call escape with arrays of parameters (SQL_ATTR_PARAMSET_SIZE),
//                             one result set per row: the driver reports SQL_PAS_BATCH.
//   RowByRow                  one call per row: a driver that cannot bind arrays to a statement
//                             that answers rows (SQL_PAS_NO_SELECT), answers them otherwise
//                             (SQL_PAS_NO_BATCH, untried), or does not say.
class BatchStatement
{
public:
    enum class Form { RowByRow, ParameterArrays, SetReturning };

    // SQL_PARAM_ARRAY_SELECTS as the connection's driver reports it; nullopt when it gave
    // no answer. PostgreSQL always takes the set-returning statement.
    static Form formFor(ServerLine::Kind kind, std::optional<unsigned long> paramArraySelects);

    // A conversion: its procedure and the names of its figures, in the call's order.
    struct Conversion
    {
        QString procedure;
        QStringList figures;
    };
    static Conversion puOh();  // PU_OH: ohvalue, oh, ohew
    static Conversion puNco(); // PU_NCO: nco, ncoew

    // The statement: the mode first, then the figures. The call escape for RowByRow and
    // ParameterArrays; for SetReturning a SELECT whose figures are arrays (arrayText) and
    // whose answer is one row per element, in the elements' order.
    static QString text(Form form, const Conversion& conversion);
    // Figure `figure` of every row as one array literal of PostgreSQL, {12.5000,0.0000}, in
    // Latin-1 with blanks around each text dropped: written into `out` (its old content
    // replaced) with a terminating zero; answers its length without that zero.
    static std::size_t arrayText(const std::vector<QStringList>& rows, int figure, std::vector<char>& out);
};

} // namespace pu::server
