#pragma once

// Reads and writes of many rows straight through the database's own interface (SQLite's
// statements, libpq's binary results and COPY): a statement run reads thousands of movements and
// writes thousands of rows, and going through QVariant for each value costs as much as the read
// or the write itself.

#include "store/storedvalues.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace store {

class Database;

// One row of a read, valid while the read's callback runs. Columns count from 0.
class StoredRow {
  public:
    virtual ~StoredRow() = default;
    virtual bool isNull(int column) const = 0;
    virtual qint64 integer(int column) const = 0;
    virtual QString text(int column) const = 0;
    // A text column's UTF-8 bytes; empty for another column.
    virtual QByteArrayView utf8(int column) const = 0;
    // A number column's value: null reads as 0. False for text and for a non-finite number.
    virtual bool number(int column, double *value) const = 0;
    // A date column's value: a real day between 1900 and 2200. False otherwise.
    virtual bool date(int column, QDate *value) const = 0;
    // The value as it is stored, to show it when it is refused: numbers as numbers, days and
    // texts as text.
    virtual QVariant value(int column) const = 0;
};

// How one kind of database takes the values of many rows, one row after another (see BulkWrite).
class RowWriter {
  public:
    virtual ~RowWriter() = default;
    virtual void text(const QString &value) = 0;
    virtual void number(double value) = 0;
    virtual void date(const QDate &value) = 0; // a valid day
    virtual void null() = 0;
    // The row's values are all given.
    virtual void row() = 0;
};

// Many rows written through one statement: give the values of a row in order, then row(). A
// failure throws Error.
class BulkWrite {
  public:
    // `sql` run once per row, the row's values as its parameters.
    BulkWrite(Database &db, const QString &sql);
    // Exactly `rows` rows appended to `table`, as fast as the store takes them (many rows to one
    // statement on SQLite, one COPY on a server).
    BulkWrite(Database &db, const QString &table, const QStringList &columns, qsizetype rows);
    BulkWrite(const BulkWrite &) = delete;
    BulkWrite &operator=(const BulkWrite &) = delete;

    BulkWrite &text(const QString &value);
    BulkWrite &number(double value);
    BulkWrite &date(const QDate &value); // null when invalid
    BulkWrite &null();
    BulkWrite &value(const QVariant &value);
    void row();

  private:
    Database &m_db;
    std::unique_ptr<RowWriter> m_writer;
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
