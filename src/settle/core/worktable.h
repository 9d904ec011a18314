#pragma once

#include "settle/core/statementrow.h"

#include <QList>
#include <QStringList>

namespace store {
class Database;
}

namespace settle {

// The two settlement work tables: czbtem holds the statement, czbtem1 a date-range statement.
enum class WorkTable { Statement, RangeStatement };

QString tableName(WorkTable table);

// The columns of a work table in the order the rows are written and read.
const QStringList &workColumns();

// A row's values in the order of workColumns(); an empty value is null.
QVariantList workRowValues(const StatementRow &row);
QList<QVariantList> workRows(const QList<StatementRow> &rows);
// The rows as CSV, the header being workColumns(): what the statement command prints.
QString workCsv(const QList<StatementRow> &rows);

// Replaces the rows of a work table by `rows`, in their order, all or nothing.
void writeWorkTable(store::Database &db, WorkTable table, const QList<StatementRow> &rows);

} // namespace settle
