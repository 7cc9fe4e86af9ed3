#pragma once

#include "BatchStatement.h"
#include "OdbcCall.h"
#include "core/Figure.h"
#include "server/ServerReply.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace pu::server {

// One conversion of many rows, prepared once on an open ODBC connection in one of the batch
// forms of BatchStatement (never RowByRow) and run straight through the ODBC API: the mode
// and every row's figures go as text in one execution, the answers come back as exact
// figures, one row of them per row sent, in the rows' order (the set-returning statement's
// in one block fetch). The connection stays its
// opener's; this object only allocates a statement on it, and must be gone before it closes.
class OdbcBatchCall
{
public:
    // `statement` (BatchStatement::text of `form`) takes the mode and `figures` figures per
    // row and answers `columns` columns; `limit` (above 0) is its query timeout. Null, with
    // the driver's text in `error`, when it cannot be prepared or the counts are out of range.
    static std::unique_ptr<OdbcBatchCall> prepare(void* connection, BatchStatement::Form form, const QString& statement,
                                                  int figures, int columns, std::chrono::seconds limit, QString* error);
    ~OdbcBatchCall();
    OdbcBatchCall(const OdbcBatchCall&) = delete;
    OdbcBatchCall& operator=(const OdbcBatchCall&) = delete;

    // Runs the rows (each `figures` texts, blanks around them dropped) in `mode`. Ok with one
    // answer per row in their order; Failed, with no answers, when any row fails, a row is
    // answered twice or not at all, or an answer is not a row of figures. The cursor is
    // closed again in every case, so the call runs again.
    ServerReply<std::vector<QList<core::Figure>>> run(int mode, const std::vector<QStringList>& rows);

private:
    OdbcBatchCall(void* statement, BatchStatement::Form form, int figures, int columns);

    bool bindColumns(size_t rows);
    QString bindArrays(int mode, const std::vector<QStringList>& rows);
    QString bindSets(int mode, const std::vector<QStringList>& rows);
    ServerReply<std::vector<QList<core::Figure>>> answers(size_t count);
    ServerReply<std::vector<QList<core::Figure>>> rowset(size_t count);
    ServerReply<QList<core::Figure>> fetchOne();

    void* m_statement;
    BatchStatement::Form m_form;
    int m_figures;
    int m_columns;

    // Parameters: the array forms bind one element per row to each placeholder; the
    // set-returning form binds the mode once and one array text per figure.
    std::vector<std::int32_t> m_modes;
    std::vector<std::vector<char>> m_texts;            // per figure: the rows' texts, or the array text
    std::vector<std::vector<std::intptr_t>> m_lengths; // SQLLEN, kept out of this header
    std::vector<std::uint16_t> m_status;               // SQLUSMALLINT per row
    std::uintptr_t m_processed = 0;                    // SQLULEN

    // Answers: the columns of one row bound as text. The set-returning statement fetches
    // every answer row in one block (one row more than sent, to see a row answered twice);
    // the arrays fetch one row of each result set.
    struct AnswerRow
    {
        char texts[OdbcCall::maxColumns][OdbcCall::answerBytes];
        std::intptr_t lengths[OdbcCall::maxColumns]; // SQLLEN
    };
    std::vector<AnswerRow> m_rowset;
    std::vector<std::uint16_t> m_rowStatus; // SQLUSMALLINT per answer row
    std::uintptr_t m_fetched = 0;           // SQLULEN
};

} // namespace pu::server
