#include "settle/core/contractlist.h"

#include "master/core/contracts.h"
#include "store/database.h"

namespace settle {

QList<ListedContract> listContracts(store::Database &db, ContractScope scope,
                                    const QString &search) {
    QStringList conditions;
    QVariantList binds;
    if (scope == ContractScope::Open) {
        conditions << QStringLiteral("jz = ?");
        binds << master::kOpen;
    }
    const QString text = search.trimmed();
    if (!text.isEmpty()) {
        conditions << u'(' + master::Contracts::searchCondition() + u')';
        binds << master::Contracts::searchValues(text);
    }
    QString sql = QStringLiteral("SELECT numa, khm, jz FROM sp2");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY rowid");

    QList<ListedContract> contracts;
    for (const store::Row &row : db.rows(sql, binds))
        contracts.append({row[0].toString(), row[1].toString(), row[2].toString()});
    return contracts;
}

} // namespace settle
