#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace store {
class Database;
}

namespace settle {

// One stored movement of material (a row of czb), as the computation needs it.
struct Movement {
    QString customer;    // khm
    QString material;    // namea
    QDate date{};        // datea
    double quantity = 0; // a1: positive when issued to the customer, negative when returned
    double price = 0;    // a4: unit price per unit of quantity and day
    double items = 0;    // a6: the optional second (item-count) quantity
    double stopDays = 0; // a8: days without rent in the interval that ends at this movement
};

// The order in which movements are read. Both group by material and date and put the row with
// stop days first; the customer statement also puts issues before returns of the same day, the
// summaries do not. Ties keep insertion order.
enum class MovementOrder { Statement, Summary };

// Every movement of a contract dated on or before the cut-off date (of one material only, when
// `material` is given), whatever its customer name, in one read. A statement or summary to a
// date charges nothing that happened after it: a movement entered ahead of time waits for the
// statement that reaches its date.
QList<Movement> readMovements(store::Database &db, const QString &contract, MovementOrder order,
                              const QDate &cutOff, const QString &material = {});

// The movements of each of these contracts up to the cut-off date in one read, by contract
// number; each contract's movements come as readMovements gives them. A contract without such
// movements has no entry.
QHash<QString, QList<Movement>> readMovementsOfContracts(store::Database &db,
                                                         const QStringList &contracts,
                                                         MovementOrder order, const QDate &cutOff);

} // namespace settle
