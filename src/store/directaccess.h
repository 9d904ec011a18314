#pragma once

// Reads and writes of many rows straight through SQLite's statement interface: a statement run
// reads thousands of movements and writes thousands of rows, and going through QVariant for each
// value costs as much as the read or the write itself.

#include "store/storedvalues.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

struct sqlite3_stmt;

namespace store {

class Database;

// One row of a read, valid while the read's callback runs. Columns count from 0.
class StoredRow {
  public:
    bool isNull(int column) const;
    qint64 integer(int column) const;
    QString text(int column) const;
    QByteArrayView utf8(int column) const;
    // A number column's value: null reads as 0. False for text and for a non-finite number.
    bool number(int column, double *value) const;
    // A date column's value: yyyy-MM-dd of a real day between 1900 and 2200. False otherwise.
    bool date(int column, QDate *value) const;
    // The value as it is stored, to show it when it is refused.
    QVariant value(int column) const;

  private:
    friend class Database;
    explicit StoredRow(sqlite3_stmt *statement) : m_statement(statement) {}

    sqlite3_stmt *m_statement;
};

// Many rows written through one prepared statement: bind the values of a row in order, then
// row(). A failure throws Error.
class BulkWrite {
  public:
    BulkWrite(Database &db, const QString &sql);
    // Exactly `rows` rows appended to `table`, many to a statement: SQLite runs one statement
    // about as fast as it stores one row, so batches of rows halve the work of a large write.
    BulkWrite(Database &db, const QString &table, const QStringList &columns, qsizetype rows);
    ~BulkWrite();
    BulkWrite(const BulkWrite &) = delete;
    BulkWrite &operator=(const BulkWrite &) = delete;

    BulkWrite &text(const QString &value);
    BulkWrite &number(double value);
    BulkWrite &date(const QDate &value); // null when invalid
    BulkWrite &null();
    BulkWrite &value(const QVariant &value);
    void row();

  private:
    void prepare(const QString &sql);
    void prepareRows(qsizetype rows);
    int nextParameter();
    [[noreturn]] void fail();

    Database &m_db;
    sqlite3_stmt *m_statement = nullptr;
    int m_next = 1;
    // For appended rows: the statement's start, the rows it takes, those bound so far, and
    // those not yet written; -1 for a statement of the caller's.
    QString m_insert;
    QString m_placeholders;
    qsizetype m_rowsPerStatement = 1;
    qsizetype m_rowsBound = 0;
    qsizetype m_rowsLeft = -1;
    // Per parameter, the last text and its UTF-8, and the last date: the same value row after
    // row (a material, a customer, the period's bounds) is converted once.
    QList<QString> m_lastText;
    QList<QByteArray> m_lastUtf8;
    std::vector<StoredDateText> m_dates;
};

// Appends every row of `rows` to `table`; put(row, write) binds one row's values in the order of
// `columns`.
template <class Rows, class Put>
void appendRows(Database &db, const QString &table, const QStringList &columns, const Rows &rows,
                Put put) {
    BulkWrite write(db, table, columns, rows.size());
    for (const auto &row : rows) {
        put(row, write);
        write.row();
    }
}

} // namespace store
