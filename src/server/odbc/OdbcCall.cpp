/*
 * Runs one prepared statement repeatedly through the ODBC API, with text in and exact figures out.
 * prepare() allocates and prepares the handle, hands it to an object and binds that object's
 * buffers. Each run() then only rewrites the argument buffers, executes, lets answer() fetch one
 * row into the answer buffers, and closes the cursor so that the handle can execute again. The
 * static helpers work on a handle or buffers passed in, so they need no OdbcCall object.
 */
#include "OdbcCall.h"

#include <sql.h>
#include <sqlext.h>

#include <cstring>
#include <type_traits>

namespace pu::server {

using core::Figure;

// The length arrays are passed straight to SQLBindParameter and SQLBindCol as SQLLEN pointers, so
// the two types must be identical, not merely of equal size.
static_assert(std::is_same_v<SQLLEN, std::intptr_t>, "the header declares the length buffers as std::intptr_t");
// The casts between QString's UTF-16 data and SQLWCHAR depend on this; with a four-byte SQLWCHAR
// the driver would read two characters as one.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "wide ODBC text is UTF-16 here");

// The caller owns the handle answered and must free it with SQLFreeHandle. `error` is written on
// failure only and must not be null.
void* OdbcCall::prepared(void* connection, const QString& statement, std::chrono::seconds limit, QString* error)
{
    if (!connection) {
        *error = QStringLiteral("no open ODBC connection for the call");
        return nullptr;
    }
    SQLHSTMT handle = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, static_cast<SQLHDBC>(connection), &handle))) {
        *error = QStringLiteral("the ODBC connection has no room for another statement");
        return nullptr;
    }
    // The time limit first, as a driver may apply it to the preparation itself. A driver
    // without query timeouts keeps its own waiting rules; the call still runs.
    if (limit.count() > 0)
        SQLSetStmtAttr(handle, SQL_ATTR_QUERY_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(limit.count())), 0);
    // SQLPrepareW takes the length in characters, not bytes, which is what QString::size() counts.
    if (!SQL_SUCCEEDED(SQLPrepareW(handle, const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(statement.utf16())),
                                   static_cast<SQLINTEGER>(statement.size())))) {
        *error = diagnostics(handle);
        // The diagnostics live in the handle, so they are read before it is freed.
        SQLFreeHandle(SQL_HANDLE_STMT, handle);
        return nullptr;
    }
    return handle;
}

std::unique_ptr<OdbcCall> OdbcCall::prepare(void* connection, const QString& statement, bool hasMode, int arguments,
                                            int columns, QString* error, std::chrono::seconds limit)
{
    if (arguments < 0 || arguments > maxArguments || columns < 1 || columns > maxColumns) {
        *error = QStringLiteral("a call of %1 arguments and %2 columns is not supported").arg(arguments).arg(columns);
        return nullptr;
    }
    void* const handle = prepared(connection, statement, limit, error);
    if (!handle)
        return nullptr;
    // From here the object owns the handle: when bind() fails, leaving the function frees it,
    // after its diagnostics have been copied to `error`.
    std::unique_ptr<OdbcCall> call(new OdbcCall(handle));
    if (!call->bind(hasMode, arguments, columns)) {
        *error = diagnostics(handle);
        return nullptr;
    }
    return call;
}

OdbcCall::OdbcCall(void* statement) : m_statement(statement) { }

OdbcCall::~OdbcCall() { SQLFreeHandle(SQL_HANDLE_STMT, m_statement); }

// Parameter places count from 1 in the statement's order: with a mode, the mode is place 1 and the
// texts start at 2; without one, they start at 1. The counts must already be within the array
// sizes, which prepare() checks.
bool OdbcCall::bind(bool hasMode, int arguments, int columns)
{
    // The buffers stay where they are for this object's life, so they are bound once here.
    SQLUSMALLINT place = 1;
    if (hasMode
        && !SQL_SUCCEEDED(SQLBindParameter(m_statement, place++, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                           &m_mode, 0, nullptr)))
        return false;
    for (int i = 0; i < arguments; ++i) {
        // The column size leaves out the terminator: 31 characters in a buffer of 32 bytes. The
        // driver reads m_textLengths[i] at each execution, so run() must set it beside the text.
        if (!SQL_SUCCEEDED(SQLBindParameter(m_statement, place++, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                            argumentBytes - 1, 0, m_texts[i], argumentBytes, &m_textLengths[i])))
            return false;
    }
    for (int c = 0; c < columns; ++c) {
        if (!SQL_SUCCEEDED(SQLBindCol(m_statement, static_cast<SQLUSMALLINT>(c + 1), SQL_C_CHAR, m_answers[c],
                                      answerBytes, &m_answerLengths[c])))
            return false;
    }
    m_arguments = arguments;
    m_columns = columns;
    return true;
}

ServerReply<QList<Figure>> OdbcCall::run(int mode, const QStringList& texts)
{
    using Reply = ServerReply<QList<Figure>>;
    // Fewer texts would leave a previous run's value in a bound buffer, and more would have no
    // parameter to go to, so the count must match exactly.
    if (texts.size() != m_arguments)
        return Reply::failed(QStringLiteral("%1 arguments given to a call of %2").arg(texts.size()).arg(m_arguments));
    m_mode = mode;
    for (int i = 0; i < m_arguments; ++i) {
        const QStringView text = QStringView(texts[i]).trimmed();
        // At most 31 characters fit beside the terminator; a text of 32 is refused before anything
        // is executed.
        if (text.size() >= argumentBytes)
            return Reply::failed(QStringLiteral("argument too long: %1").arg(text));
        for (qsizetype k = 0; k < text.size(); ++k)
            m_texts[i][k] = text[k].toLatin1();
        m_texts[i][text.size()] = '\0';
        m_textLengths[i] = static_cast<SQLLEN>(text.size());
    }
    const SQLRETURN executed = SQLExecute(m_statement);
    if (!SQL_SUCCEEDED(executed)) {
        // SQL_NO_DATA is no error and carries no diagnostics, so it gets its own text. The
        // diagnostics are read before SQLFreeStmt, as the next call on a handle clears them.
        const QString error = executed == SQL_NO_DATA ? QStringLiteral("no row answered") : diagnostics(m_statement);
        SQLFreeStmt(m_statement, SQL_CLOSE);
        return Reply::failed(error);
    }
    Reply reply = answer();
    // SQL_CLOSE discards the remaining rows but keeps the preparation and the bindings, which the
    // next run() relies on. Executing again with the cursor still open would be a sequence error.
    SQLFreeStmt(m_statement, SQL_CLOSE);
    return reply;
}

ServerReply<QList<Figure>> OdbcCall::answer()
{
    using Reply = ServerReply<QList<Figure>>;
    const SQLRETURN fetched = SQLFetch(m_statement);
    if (fetched == SQL_NO_DATA)
        return Reply::failed(QStringLiteral("no row answered"));
    if (!SQL_SUCCEEDED(fetched))
        return Reply::failed(diagnostics(m_statement));
    // SQLFetch has just filled the bound buffers, so the row is converted here, before another
    // fetch or run overwrites them.
    return figures(m_answers, m_answerLengths, m_columns);
}

ServerReply<QList<Figure>> OdbcCall::figures(const char (*answers)[answerBytes], const std::intptr_t* lengths,
                                             int columns)
{
    using Reply = ServerReply<QList<Figure>>;
    QList<Figure> figures;
    figures.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        // The driver reports the full length even when it cut the text: an answer of 200
        // characters gives 200 with only 127 stored. A length it cannot tell is SQL_NO_TOTAL,
        // which is negative. The NULL marker is negative too, so it is tested first to get its own
        // message.
        const SQLLEN length = lengths[c];
        if (length == SQL_NULL_DATA)
            return Reply::failed(QStringLiteral("not a number: NULL"));
        // A longer answer was cut to fit the buffer: it is refused, never read shortened.
        if (length < 0 || length >= answerBytes)
            return Reply::failed(QStringLiteral("answer too long in column %1").arg(c + 1));
        // The driver writes the figure in Latin-1; widened in place, without a string.
        char16_t wide[answerBytes];
        for (SQLLEN k = 0; k < length; ++k)
            wide[k] = static_cast<unsigned char>(answers[c][k]);
        const QStringView text(wide, length);
        std::optional<Figure> figure = Figure::parse(text);
        if (!figure)
            return Reply::failed(QStringLiteral("not a number: %1").arg(text));
        figures.append(std::move(*figure));
    }
    return Reply::answered(std::move(figures));
}

// Records are numbered from 1 and read until the driver has no more, then joined as "message
// (state); message (state)".
QString OdbcCall::diagnostics(void* statement)
{
    QStringList messages;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN got = SQLGetDiagRecW(SQL_HANDLE_STMT, statement, record, state, &native, message,
                                             SQLSMALLINT(std::size(message)), &length);
        if (!SQL_SUCCEEDED(got))
            break;
        // For a message longer than the buffer, `length` is the full length, so it is capped at
        // the 1023 characters that can be stored before the terminator.
        const qsizetype shown = std::min<qsizetype>(length, qsizetype(std::size(message)) - 1);
        messages << QStringLiteral("%1 (%2)").arg(QString::fromUtf16(reinterpret_cast<const char16_t*>(message), shown),
                                                  QString::fromUtf16(reinterpret_cast<const char16_t*>(state), 5));
    }
    return messages.isEmpty() ? QStringLiteral("the ODBC call failed without a message") : messages.join(u"; ");
}

} // namespace pu::server
