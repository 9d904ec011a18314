#pragma once

// The direct reader and bulk writer of a store file, straight through SQLite's statements.

#include "store/directaccess.h"

struct sqlite3;

namespace store {

// Runs a select (the program's SQL, "?" per value) and hands every row to `each`.
void readFileRows(Database &db, sqlite3 *connection, const QString &sql, const QVariantList &binds,
                  const std::function<void(const StoredRow &)> &each);

// A statement run once per row, the row's values as its parameters.
std::unique_ptr<RowWriter> fileStatementWriter(Database &db, sqlite3 *connection,
                                               const QString &sql);
// Exactly `rows` rows appended to `table` (its copy, for a work table), many to a statement:
// SQLite runs one statement about as fast as it stores one row, so batches of rows halve the
// work of a large write.
std::unique_ptr<RowWriter> fileAppendingWriter(Database &db, sqlite3 *connection,
                                               const QString &table, const QStringList &columns,
                                               qsizetype rows);

} // namespace store
