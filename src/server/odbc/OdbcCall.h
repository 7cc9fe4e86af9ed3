#pragma once

#include "core/Figure.h"
#include "server/ServerReply.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace pu::server {

// One calculation procedure, prepared once on an open ODBC connection and then run straight
// through the ODBC API: the arguments are bound once to buffers of this object and travel as
// text (the figures exact), the answer's columns are bound once as text and read back as exact
// figures, with no metadata asked for on the way. The connection stays its opener's (here
// QODBC's); this object only allocates a statement on it, and must be gone before it closes.
class OdbcCall
{
public:
    static constexpr int maxArguments = 4;
    static constexpr int maxColumns = 3;
    // Bytes of one argument or answer text, terminator included.
    static constexpr int argumentBytes = 32;
    static constexpr int answerBytes = 128;

    // `statement` with an integer mode first when `hasMode`, then `arguments` text arguments;
    // answers `columns` columns. `limit` (when above 0) is the statement's query timeout.
    // Null, and the driver's text in `error`, when the statement cannot be allocated or
    // prepared, or the counts are out of range.
    static std::unique_ptr<OdbcCall> prepare(void* connection, const QString& statement, bool hasMode, int arguments,
                                             int columns, QString* error,
                                             std::chrono::seconds limit = std::chrono::seconds(0));
    ~OdbcCall();
    OdbcCall(const OdbcCall&) = delete;
    OdbcCall& operator=(const OdbcCall&) = delete;

    // Runs the call with `mode` (ignored without one) and the texts, blanks around them taken
    // off, and answers the first row. Failed with the driver's text when the call fails or its
    // answer is not a row of figures; the cursor is closed again in every case.
    ServerReply<QList<core::Figure>> run(int mode, const QStringList& texts);

    // What the calls share with the batch calls (OdbcBatchCall):
    // Allocates a statement on `connection` and prepares `statement` on it, with `limit` as
    // its query timeout; null, and the reason in `error`, when that fails.
    static void* prepared(void* connection, const QString& statement, std::chrono::seconds limit, QString* error);
    // The figures of one fetched row whose `columns` columns are bound as text of
    // answerBytes each; Failed when one is NULL, cut short or not a number.
    static ServerReply<QList<core::Figure>> figures(const char (*answers)[answerBytes], const std::intptr_t* lengths,
                                                    int columns);
    // The driver's diagnostics of a statement, as one text.
    static QString diagnostics(void* statement);

private:
    explicit OdbcCall(void* statement);

    bool bind(bool hasMode, int arguments, int columns);
    ServerReply<QList<core::Figure>> answer();

    void* m_statement;
    int m_arguments = 0;
    int m_columns = 0;
    int m_mode = 0;
    char m_texts[maxArguments][argumentBytes] = {};
    std::intptr_t m_textLengths[maxArguments] = {}; // SQLLEN, kept out of this header
    char m_answers[maxColumns][answerBytes] = {};
    std::intptr_t m_answerLengths[maxColumns] = {};
};

} // namespace pu::server
