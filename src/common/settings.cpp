/*
 * Reads and writes a single column of a one-row settings table, with both names quoted through
 * store::identifier before they go into the SQL text.
 */
#include "common/settings.h"

#include "store/database.h"

namespace common {

using store::identifier;

QVariant setting(store::Database &db, const QString &table, const QString &column) {
    return db.scalar(
        QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(identifier(column), identifier(table)));
}

void setSetting(store::Database &db, const QString &table, const QString &column,
                const QVariant &value) {
    // The UPDATE has no WHERE clause, so it sets the column in every row of the table, and the
    // value goes in as a bound parameter.
    db.exec(QStringLiteral("UPDATE %1 SET %2=?").arg(identifier(table), identifier(column)),
            {value});
}

} // namespace common
