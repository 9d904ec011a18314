#pragma once

#include "master/core/contract.h"
#include "store/selection.h"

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

// The contracts (rows of sp2) of a scope; with a search text, only those whose customer name or
// contract number contains it (trimmed; a quote, % or _ is just a character).
store::Selection selectContracts(ContractScope scope, const QString &search = {});

// The contracts selectContracts() selects, in the order they were entered.
QList<master::Contract> listContracts(store::Database &db, ContractScope scope,
                                      const QString &search = {});

} // namespace settle
