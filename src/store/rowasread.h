#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace store {

class Database;

// A stored row as a window read it: its key and the values of its table's columns then. An edit
// or a deletion takes it, so that a row another desk changed or deleted since is never
// overwritten: the write looks at the row again inside its own transaction (changedSince).
struct RowAsRead {
    qint64 key = -1;
    QStringList columns;
    QVariantList values;
};

// The row of `table` with that key as it is now, for a write that has no window's row to go by.
RowAsRead readRow(Database &db, const QString &table, qint64 key);

// Inside the write's transaction (of kind CheckThenWrite, so that no other desk's write comes
// between): empty when the row of `table` still holds what was read, else the refusal that says
// another desk changed or deleted it; `doing` is what was not done ("保存", "删除").
QString changedSince(Database &db, const QString &table, const RowAsRead &row,
                     const QString &doing);

// An edit or a deletion of a row as read, inside the caller's CheckThenWrite transaction: the
// refusal of changedSince, or empty once the row's `columns` took `values` or it was deleted.
QString updateAsRead(Database &db, const QString &table, const RowAsRead &row,
                     const QStringList &columns, const QVariantList &values);
QString deleteAsRead(Database &db, const QString &table, const RowAsRead &row);

} // namespace store
