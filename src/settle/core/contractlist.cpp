#include "settle/core/contractlist.h"

#include "store/database.h"

namespace settle {
namespace {

// A LIKE pattern that finds the text anywhere, its own wildcards escaped with '\'.
QString containsPattern(const QString &text) {
    QString literal = text;
    literal.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return u'%' + literal + u'%';
}

} // namespace

QList<ListedContract> listContracts(store::Database &db, ContractScope scope,
                                    const QString &search) {
    QStringList conditions;
    QVariantList binds;
    if (scope == ContractScope::Open) {
        conditions << QStringLiteral("jz = ?");
        binds << kOpenFlag;
    }
    const QString text = search.trimmed();
    if (!text.isEmpty()) {
        conditions << QStringLiteral("(khm LIKE ? ESCAPE '\\' OR numa LIKE ? ESCAPE '\\')");
        binds << containsPattern(text) << containsPattern(text);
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
