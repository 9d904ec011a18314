#include "master/core/opencontracts.h"

#include "master/core/contract.h"
#include "master/core/contracts.h"

namespace master {

ContractFilter openContracts(const QString &search) {
    if (search.trimmed().isEmpty())
        return {QStringLiteral("jz = ?"), {kOpen}};
    return {QStringLiteral("jz = ? AND (%1)").arg(Contracts::searchCondition()),
            QVariantList{kOpen} + Contracts::searchValues(search)};
}

} // namespace master
