#include "settle/core/movement.h"

#include "settle/core/boundlist.h"
#include "store/database.h"

namespace settle {
namespace {

// The columns a movement is made of, in the order movementAt reads them.
const QString kMovementColumns = QStringLiteral("khm, namea, datea, a1, a4, a6, a8");

QString orderBy(MovementOrder order) {
    return order == MovementOrder::Statement
               ? QStringLiteral("namea, datea, a8 DESC, a1 DESC, rowid")
               : QStringLiteral("namea, datea, a8 DESC, rowid");
}

// The one place where a stored movement becomes a Movement, whichever read it comes from;
// `first` is the query column of khm.
Movement movementAt(const QSqlQuery &query, int first) {
    return {query.value(first).toString(),           query.value(first + 1).toString(),
            store::toDate(query.value(first + 2)),   store::toNumber(query.value(first + 3)),
            store::toNumber(query.value(first + 4)), store::toNumber(query.value(first + 5)),
            store::toNumber(query.value(first + 6))};
}

} // namespace

QList<Movement> readMovements(store::Database &db, const QString &contract, MovementOrder order,
                              const QString &material) {
    QString sql = QStringLiteral("SELECT %1 FROM czb WHERE numa = ?").arg(kMovementColumns);
    QVariantList binds{contract};
    if (!material.isEmpty()) {
        sql += QStringLiteral(" AND namea = ?");
        binds << material;
    }
    sql += QStringLiteral(" ORDER BY ") + orderBy(order);

    QSqlQuery query = db.exec(sql, binds);
    QList<Movement> movements;
    while (query.next())
        movements.append(movementAt(query, 0));
    return movements;
}

QHash<QString, QList<Movement>>
readMovementsOfContracts(store::Database &db, const QStringList &contracts, MovementOrder order) {
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT numa, %1 FROM czb WHERE numa %2 ORDER BY numa, %3")
                    .arg(kMovementColumns, kInBoundList, orderBy(order)),
                {boundList(contracts)});
    QHash<QString, QList<Movement>> movements;
    // The rows come grouped by contract: one look-up per contract, not per row.
    QList<Movement> *current = nullptr;
    QString currentContract;
    while (query.next()) {
        const QString contract = query.value(0).toString();
        if (!current || contract != currentContract) {
            currentContract = contract;
            current = &movements[contract];
        }
        current->append(movementAt(query, 1));
    }
    return movements;
}

} // namespace settle
