/*
 * Builds the contract selection for a scope and a search text, and reads it from sp2 as
 * master::Contract values.
 */
#include "settle/core/contractlist.h"

#include "master/core/contracts.h"
#include "store/database.h"

namespace settle {

store::Selection selectContracts(ContractScope scope, const QString &search) {
    const store::Selection inScope =
        scope == ContractScope::Open
            ? store::Selection::where(QStringLiteral("jz = ?"), {master::kOpen})
            : store::Selection();
    return inScope.narrowed(master::Contracts::search(search));
}

QList<master::Contract> listContracts(store::Database &db, ContractScope scope,
                                      const QString &search) {
    QList<master::Contract> contracts;
    for (const store::Row &row : db.select(QStringLiteral("numa, khm, jz"), QStringLiteral("sp2"),
                                           selectContracts(scope, search)))
        contracts.append({row[1].toString(), row[0].toString(), row[2].toString()});
    return contracts;
}

} // namespace settle
