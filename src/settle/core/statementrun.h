#pragma once

#include "settle/core/calculationmethod.h"
#include "settle/core/movement.h"
#include "settle/core/statementrow.h"
#include "settle/core/worktable.h"

#include <QDate>
#include <QList>
#include <QString>

namespace store {
class Database;
}

namespace settle {

// One run of a contract's customer statement, as the statement window starts it.
struct StatementRequest {
    QString contract;
    Method method = Method::LookBack;
    QDate start; // matters only to a date-range statement
    QDate cutOff;
    bool dateRange = false; // the chooser's period option 日期范围
    QString material;       // single-item mode: only this material; empty for all
};

struct StatementResult {
    WorkTable shownTable = WorkTable::Statement; // the work table the window shows and prints
    QList<StatementRow> rows;                    // that table's rows, in order
};

// Reads the contract's movements up to the cut-off date once, computes its statement and stores
// it in czbtem (and a date-range statement in czbtem1) in one transaction.
StatementResult runStatement(store::Database &db, const StatementRequest &request);
// The same from movements already read so, in statement order.
StatementResult storeStatement(store::Database &db, const StatementRequest &request,
                               const QList<Movement> &movements);

} // namespace settle
