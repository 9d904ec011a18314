/*
 * Reads and writes the one-row settings tables through store::Database, either as a single column
 * by name or as the whole company row `dwm` in a name-to-value map. Writes are UPDATE statements
 * with no WHERE clause, so they change every row of the table, and an empty table is left as it
 * is.
 */
#include "common/core/settings.h"

#include "store/database.h"

#include <QStringList>

namespace common {

using store::identifier;

QVariant setting(store::Database &db, const QString &table, const QString &column) {
    // When the select returns no row, the result is a null QVariant rather than an error.
    const QList<store::Row> rows = db.select(identifier(column), table, {}, 1);
    return rows.isEmpty() ? QVariant() : rows[0].value(0);
}

void setSetting(store::Database &db, const QString &table, const QString &column,
                const QVariant &value) {
    // Table and column go through identifier(), and the value is bound to the placeholder, so only
    // names are written into the statement text.
    db.exec(QStringLiteral("UPDATE %1 SET %2=?").arg(identifier(table), identifier(column)),
            {value});
}

QVariantMap companyTitles(store::Database &db) {
    QVariantMap titles;
    const QStringList columns = db.columns(QStringLiteral("dwm"));
    // Names come from db.columns() and values come by position from `*`, so both depend on the
    // same column order. An empty table still yields every column name, each with a null value.
    const QList<store::Row> rows = db.select(QStringLiteral("*"), QStringLiteral("dwm"), {}, 1);
    for (int i = 0; i < columns.size(); ++i)
        titles.insert(columns[i], rows.isEmpty() ? QVariant() : rows[0].value(i));
    return titles;
}

void saveCompanyTitles(store::Database &db, const QVariantMap &columns) {
    QStringList sets;
    QVariantList values;
    // QVariantMap iterates in key order, so the SET list and the value list stay aligned: {a:1,
    // b:2} gives a=?,b=? (names as identifier() writes them) with the values 1 and 2.
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        sets << identifier(it.key()) + QStringLiteral("=?");
        values << it.value();
    }
    // An empty map would leave nothing after SET, so no statement is run.
    if (!sets.isEmpty())
        db.exec(QStringLiteral("UPDATE dwm SET %1").arg(sets.join(u',')), values);
}

} // namespace common
