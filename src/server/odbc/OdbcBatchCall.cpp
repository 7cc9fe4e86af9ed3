/*
 * Runs one prepared ODBC statement over many rows and checks that exactly one answer comes back
 * for each. prepare() binds the answer columns, and run() binds the parameters, executes, reads
 * the answers and closes the cursor. The set-returning form sends one array text per figure and
 * reads all answers in one block fetch; the parameter arrays send one element per row and walk
 * through one result set per row. The driver keeps raw pointers into the member buffers between
 * binding and fetching, so these must not be resized in between.
 */
#include "OdbcBatchCall.h"

#include <sql.h>
#include <sqlext.h>

#include <cstring>
#include <type_traits>

namespace pu::server {

using core::Figure;

// The addresses of these buffers are handed to the driver, so the header's standard types must be
// the very ODBC types and not merely as wide; the build stops where they differ.
static_assert(std::is_same_v<SQLLEN, std::intptr_t>, "the header declares the length buffers as std::intptr_t");
static_assert(std::is_same_v<SQLULEN, std::uintptr_t>, "the header declares the processed count as std::uintptr_t");
static_assert(std::is_same_v<SQLUSMALLINT, std::uint16_t>, "the header declares the row status as std::uint16_t");
static_assert(std::is_same_v<SQLINTEGER, std::int32_t>, "the header declares the modes as std::int32_t");

namespace {
using Reply = ServerReply<std::vector<QList<Figure>>>;
constexpr int kTextBytes = OdbcCall::argumentBytes;
} // namespace

std::unique_ptr<OdbcBatchCall> OdbcBatchCall::prepare(void* connection, BatchStatement::Form form,
                                                      const QString& statement, int figures, int columns,
                                                      std::chrono::seconds limit, QString* error)
{
    if (form == BatchStatement::Form::RowByRow) {
        *error = QStringLiteral("one call per row is not a batch");
        return nullptr;
    }
    if (figures < 1 || figures > OdbcCall::maxArguments || columns < 1 || columns > OdbcCall::maxColumns) {
        *error = QStringLiteral("a batch of %1 figures and %2 columns is not supported").arg(figures).arg(columns);
        return nullptr;
    }
    void* const handle = OdbcCall::prepared(connection, statement, limit, error);
    if (!handle)
        return nullptr;
    // From here the object owns the statement handle, so a failed bindColumns() below still frees
    // it.
    std::unique_ptr<OdbcBatchCall> call(new OdbcBatchCall(handle, form, figures, columns));
    // The parameter arrays keep this single answer row for good. A block run needs at least two,
    // so its first run binds the columns anew.
    if (!call->bindColumns(1)) {
        *error = OdbcCall::diagnostics(handle);
        return nullptr;
    }
    return call;
}

OdbcBatchCall::OdbcBatchCall(void* statement, BatchStatement::Form form, int figures, int columns)
    : m_statement(statement),
      m_form(form),
      m_figures(figures),
      m_columns(columns),
      m_texts(size_t(figures)),
      m_lengths(size_t(figures))
{ }

// Needs the connection still open, as the statement was allocated on it.
OdbcBatchCall::~OdbcBatchCall() { SQLFreeHandle(SQL_HANDLE_STMT, m_statement); }

// Sizes the answer buffers and tells the driver where they are. Resizing can move them, so every
// address given to the driver before is void and all the columns are bound again.
bool OdbcBatchCall::bindColumns(size_t rows)
{
    m_rowset.resize(rows);
    m_rowStatus.assign(rows, SQL_ROW_NOROW);
    const bool block = m_form == BatchStatement::Form::SetReturning;
    // Row-wise binding: the driver finds row r of a column at the bound address plus r *
    // sizeof(AnswerRow). That is why just the front row's buffers are bound below, also for a
    // block of many rows.
    if (block
        && !(SQL_SUCCEEDED(SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_BIND_TYPE,
                                          reinterpret_cast<SQLPOINTER>(sizeof(AnswerRow)), 0))
             && SQL_SUCCEEDED(SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE,
                                             reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(rows)), 0))
             && SQL_SUCCEEDED(SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_STATUS_PTR, m_rowStatus.data(), 0))
             && SQL_SUCCEEDED(SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &m_fetched, 0))))
        return false;
    for (int c = 0; c < m_columns; ++c) {
        if (!SQL_SUCCEEDED(SQLBindCol(m_statement, static_cast<SQLUSMALLINT>(c + 1), SQL_C_CHAR,
                                      m_rowset.front().texts[c], OdbcCall::answerBytes, &m_rowset.front().lengths[c])))
            return false;
    }
    if (block)
        return true;
    // Parameters are bound column-wise, each placeholder having its own contiguous array. The
    // driver writes the processed count straight into this object, which therefore must stay at
    // one address; it lives behind a unique_ptr and cannot be copied.
    return SQL_SUCCEEDED(SQLSetStmtAttr(m_statement, SQL_ATTR_PARAM_BIND_TYPE,
                                        reinterpret_cast<SQLPOINTER>(SQL_PARAM_BIND_BY_COLUMN), 0))
        && SQL_SUCCEEDED(SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMS_PROCESSED_PTR, &m_processed, 0));
}

// Each placeholder takes an array of one element per row. The buffers may move as the
// number of rows changes, so they are bound again for every run.
QString OdbcBatchCall::bindArrays(int mode, const std::vector<QStringList>& rows)
{
    const size_t count = rows.size();
    // Every parameter set needs its own mode element, so the same mode is repeated for each row.
    m_modes.assign(count, mode);
    m_status.assign(count, SQL_PARAM_UNUSED);
    for (int f = 0; f < m_figures; ++f) {
        // Each text gets a fixed slot of kTextBytes, so row r starts at r * kTextBytes; the driver
        // steps by the same width, given as the buffer length in SQLBindParameter. The zero fill
        // ends every text.
        m_texts[size_t(f)].assign(count * kTextBytes, '\0');
        m_lengths[size_t(f)].assign(count, 0);
    }
    for (size_t r = 0; r < count; ++r) {
        for (int f = 0; f < m_figures; ++f) {
            const QStringView text = QStringView(rows[r][f]).trimmed();
            // A text as long as the slot is refused too, since it would leave no room for the
            // zero. Nothing has been sent at this point, so one such text fails the whole run
            // before the server sees a row.
            if (text.size() >= kTextBytes)
                return QStringLiteral("argument too long: %1").arg(text);
            char* const out = m_texts[size_t(f)].data() + r * kTextBytes;
            for (qsizetype k = 0; k < text.size(); ++k)
                out[k] = text[k].toLatin1();
            m_lengths[size_t(f)][r] = static_cast<SQLLEN>(text.size());
        }
    }
    // The set size is what makes one SQLExecute run all rows; it is set anew each time because the
    // number of rows may differ from the last run.
    const bool bound = SQL_SUCCEEDED(SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMSET_SIZE,
                                                    reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(count)), 0))
        && SQL_SUCCEEDED(SQLSetStmtAttr(m_statement, SQL_ATTR_PARAM_STATUS_PTR, m_status.data(), 0))
        && SQL_SUCCEEDED(SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                          m_modes.data(), 0, nullptr));
    if (!bound)
        return OdbcCall::diagnostics(m_statement);
    // Parameter 1 is the mode and ODBC counts from 1, so figure 0 goes to placeholder 2.
    for (int f = 0; f < m_figures; ++f) {
        if (!SQL_SUCCEEDED(SQLBindParameter(m_statement, static_cast<SQLUSMALLINT>(f + 2), SQL_PARAM_INPUT, SQL_C_CHAR,
                                            SQL_VARCHAR, kTextBytes - 1, 0, m_texts[size_t(f)].data(), kTextBytes,
                                            m_lengths[size_t(f)].data())))
            return OdbcCall::diagnostics(m_statement);
    }
    return {};
}

// The mode once, then one array text per figure holding every row's figure, written
// straight into that figure's buffer.
QString OdbcBatchCall::bindSets(int mode, const std::vector<QStringList>& rows)
{
    // A single element is enough here: the statement joins the one mode to every unnested row.
    m_modes.assign(1, mode);
    if (!SQL_SUCCEEDED(SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, m_modes.data(),
                                        0, nullptr)))
        return OdbcCall::diagnostics(m_statement);
    for (int f = 0; f < m_figures; ++f) {
        std::vector<char>& buffer = m_texts[size_t(f)];
        // Two sizes are in play: the length excludes the final zero and tells the driver how much
        // text to send, while buffer.size() includes it. For {1,2} they are 5 and 6.
        const auto length = static_cast<SQLLEN>(BatchStatement::arrayText(rows, f, buffer));
        m_lengths[size_t(f)].assign(1, length);
        if (!SQL_SUCCEEDED(SQLBindParameter(m_statement, static_cast<SQLUSMALLINT>(f + 2), SQL_PARAM_INPUT, SQL_C_CHAR,
                                            SQL_VARCHAR, SQLULEN(buffer.size()), 0, buffer.data(),
                                            SQLLEN(buffer.size()), m_lengths[size_t(f)].data())))
            return OdbcCall::diagnostics(m_statement);
    }
    return {};
}

// Checks the rows, binds them for the form in use, executes once and lets answers() judge the
// result. An empty batch is answered without touching the server, and a row with the wrong number
// of figures is refused before anything is bound, because both bind methods index each row by
// m_figures.
ServerReply<std::vector<QList<Figure>>> OdbcBatchCall::run(int mode, const std::vector<QStringList>& rows)
{
    if (rows.empty())
        return Reply::answered({});
    for (const QStringList& row : rows) {
        if (row.size() != m_figures)
            return Reply::failed(QStringLiteral("%1 figures given to a batch of %2").arg(row.size()).arg(m_figures));
    }
    const bool block = m_form == BatchStatement::Form::SetReturning;
    // The block of answers takes one row more than sent; its buffers may move, so they are
    // bound again when its size changes.
    if (block && m_rowset.size() != rows.size() + 1 && !bindColumns(rows.size() + 1))
        return Reply::failed(OdbcCall::diagnostics(m_statement));
    const QString unbound = block ? bindSets(mode, rows) : bindArrays(mode, rows);
    if (!unbound.isEmpty())
        return Reply::failed(unbound);

    const SQLRETURN executed = SQLExecute(m_statement);
    // Error texts are read from the statement while it still holds them, before the SQLFreeStmt
    // below.
    Reply reply = SQL_SUCCEEDED(executed) ? answers(rows.size())
                                          : Reply::failed(executed == SQL_NO_DATA ? QStringLiteral("no row answered")
                                                                                  : OdbcCall::diagnostics(m_statement));
    // SQL_CLOSE discards pending results but keeps the statement prepared and its bindings in
    // place. It runs after a failed execution as well, so that the next run can start.
    SQLFreeStmt(m_statement, SQL_CLOSE);
    return reply;
}

// Every answer of the set-returning statement in one fetch: exactly `count` rows, each a row
// of figures.
ServerReply<std::vector<QList<Figure>>> OdbcBatchCall::rowset(size_t count)
{
    // Cleared so that a count from an earlier run cannot pass for this one.
    m_fetched = 0;
    const SQLRETURN fetched = SQLFetch(m_statement);
    if (fetched == SQL_NO_DATA)
        return Reply::failed(QStringLiteral("0 of %1 rows answered").arg(count));
    if (!SQL_SUCCEEDED(fetched))
        return Reply::failed(OdbcCall::diagnostics(m_statement));
    // A block holds fewer rows than its size only at the end of the answer.
    if (m_fetched > count)
        return Reply::failed(QStringLiteral("more answers than the %1 rows sent").arg(count));
    if (m_fetched < count)
        return Reply::failed(QStringLiteral("%1 of %2 rows answered").arg(m_fetched).arg(count));
    std::vector<QList<Figure>> out;
    out.reserve(count);
    for (size_t r = 0; r < count; ++r) {
        // The fetch as a whole can succeed with info while single rows in it failed, so each row's
        // status is checked before its texts are read.
        if (m_rowStatus[r] != SQL_ROW_SUCCESS && m_rowStatus[r] != SQL_ROW_SUCCESS_WITH_INFO)
            return Reply::failed(
                QStringLiteral("answer %1 failed: %2").arg(r + 1).arg(OdbcCall::diagnostics(m_statement)));
        ServerReply<QList<Figure>> row = OdbcCall::figures(m_rowset[r].texts, m_rowset[r].lengths, m_columns);
        if (!row.ok())
            return Reply::failed(row.error);
        out.push_back(std::move(row.row));
    }
    return Reply::answered(std::move(out));
}

// Reads the next row of the current result set into the front buffers, which the following fetch
// overwrites; the figures are therefore built from them at once.
ServerReply<QList<Figure>> OdbcBatchCall::fetchOne()
{
    const SQLRETURN fetched = SQLFetch(m_statement);
    if (fetched == SQL_NO_DATA)
        return ServerReply<QList<Figure>>::failed(QStringLiteral("no row answered"));
    if (!SQL_SUCCEEDED(fetched))
        return ServerReply<QList<Figure>>::failed(OdbcCall::diagnostics(m_statement));
    return OdbcCall::figures(m_rowset.front().texts, m_rowset.front().lengths, m_columns);
}

ServerReply<std::vector<QList<Figure>>> OdbcBatchCall::answers(size_t count)
{
    if (m_form == BatchStatement::Form::SetReturning)
        return rowset(count);
    // Execution may stop at a failing parameter set, so the driver's count and each row's status
    // are checked before any answer is read.
    if (m_processed != count)
        return Reply::failed(QStringLiteral("%1 of %2 rows run").arg(m_processed).arg(count));
    for (size_t r = 0; r < count; ++r) {
        if (m_status[r] != SQL_PARAM_SUCCESS && m_status[r] != SQL_PARAM_SUCCESS_WITH_INFO)
            return Reply::failed(
                QStringLiteral("row %1 failed: %2").arg(r + 1).arg(OdbcCall::diagnostics(m_statement)));
    }
    // The arrays answer one result set per row.
    std::vector<QList<Figure>> out;
    out.reserve(count);
    for (size_t r = 0; r < count; ++r) {
        // SQLExecute already stands on the first result set, so moving on starts with the second
        // row. Three rows take three fetches with two moves between them, and the move after the
        // loop must find nothing.
        if (r > 0) {
            const SQLRETURN next = SQLMoreResults(m_statement);
            if (next == SQL_NO_DATA)
                return Reply::failed(QStringLiteral("%1 of %2 rows answered").arg(r).arg(count));
            if (!SQL_SUCCEEDED(next))
                return Reply::failed(OdbcCall::diagnostics(m_statement));
        }
        ServerReply<QList<Figure>> row = fetchOne();
        if (!row.ok()) {
            // fetchOne() does not know its place in the batch, so its plain text is replaced by
            // one that counts: a third result set without a row gives 2 of n rows answered. The
            // comparison relies on the exact wording used in fetchOne().
            if (row.error == QLatin1String("no row answered"))
                row.error = QStringLiteral("%1 of %2 rows answered").arg(r).arg(count);
            return Reply::failed(row.error);
        }
        out.push_back(std::move(row.row));
    }
    // Nothing may follow the last answer: a row answered twice would shift every answer.
    const SQLRETURN after = SQLMoreResults(m_statement);
    if (after != SQL_NO_DATA)
        return Reply::failed(SQL_SUCCEEDED(after) ? QStringLiteral("more answers than the %1 rows sent").arg(count)
                                                  : OdbcCall::diagnostics(m_statement));
    return Reply::answered(std::move(out));
}

} // namespace pu::server
