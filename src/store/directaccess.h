#pragma once

// Reads and writes of many rows straight through SQLite's statement interface: a statement run
// reads thousands of movements and writes thousands of rows, and going through QVariant for each
// value costs as much as the read or the write itself.

#include "store/storedvalues.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

struct sqlite3_stmt;

namespace store {

class Database;

// One row of a read, valid while the read's callback runs. Columns count from 0.
class StoredRow {
  public:
    explicit StoredRow(sqlite3_stmt *statement) : m_statement(statement) {}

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
    sqlite3_stmt *m_statement;
};

// Many rows written through one prepared statement: bind the values of a row in order, then
// row(). A failure throws Error.
class BulkWrite {
  public:
    BulkWrite(Database &db, const QString &sql);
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
    [[noreturn]] void fail();

    Database &m_db;
    sqlite3_stmt *m_statement = nullptr;
    int m_next = 1;
    // Per parameter, the last text and its UTF-8: the same text row after row (a material, a
    // customer) is converted once.
    QList<QString> m_lastText;
    QList<QByteArray> m_lastUtf8;
    std::vector<StoredDateText> m_dates; // per parameter
};

} // namespace store
