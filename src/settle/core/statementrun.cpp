/*
 * Computes a contract's statement from its movements and stores it in the statement work table,
 * adding a range statement when the request asks for a date range. runStatement reads the
 * movements in statement order and hands them to storeStatement, which does the writing inside one
 * transaction.
 */
#include "settle/core/statementrun.h"

#include "settle/core/computation.h"
#include "settle/core/daterange.h"
#include "settle/core/movement.h"
#include "store/database.h"

namespace settle {

StatementResult runStatement(store::Database &db, const StatementRequest &request) {
    return storeStatement(db, request,
                          readMovements(db, request.contract, MovementOrder::Statement,
                                        request.cutOff, request.material));
}

StatementResult storeStatement(store::Database &db, const StatementRequest &request,
                               const QList<Movement> &movements) {
    Options options;
    options.method = request.method;
    options.cutOff = request.cutOff;
    // The computation runs before the transaction opens, so only the writes happen inside it.
    const QList<StatementRow> full = computeStatement(movements, options);

    store::Transaction transaction(db);
    writeWorkTable(db, WorkTable::Statement, full);
    StatementResult result{WorkTable::Statement, full};
    if (request.dateRange) {
        // The range rows are taken from the full statement, and the result is replaced so the
        // window shows the range table; the full table is still written first, and both are
        // written in the same transaction.
        result = {WorkTable::RangeStatement, rangeStatement(full, options, request.start)};
        writeWorkTable(db, WorkTable::RangeStatement, result.rows);
    }
    transaction.commit();
    return result;
}

} // namespace settle
