/*
 * Reads contracts from `sp2`: one from a row of a loaded result set, by column name; one open
 * contract from the store, by number; and, inside a write's transaction, a check that the chosen
 * customer and number pair still exists.
 */
#include "master/core/contract.h"

#include "store/database.h"
#include "store/resultset.h"
#include "store/storedvalues.h"

namespace master {

Contract contractAt(const store::ResultSet &rows, int row) {
    return {rows.value(row, QStringLiteral("khm")).toString(),
            rows.value(row, QStringLiteral("numa")).toString(),
            rows.value(row, QStringLiteral("jz")).toString(),
            store::toDate(rows.value(row, QStringLiteral("begina"))),
            store::toDate(rows.value(row, QStringLiteral("enda")))};
}

std::optional<Contract> findOpenContract(store::Database &db, const QString &number) {
    const QList<store::Row> rows = db.select(
        QStringLiteral("khm, begina, enda"), QStringLiteral("sp2"),
        store::Selection::where(QStringLiteral("numa = ? AND jz = ?"), {number, kOpen}), 1);
    if (rows.isEmpty())
        return std::nullopt;
    const store::Row &row = rows.first();
    return Contract{row[0].toString(), number, kOpen, store::toDate(row[1]), store::toDate(row[2])};
}

QString contractGoneSince(store::Database &db, const Contract &contract) {
    // Both customer and number must still match, so a rename of either one produces the refusal.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM sp2 WHERE numa = ? AND khm = ?"),
                  {contract.number, contract.customer})
            .toInt() > 0)
        return {};
    return QStringLiteral("合同 %1 刚被另一台电脑改过或删除了，没有保存：请重新选择合同。")
        .arg(contract.number);
}

} // namespace master
