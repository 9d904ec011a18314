#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace store {
class Database;
}

namespace settle {

// A contract as the summary and query windows list it.
struct ListedContract {
    QString number;   // numa
    QString customer; // khm
    QString settled;  // jz: 是 or 否
};

enum class ContractScope {
    Open, // not settled
    All,
};

// The contracts of a scope, as a condition on sp2 with its values; with a search text, only those
// whose customer name or contract number contains it (trimmed; a quote, % or _ is just a
// character). An empty condition selects every contract.
struct ContractSelection {
    QString where;
    QVariantList binds;
};
ContractSelection selectContracts(ContractScope scope, const QString &search = {});

// The contracts selectContracts() selects, in the order they were entered.
QList<ListedContract> listContracts(store::Database &db, ContractScope scope,
                                    const QString &search = {});

} // namespace settle
