/*
 * Sums the amounts of four tables per contract, customer and payment type, with one grouped query
 * per table, and passes each sum to that table's add function for the contract's totals. Rows
 * whose customer is not among the names given for the contract are dropped after the query.
 */
#include "settle/core/contracttotals.h"

#include "store/database.h"
#include "store/storedvalues.h"

namespace settle {
namespace {

// A table of amounts and where its sums go.
struct AmountSource {
    QString table;
    QString amount;
    // With the constant '' every row falls into one empty-type group, and the add functions of
    // those tables ignore the bank flag.
    QString type; // the payment type column, or a constant for tables without one
    void (*add)(ContractTotals &totals, bool bank, double amount);
};

const AmountSource kSources[] = {
    {"sp3", "a1", "lx",
     [](ContractTotals &t, bool bank, double x) {
         (bank ? t.deposits.bank : t.deposits.cash) += x;
     }},
    {"sp4", "a1", "lx",
     [](ContractTotals &t, bool bank, double x) {
         (bank ? t.rentPaid.bank : t.rentPaid.cash) += x;
     }},
    {"czb1", "a4", "''", [](ContractTotals &t, bool, double x) { t.repairs += x; }},
    {"czb2", "a4", "''", [](ContractTotals &t, bool, double x) { t.compensation += x; }},
};

} // namespace

bool isBankPayment(const QString &type) {
    // " 银行 " counts as bank, while 银行转账 or an empty type counts as cash.
    return type.trimmed() == QStringLiteral("银行");
}

QHash<QString, ContractTotals> readContractTotals(store::Database &db,
                                                  const QHash<QString, QSet<QString>> &customers) {
    // The SQL restricts rows by contract number only; the customer is checked per group below.
    const store::Selection contracts =
        store::Selection::among(QStringLiteral("numa"), customers.keys());
    QHash<QString, ContractTotals> totals;
    for (const AmountSource &source : kSources) {
        // An amount that is no number would be summed as 0.
        store::requireNumbers(db, source.table, source.amount, contracts);
        QVariantList binds;
        QSqlQuery query =
            db.exec(QStringLiteral("SELECT numa, khm, %1, coalesce(sum(%2), 0) FROM %3")
                            .arg(source.type, source.amount, source.table) +
                        db.where(contracts, binds) + QStringLiteral(" GROUP BY 1, 2, 3"),
                    binds);
        while (query.next()) {
            const QString contract = query.value(0).toString();
            // A contract that is not in the hash gives an empty set, so its groups are skipped. A
            // contract with no matching group gets no entry in the result.
            if (customers.value(contract).contains(query.value(1).toString()))
                source.add(totals[contract], isBankPayment(query.value(2).toString()),
                           query.value(3).toDouble());
        }
    }
    return totals;
}

} // namespace settle
