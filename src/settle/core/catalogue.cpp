/*
 * Reads the material names of the catalogue sp1 in rowid order, one per row, with no duplicates
 * removed.
 */
#include "settle/core/catalogue.h"

#include "store/database.h"

namespace settle {

QStringList catalogueNames(store::Database &db) {
    QStringList names;
    QSqlQuery query = db.exec(QStringLiteral("SELECT namea FROM sp1 ORDER BY rowid"));
    while (query.next())
        names << query.value(0).toString();
    return names;
}

} // namespace settle
