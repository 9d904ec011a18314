#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace store {

enum class ColumnType { Text, Float, Date, SmallInt };

struct Column {
    QString name; // exact letter case, as stored
    ColumnType type;
    int width = 0; // bytes (GBK) for text columns; 0 otherwise
};

struct Table {
    QString name;
    QList<Column> columns;
};

// An index on the columns a read or write filters by; the tables' columns stay as they are.
struct Index {
    QString name;
    QString table;
    QString columns; // as SQL, with the order of each column
};

namespace schema {

// The fourteen tables of a current store, columns in the order they are created.
const QList<Table> &tables();
const Table *table(const QString &name);
QStringList columnNames(const QString &table);
// Width in bytes of a text column, 0 for an unknown or non-text column.
int textWidth(const QString &table, const QString &column);

// On a PostgreSQL server, which numbers no rows of its own: the identity column that keeps the
// order in which a table's rows were entered, and the type of a column there, real types with
// the widths of the tables above (a GBK width in bytes is at least the width in characters).
inline constexpr const char *kServerRowKey = "rowkey";
QString serverColumnType(const Column &column);
// The statement that creates a table on the server, its row key first.
QString createServerTableSql(const Table &table);

// The indexes of a current store, each serving reads the program runs (see their plans).
const QList<Index> &indexes();
// The statement that creates an index when it is missing.
QString createIndexSql(const Index &index);

// The work tables, emptied at login and before every computation. Their rows are scratch: a
// connection works in its own copies of them (see Database).
inline const QStringList workTables = {"czbtem", "czbhz", "czbhz1", "czbtem1"};

} // namespace schema
} // namespace store
