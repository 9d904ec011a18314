/*
 * Selects contracts whose jz equals kOpen, narrowed by the contract search for the given text.
 */
#include "master/core/opencontracts.h"

#include "master/core/contract.h"
#include "master/core/contracts.h"

namespace master {

store::Selection openContracts(const QString &search) {
    return store::Selection::where(QStringLiteral("jz = ?"), {kOpen})
        .narrowed(Contracts::search(search));
}

} // namespace master
