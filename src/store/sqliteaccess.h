#pragma once

// The direct reader and bulk writer of a store file, straight through SQLite's statements.

#include "store/directaccess.h"

#include <QHash>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// The statements of one connection, kept compiled between uses: a statement is opened again on
// every run (its movements read, its rows written 64 to a statement), and compiling them anew
// cost as much as a tenth of the run.
class FileStatements {
  public:
    explicit FileStatements(sqlite3 *connection) : m_connection(connection) {}
    ~FileStatements();
    FileStatements(const FileStatements &) = delete;
    FileStatements &operator=(const FileStatements &) = delete;

    sqlite3 *connection() const { return m_connection; }

    // A compiled statement of `sql`, without values; nullptr when SQLite refuses the SQL. The
    // kept one, unless it is in use (a read inside a read of the same SQL): then one of its own.
    sqlite3_stmt *take(const QString &sql);
    // Gives back what take gave: reset, its values let go, kept for the next use.
    void giveBack(sqlite3_stmt *statement);

  private:
    struct Kept {
        sqlite3_stmt *statement = nullptr;
        bool inUse = false;
    };
    sqlite3 *m_connection;
    QHash<QString, Kept> m_kept;
};

// Runs a select (the program's SQL, "?" per value) and hands every row to `each`.
void readFileRows(Database &db, FileStatements &statements, const QString &sql,
                  const QVariantList &binds, const std::function<void(const StoredRow &)> &each);

// A statement run once per row, the row's values as its parameters.
std::unique_ptr<RowWriter> fileStatementWriter(Database &db, FileStatements &statements,
                                               const QString &sql);
// Exactly `rows` rows appended to `table` (its copy, for a work table), many to a statement:
// SQLite runs one statement about as fast as it stores one row, so batches of rows halve the
// work of a large write.
std::unique_ptr<RowWriter> fileAppendingWriter(Database &db, FileStatements &statements,
                                               const QString &table, const QStringList &columns,
                                               qsizetype rows);

} // namespace store
