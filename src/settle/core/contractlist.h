#pragma once

#include <QList>
#include <QString>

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

// The contracts of a scope in the order they were entered; with a search text, only those whose
// customer name or contract number contains it (trimmed; a quote, % or _ is just a character).
QList<ListedContract> listContracts(store::Database &db, ContractScope scope,
                                    const QString &search = {});

} // namespace settle
