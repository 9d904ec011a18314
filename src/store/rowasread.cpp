/*
 * Guards edits and deletions against rows another desk has touched: the row is re-read by its key
 * and compared with the values a window read, and the write goes ahead only when they still match.
 */
#include "store/rowasread.h"

#include "store/database.h"

namespace store {
namespace {

// Selects exactly `columns` in the given order, so the result lines up with RowAsRead::values; a
// key that no longer exists gives an empty list.
QList<Row> currentRow(Database &db, const QString &table, const QStringList &columns, qint64 key) {
    QStringList names;
    for (const QString &column : columns)
        names << identifier(column);
    return db.rows(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                       .arg(names.join(u','), identifier(table), db.rowKey()),
                   {key});
}

} // namespace

RowAsRead readRow(Database &db, const QString &table, qint64 key) {
    const QStringList columns = db.columns(table);
    const QList<Row> rows = currentRow(db, table, columns, key);
    // A row that is gone yields empty values but keeps its key.
    return {key, columns, rows.isEmpty() ? QVariantList() : rows.first()};
}

QString changedSince(Database &db, const QString &table, const RowAsRead &row,
                     const QString &doing) {
    const QList<Row> now = currentRow(db, table, row.columns, row.key);
    if (now.isEmpty())
        return QStringLiteral("这条数据刚被另一台电脑删除了，没有%1。").arg(doing);
    // The whole lists are compared, so a single differing value counts as a change.
    if (now.first() != row.values)
        return QStringLiteral("这条数据刚被另一台电脑改过，没有%1：现在显示的是改过的数据，请看过"
                              "以后再%1。")
            .arg(doing);
    return {};
}

QString updateAsRead(Database &db, const QString &table, const RowAsRead &row,
                     const QStringList &columns, const QVariantList &values) {
    QString refusal = changedSince(db, table, row, QStringLiteral("保存"));
    if (refusal.isEmpty())
        db.updateRow(table, row.key, columns, values);
    return refusal;
}

QString deleteAsRead(Database &db, const QString &table, const RowAsRead &row) {
    QString refusal = changedSince(db, table, row, QStringLiteral("删除"));
    if (refusal.isEmpty())
        db.deleteRow(table, row.key);
    return refusal;
}

} // namespace store
