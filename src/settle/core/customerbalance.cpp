#include "settle/core/customerbalance.h"

#include "common/core/nameorder.h"

#include "settle/core/catalogue.h"
#include "store/database.h"
#include "store/storedvalues.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace settle {
namespace {

// numa holds the contract, which the printed list names beside its customer; a10 the row's place
// in the order built, which orders the rows a sort leaves tied.
const QStringList kBalanceColumns = {"khm", "namea", "a1", "a2", "a3", "numa"};
const QString kBuilt = QStringLiteral("a10");

// The rows by customer or material name as a Chinese reader orders names (by pinyin), rows of
// one name in the order built.
void sortRows(QList<QVariantList> &rows, BalanceOrder order) {
    const int name = order == BalanceOrder::Customer ? 0 : 1;
    const int built = int(kBalanceColumns.size());
    const QCollator collator = common::nameOrder();
    std::stable_sort(rows.begin(), rows.end(), [&](const QVariantList &a, const QVariantList &b) {
        const int byName = collator.compare(a[name].toString(), b[name].toString());
        return byName != 0 ? byName < 0 : a[built].toInt() < b[built].toInt();
    });
}

void writeSorted(store::Database &db, QList<QVariantList> rows, BalanceOrder order) {
    sortRows(rows, order);
    replaceRows(db, {QStringLiteral("czbtem"), kBalanceColumns + QStringList{kBuilt}, rows});
}

struct Flow {
    double issued = 0;
    double returned = 0; // the sum of the returns, negative
    int issues = 0;
};

// The issues and returns of each listed contract and material, whatever the customer name on the
// movements: a row belongs to a contract of the list, under the list's name for it.
QHash<QPair<QString, QString>, Flow> flows(store::Database &db,
                                           const QList<master::Contract> &contracts) {
    QStringList numbers;
    for (const master::Contract &contract : contracts)
        numbers << contract.number;
    const store::Selection listed = store::Selection::among(QStringLiteral("numa"), numbers);
    // A stored quantity that is no number would be summed as 0.
    store::requireNumbers(db, QStringLiteral("czb"), QStringLiteral("a1"), listed);
    QVariantList binds;
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT numa, namea, coalesce(sum(CASE WHEN a1 > 0 THEN a1 END), 0),"
                               " coalesce(sum(CASE WHEN a1 < 0 THEN a1 END), 0),"
                               " count(CASE WHEN a1 > 0 THEN 1 END) FROM czb") +
                    db.where(listed, binds) + QStringLiteral(" GROUP BY numa, namea"),
                binds);
    QHash<QPair<QString, QString>, Flow> result;
    while (query.next())
        result.insert(
            {query.value(0).toString(), query.value(1).toString()},
            {query.value(2).toDouble(), query.value(3).toDouble(), query.value(4).toInt()});
    return result;
}

} // namespace

TableLines runCustomerBalance(store::Database &db, const QList<master::Contract> &contracts,
                              BalanceOrder order) {
    const QHash<QPair<QString, QString>, Flow> byContractAndMaterial = flows(db, contracts);
    QList<QVariantList> rows;
    for (const QString &material : catalogueNames(db)) {
        for (const master::Contract &contract : contracts) {
            const Flow flow = byContractAndMaterial.value({contract.number, material});
            if (flow.issues == 0)
                continue; // a contract never issued the material has no row, returns or not
            rows.append({contract.customer, material, flow.issued, std::abs(flow.returned),
                         flow.issued + flow.returned, contract.number, int(rows.size())});
        }
    }
    writeSorted(db, rows, order);
    return readCustomerBalance(db);
}

void sortCustomerBalance(store::Database &db, BalanceOrder order) {
    writeSorted(
        db,
        db.select(kBalanceColumns.join(QStringLiteral(", ")) + QStringLiteral(", ") + kBuilt,
                  QStringLiteral("czbtem")),
        order);
}

TableLines readCustomerBalance(store::Database &db) {
    TableLines balance{QStringLiteral("czbtem"), kBalanceColumns, {}};
    balance.lines = db.select(kBalanceColumns.join(QStringLiteral(", ")), QStringLiteral("czbtem"));
    return balance;
}

} // namespace settle
