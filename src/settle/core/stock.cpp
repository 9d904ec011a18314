#include "settle/core/stock.h"

#include "master/core/contract.h"
#include "settle/core/contractlist.h"
#include "store/database.h"
#include "store/storecheck.h"
#include "store/storedvalues.h"

#include <QHash>

namespace settle {

TableLines runStockStatistics(store::Database &db) {
    // The figures written are those of the movements read: no write of another desk comes between.
    store::Transaction transaction(db, store::Transaction::Kind::CheckThenWrite);
    // A material listed twice would show its stock twice, the second line wrong.
    store::requireRule(db, store::Rule::UniqueMaterials);
    // A stored quantity or opening stock that is no number would be summed as 0.
    store::requireNumbers(
        db, QStringLiteral("czb"), QStringLiteral("a1"),
        store::Selection::where(QStringLiteral("numa IN (SELECT numa FROM sp2 WHERE jz = ?)"),
                                {master::kOpen}));
    store::requireNumbers(db, QStringLiteral("sp1"), QStringLiteral("kc"), {});
    QHash<QString, double> onRent;
    QSqlQuery sums = db.exec(QStringLiteral("SELECT namea, coalesce(sum(a1), 0) FROM czb"
                                            " WHERE numa IN (SELECT numa FROM sp2 WHERE jz = ?)"
                                            " GROUP BY namea"),
                             {master::kOpen});
    while (sums.next())
        onRent.insert(sums.value(0).toString(), sums.value(1).toDouble());

    TableLines stock{QStringLiteral("sp1"), {"namea", "kc", "kc1", "nowkc"}, {}};
    QList<QVariantList> updates;
    for (const store::Row &material :
         db.select(db.rowKey() + QStringLiteral(", namea, kc"), QStringLiteral("sp1"))) {
        const double opening = store::toNumber(material[2]);
        const double rented = onRent.value(material[1].toString());
        stock.lines.append({material[1], opening, rented, opening - rented});
        updates.append({opening, rented, opening - rented, material[0]});
    }
    db.execBatch(
        QStringLiteral("UPDATE sp1 SET kc = ?, kc1 = ?, nowkc = ? WHERE %1 = ?").arg(db.rowKey()),
        updates);
    transaction.commit();
    return stock;
}

} // namespace settle
