#pragma once

// The direct reader and bulk writer of a server store, straight through libpq: a read comes back
// in the binary form (numbers and days as the server keeps them, nothing to parse), and rows
// appended to a table go in one COPY, as fast as the server stores them.

#include "store/directaccess.h"

#include <functional>

struct pg_conn;

namespace store {

class Database;

// Runs a select (the program's SQL, "?" per value) and hands every row to `each`.
void readServerRows(Database &db, pg_conn *connection, const QString &sql,
                    const QVariantList &binds, const std::function<void(const StoredRow &)> &each);

// A statement run once per row, the row's values as its parameters.
std::unique_ptr<RowWriter> serverStatementWriter(Database &db, pg_conn *connection,
                                                 const QString &sql);
// Exactly `rows` rows appended to `table` (its copy, for a work table) by COPY.
std::unique_ptr<RowWriter> serverAppendingWriter(Database &db, pg_conn *connection,
                                                 const QString &table, const QStringList &columns,
                                                 qsizetype rows);

} // namespace store
