#include "settle/core/movement.h"

#include "store/database.h"

namespace settle {

QList<Movement> readMovements(store::Database &db, const QString &contract, MovementOrder order,
                              const QString &material) {
    QString sql =
        QStringLiteral("SELECT khm, namea, datea, a1, a4, a6, a8 FROM czb WHERE numa = ?");
    QVariantList binds{contract};
    if (!material.isEmpty()) {
        sql += QStringLiteral(" AND namea = ?");
        binds << material;
    }
    sql += order == MovementOrder::Statement
               ? QStringLiteral(" ORDER BY namea, datea, a8 DESC, a1 DESC, rowid")
               : QStringLiteral(" ORDER BY namea, datea, a8 DESC, rowid");

    QSqlQuery query = db.exec(sql, binds);
    QList<Movement> movements;
    while (query.next()) {
        movements.append({query.value(0).toString(), query.value(1).toString(),
                          store::toDate(query.value(2)), store::toNumber(query.value(3)),
                          store::toNumber(query.value(4)), store::toNumber(query.value(5)),
                          store::toNumber(query.value(6))});
    }
    return movements;
}

} // namespace settle
