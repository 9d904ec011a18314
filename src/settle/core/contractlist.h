#pragma once

#include "master/core/contract.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace store {
class Database;
}

namespace settle {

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
QList<master::Contract> listContracts(store::Database &db, ContractScope scope,
                                      const QString &search = {});

} // namespace settle
