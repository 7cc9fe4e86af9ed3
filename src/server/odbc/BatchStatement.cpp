/*
 * Chooses how many rows are sent to an ODBC server and builds the SQL and array texts for it.
 * formFor() picks the form, text() writes the statement for a conversion, and arrayText() fills
 * the array parameters that the set-returning statement expects. The functions keep no state; what
 * ties them together is the order of a conversion's figures, which fixes the order of
 * placeholders, arrays and answer columns.
 */
#include "BatchStatement.h"

#include <sql.h>
#include <sqlext.h>

namespace pu::server {

BatchStatement::Form BatchStatement::formFor(ServerLine::Kind kind, std::optional<unsigned long> paramArraySelects)
{
    if (kind == ServerLine::Kind::PostgreSql)
        return Form::SetReturning;
    if (paramArraySelects == static_cast<unsigned long>(SQL_PAS_BATCH))
        return Form::ParameterArrays;
    return Form::RowByRow;
}

BatchStatement::Conversion BatchStatement::puOh()
{
    return {QStringLiteral("PU_OH"), {QStringLiteral("ohvalue"), QStringLiteral("oh"), QStringLiteral("ohew")}};
}

BatchStatement::Conversion BatchStatement::puNco()
{
    return {QStringLiteral("PU_NCO"), {QStringLiteral("nco"), QStringLiteral("ncoew")}};
}

QString BatchStatement::text(Form form, const Conversion& conversion)
{
    if (form != Form::SetReturning) {
        // One mark more than there are figures, for the mode: PU_OH with three figures becomes
        // {call PU_OH(?,?,?,?)}.
        QStringList marks(conversion.figures.size() + 1, QStringLiteral("?"));
        return QStringLiteral("{call %1(%2)}").arg(conversion.procedure, marks.join(u','));
    }
    // SELECT r.ohvalue, r.oh, r.ohew
    //   FROM (SELECT CAST(? AS integer) AS mode) AS m,
    //        unnest(CAST(? AS numeric[]), ...) WITH ORDINALITY AS g(ohvalue, oh, ohew, n),
    //        LATERAL PU_OH(m.mode, g.ohvalue, g.oh, g.ohew) AS r
    //   ORDER BY g.n
    QStringList answered;
    QStringList arrays;
    QStringList given;
    for (const QString& figure : conversion.figures) {
        answered << QStringLiteral("r.") + figure;
        arrays << QStringLiteral("CAST(? AS numeric[])");
        given << QStringLiteral("g.") + figure;
    }
    return QStringLiteral("SELECT %1 FROM (SELECT CAST(? AS integer) AS mode) AS m, "
                          "unnest(%2) WITH ORDINALITY AS g(%3, n), "
                          "LATERAL %4(m.mode, %5) AS r ORDER BY g.n")
        .arg(answered.join(QStringLiteral(", ")), arrays.join(QStringLiteral(", ")),
             conversion.figures.join(QStringLiteral(", ")), conversion.procedure, given.join(QStringLiteral(", ")));
}

std::size_t BatchStatement::arrayText(const std::vector<QStringList>& rows, int figure, std::vector<char>& out)
{
    out.clear();
    // Sixteen bytes a row is an estimate that the vector may outgrow; the 3 covers both braces and
    // the final zero.
    out.reserve(rows.size() * 16 + 3);
    out.push_back('{');
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0)
            out.push_back(',');
        for (const QChar c : QStringView(rows[r][figure]).trimmed())
            out.push_back(c.toLatin1());
    }
    out.push_back('}');
    // Measured before the zero is appended: no rows give {} with length 2, while the buffer holds
    // 3 bytes.
    const std::size_t length = out.size();
    out.push_back('\0');
    return length;
}

} // namespace pu::server
