#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace store {
class Database;
}

namespace settle {

// Amounts paid, split by how they were paid.
struct Payments {
    double bank = 0;
    double cash = 0; // every type but 银行, an empty one included
    double total() const { return bank + cash; }
};

// What a contract paid and was charged besides its rent, whatever the dates.
struct ContractTotals {
    Payments deposits;       // sp3.a1
    Payments rentPaid;       // sp4.a1
    double repairs = 0;      // czb1.a4
    double compensation = 0; // czb2.a4
};

// A payment counts as bank only when its type, trimmed, is exactly 银行.
bool isBankPayment(const QString &type);

// The totals of several contracts in one read per table, keyed by contract number. A row counts
// for a contract when it has the contract's number and one of the customer names given for it
// (`customers`, keyed by contract number).
QHash<QString, ContractTotals> readContractTotals(store::Database &db,
                                                  const QHash<QString, QSet<QString>> &customers);

} // namespace settle
