#include "settle/core/movement.h"

#include "settle/core/boundlist.h"
#include "store/database.h"
#include "store/storedvalues.h"

#include <algorithm>

namespace settle {
namespace {

// A movement with its row number, which orders the movements that the sort keys leave tied.
struct StoredMovement {
    qint64 rowid;
    Movement movement;
};

// The columns a stored movement is made of, in the order storedMovementAt reads them.
const QString kMovementColumns = QStringLiteral("rowid, khm, namea, datea, a1, a4, a6, a8");

// The one place where a stored row becomes a Movement, whichever read it comes from; `first` is
// the query column of the rowid. A value the store should not hold (text in a number column, an
// impossible date, no quantity) stops the read with a sentence that names it: read as 0 or as
// another day, it would change the rent without a word.
StoredMovement storedMovementAt(const store::Database &db, const QSqlQuery &query, int first,
                                const QString &contract) {
    StoredMovement stored{query.value(first).toLongLong(),
                          {query.value(first + 1).toString(), query.value(first + 2).toString()}};
    Movement &movement = stored.movement;
    const auto refuse = [&](const char *column, const QVariant &value, store::ValueKind kind) {
        store::refuseStoredValue(db,
                                 {QStringLiteral("czb"), QLatin1String(column), stored.rowid,
                                  contract, movement.material},
                                 value, kind);
    };
    const QVariant date = query.value(first + 3);
    if (!store::readStoredDate(date, &movement.date))
        refuse("datea", date, store::ValueKind::Date);
    const struct {
        const char *column;
        double *number;
    } numbers[] = {{"a1", &movement.quantity},
                   {"a4", &movement.price},
                   {"a6", &movement.items},
                   {"a8", &movement.stopDays}};
    for (int i = 0; i < 4; ++i) {
        const QVariant value = query.value(first + 4 + i);
        if (!store::readStoredNumber(value, numbers[i].number) || (i == 0 && value.isNull()))
            refuse(numbers[i].column, value, store::ValueKind::Number);
    }
    return stored;
}

// By material, date and stop days (more first), then, for the statement, by quantity (issues
// first); ties in the order entered. Sorting here rather than in SQL spares the store a sort of
// every movement of every listed contract. Names compare by UTF-16 code units, which is SQLite's
// code point order for every name without characters beyond the basic plane.
bool comesBefore(const StoredMovement &a, const StoredMovement &b, MovementOrder order) {
    const Movement &x = a.movement;
    const Movement &y = b.movement;
    if (const int names = QString::compare(x.material, y.material); names != 0)
        return names < 0;
    if (x.date != y.date)
        return x.date < y.date;
    if (x.stopDays != y.stopDays)
        return x.stopDays > y.stopDays;
    if (order == MovementOrder::Statement && x.quantity != y.quantity)
        return x.quantity > y.quantity;
    return a.rowid < b.rowid;
}

QList<Movement> inOrder(QList<StoredMovement> stored, MovementOrder order) {
    std::sort(stored.begin(), stored.end(),
              [order](const auto &a, const auto &b) { return comesBefore(a, b, order); });
    QList<Movement> movements;
    movements.reserve(stored.size());
    for (StoredMovement &one : stored)
        movements.append(std::move(one.movement));
    return movements;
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
    QSqlQuery query = db.exec(sql, binds);
    QList<StoredMovement> stored;
    while (query.next())
        stored.append(storedMovementAt(db, query, 0, contract));
    return inOrder(std::move(stored), order);
}

QHash<QString, QList<Movement>>
readMovementsOfContracts(store::Database &db, const QStringList &contracts, MovementOrder order) {
    QSqlQuery query = db.exec(QStringLiteral("SELECT numa, %1 FROM czb WHERE numa %2")
                                  .arg(kMovementColumns, kInBoundList),
                              {boundList(contracts)});
    QHash<QString, QList<StoredMovement>> stored;
    // A contract's movements mostly come one after another: one look-up per run of them.
    QList<StoredMovement> *current = nullptr;
    QString currentContract;
    while (query.next()) {
        const QString contract = query.value(0).toString();
        if (!current || contract != currentContract) {
            currentContract = contract;
            current = &stored[contract];
        }
        current->append(storedMovementAt(db, query, 1, contract));
    }

    QHash<QString, QList<Movement>> movements;
    movements.reserve(stored.size());
    for (auto it = stored.begin(); it != stored.end(); ++it)
        movements.insert(it.key(), inOrder(std::move(it.value()), order));
    return movements;
}

} // namespace settle
