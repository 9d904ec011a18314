#include "settle/core/customerbalance.h"

#include "settle/core/boundlist.h"
#include "settle/core/catalogue.h"
#include "store/database.h"
#include "store/storedvalues.h"

#include <QHash>
#include <cmath>

namespace settle {
namespace {

const QStringList kBalanceColumns = {"khm", "namea", "a1", "a2", "a3"};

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
    // A stored quantity that is no number would be summed as 0.
    store::requireNumbers(db, QStringLiteral("czb"), QStringLiteral("a1"),
                          QStringLiteral("numa ") + kInBoundList, {boundList(numbers)});
    QSqlQuery query = db.exec(
        QStringLiteral("SELECT numa, namea, total(CASE WHEN a1 > 0 THEN a1 END),"
                       " total(CASE WHEN a1 < 0 THEN a1 END), count(CASE WHEN a1 > 0 THEN 1 END)"
                       " FROM czb WHERE numa %1 GROUP BY numa, namea")
            .arg(kInBoundList),
        {boundList(numbers)});
    QHash<QPair<QString, QString>, Flow> result;
    while (query.next())
        result.insert(
            {query.value(0).toString(), query.value(1).toString()},
            {query.value(2).toDouble(), query.value(3).toDouble(), query.value(4).toInt()});
    return result;
}

} // namespace

TableLines runCustomerBalance(store::Database &db, const QList<master::Contract> &contracts) {
    const QHash<QPair<QString, QString>, Flow> byContractAndMaterial = flows(db, contracts);
    TableLines balance{QStringLiteral("czbtem"), kBalanceColumns, {}};
    for (const QString &material : catalogueNames(db)) {
        for (const master::Contract &contract : contracts) {
            const Flow flow = byContractAndMaterial.value({contract.number, material});
            if (flow.issues == 0)
                continue; // a contract never issued the material has no row, returns or not
            balance.lines.append({contract.customer, material, flow.issued, std::abs(flow.returned),
                                  flow.issued + flow.returned});
        }
    }
    replaceRows(db, balance);
    return balance;
}

QString balanceOrderBy(BalanceOrder order) {
    return order == BalanceOrder::Customer ? QStringLiteral("khm, rowid")
                                           : QStringLiteral("namea, rowid");
}

TableLines readCustomerBalance(store::Database &db, BalanceOrder order) {
    TableLines balance{QStringLiteral("czbtem"), kBalanceColumns, {}};
    balance.lines = db.rows(QStringLiteral("SELECT khm, namea, a1, a2, a3 FROM czbtem ORDER BY ") +
                            balanceOrderBy(order));
    return balance;
}

} // namespace settle
