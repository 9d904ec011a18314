#include "settle/core/movement.h"

#include "store/database.h"
#include "store/storedvalues.h"

#include <algorithm>

namespace settle {
namespace {

// A movement with its row's key, which orders the movements that the sort keys leave tied as they
// were entered, and the rank of its material's name among the names read, which orders them as
// the names do.
struct StoredMovement {
    qint64 key;
    Movement movement;
    int materialRank = 0;
};

// The columns a stored movement is made of, in the order storedMovementAt reads them.
QString movementColumns(const store::Database &db) {
    return db.rowKey() + QStringLiteral(", khm, namea, datea, a1, a4, a6, a8");
}

// The movements dated up to the cut-off date. A date the store should not hold is read too,
// whatever it says, so that the read refuses it rather than leave the movement out.
store::Selection upToCutOff(const store::Database &db, const QDate &cutOff) {
    return store::Selection::where(QStringLiteral("datea <= ? OR %1")
                                       .arg(store::badDateCondition(db, QStringLiteral("datea"))),
                                   {store::dateValue(cutOff)});
}

// Names repeat row after row: a name read again shares the text made the first time.
class NameCache {
  public:
    const QString &operator()(QByteArrayView utf8) {
        if (m_text.isNull() || utf8 != QByteArrayView(m_utf8)) {
            m_utf8 = utf8.toByteArray();
            m_text = QString::fromUtf8(m_utf8);
        }
        return m_text;
    }

  private:
    QByteArray m_utf8;
    QString m_text;
};

struct NameCaches {
    NameCache customer;
    NameCache material;
};

// The one place where a stored row becomes a Movement, whichever read it comes from; `first` is
// the column of the row's key. A value the store should not hold (text in a number column, an
// impossible date, no quantity, stop days below 0) stops the read with a sentence that names it:
// read as 0 or as another day, it would change the rent without a word.
StoredMovement storedMovementAt(const store::Database &db, const store::StoredRow &row, int first,
                                const QString &contract, NameCaches &names) {
    StoredMovement stored{
        row.integer(first),
        {names.customer(row.utf8(first + 1)), names.material(row.utf8(first + 2))}};
    Movement &movement = stored.movement;
    const auto refuse = [&](const char *column, int at, store::ValueKind kind) {
        store::refuseStoredValue(
            db,
            {QStringLiteral("czb"), QLatin1String(column), stored.key, contract, movement.material},
            row.value(at), kind);
    };
    if (!row.date(first + 3, &movement.date))
        refuse("datea", first + 3, store::ValueKind::Date);
    const struct {
        const char *column;
        double *number;
    } numbers[] = {{"a1", &movement.quantity},
                   {"a4", &movement.price},
                   {"a6", &movement.items},
                   {"a8", &movement.stopDays}};
    // No quantity, or stop days below 0, would change the rent as much as a text would.
    static const store::NumberRule rules[] = {
        store::numberRule(QStringLiteral("czb"), QStringLiteral("a1")),
        store::numberRule(QStringLiteral("czb"), QStringLiteral("a4")),
        store::numberRule(QStringLiteral("czb"), QStringLiteral("a6")),
        store::numberRule(QStringLiteral("czb"), QStringLiteral("a8"))};
    for (int i = 0; i < 4; ++i) {
        const int at = first + 4 + i;
        if (!row.number(at, numbers[i].number) ||
            !rules[i].accepts(row.isNull(at), *numbers[i].number))
            refuse(numbers[i].column, at, store::ValueKind::Number);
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
    if (a.materialRank != b.materialRank)
        return a.materialRank < b.materialRank;
    if (x.date != y.date)
        return x.date < y.date;
    if (x.stopDays != y.stopDays)
        return x.stopDays > y.stopDays;
    if (order == MovementOrder::Statement && x.quantity != y.quantity)
        return x.quantity > y.quantity;
    return a.key < b.key;
}

QList<Movement> inOrder(QList<StoredMovement> stored, MovementOrder order) {
    // A contract uses a handful of materials: their names are compared once, not per comparison.
    // Rows of one material mostly come together, so the last name's rank is tried first.
    QStringList names;
    for (const StoredMovement &one : stored)
        if (names.isEmpty() || names.constLast() != one.movement.material)
            if (!names.contains(one.movement.material))
                names << one.movement.material;
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b) < 0; });
    QString last;
    int lastRank = -1;
    for (StoredMovement &one : stored) {
        if (lastRank < 0 || one.movement.material != last) {
            last = one.movement.material;
            lastRank = int(names.indexOf(last));
        }
        one.materialRank = lastRank;
    }
    const auto before = [order](const auto &a, const auto &b) { return comesBefore(a, b, order); };
    // A contract's movements mostly come in this order already, as its index holds them: one
    // look along them is then all the sorting they need.
    if (!std::is_sorted(stored.begin(), stored.end(), before))
        std::sort(stored.begin(), stored.end(), before);
    QList<Movement> movements;
    movements.reserve(stored.size());
    for (StoredMovement &one : stored)
        movements.append(std::move(one.movement));
    return movements;
}

} // namespace

QList<Movement> readMovements(store::Database &db, const QString &contract, MovementOrder order,
                              const QDate &cutOff, const QString &material) {
    store::Selection rows = store::Selection::where(QStringLiteral("numa = ?"), {contract})
                                .narrowed(upToCutOff(db, cutOff));
    if (!material.isEmpty())
        rows = rows.narrowed(store::Selection::where(QStringLiteral("namea = ?"), {material}));
    QVariantList binds;
    const QString sql =
        QStringLiteral("SELECT %1 FROM czb").arg(movementColumns(db)) + db.where(rows, binds);
    QList<StoredMovement> stored;
    NameCaches names;
    db.readRows(sql, binds, [&](const store::StoredRow &row) {
        stored.append(storedMovementAt(db, row, 0, contract, names));
    });
    return inOrder(std::move(stored), order);
}

QHash<QString, QList<Movement>> readMovementsOfContracts(store::Database &db,
                                                         const QStringList &contracts,
                                                         MovementOrder order, const QDate &cutOff) {
    QHash<QString, QList<StoredMovement>> stored;
    // A contract's movements mostly come one after another: one look-up per run of them.
    QList<StoredMovement> *current = nullptr;
    QString currentContract;
    NameCache contractNames;
    NameCaches names;
    QVariantList binds;
    const QString where = db.where(
        store::Selection::among(QStringLiteral("numa"), contracts).narrowed(upToCutOff(db, cutOff)),
        binds);
    db.readRows(QStringLiteral("SELECT numa, %1 FROM czb").arg(movementColumns(db)) + where, binds,
                [&](const store::StoredRow &row) {
                    const QString &contract = contractNames(row.utf8(0));
                    if (!current || contract != currentContract) {
                        currentContract = contract;
                        current = &stored[contract];
                    }
                    current->append(storedMovementAt(db, row, 1, contract, names));
                });

    QHash<QString, QList<Movement>> movements;
    movements.reserve(stored.size());
    for (auto it = stored.begin(); it != stored.end(); ++it)
        movements.insert(it.key(), inOrder(std::move(it.value()), order));
    return movements;
}

} // namespace settle
