#include "settle/core/contractlist.h"

#include "master/core/contracts.h"
#include "store/database.h"

namespace settle {

ContractSelection selectContracts(ContractScope scope, const QString &search) {
    QStringList conditions;
    ContractSelection selection;
    if (scope == ContractScope::Open) {
        conditions << QStringLiteral("jz = ?");
        selection.binds << master::kOpen;
    }
    const QString text = search.trimmed();
    if (!text.isEmpty()) {
        conditions << u'(' + master::Contracts::searchCondition() + u')';
        selection.binds << master::Contracts::searchValues(text);
    }
    selection.where = conditions.join(QStringLiteral(" AND "));
    return selection;
}

QList<master::Contract> listContracts(store::Database &db, ContractScope scope,
                                      const QString &search) {
    const ContractSelection selection = selectContracts(scope, search);
    QString sql = QStringLiteral("SELECT numa, khm, jz FROM sp2");
    if (!selection.where.isEmpty())
        sql += QStringLiteral(" WHERE ") + selection.where;
    sql += QStringLiteral(" ORDER BY rowid");

    QList<master::Contract> contracts;
    for (const store::Row &row : db.rows(sql, selection.binds))
        contracts.append({row[1].toString(), row[0].toString(), row[2].toString()});
    return contracts;
}

} // namespace settle
