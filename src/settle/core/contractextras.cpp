/*
 * Reads and writes a contract's extra charge and remark in its sp2 row, found by number and
 * customer. stored() reads the raw values; readExtras substitutes the displayed name; each store
 * function updates one column on its own. printedExtras writes the printed defaults into the row
 * first and then reads it back in one transaction, so those defaults remain stored.
 */
#include "settle/core/contractextras.h"

#include "store/database.h"
#include "store/storedvalues.h"

namespace settle {
namespace {

// The contract's row: its number and customer, as every table refers to it.
const QString kContractRow = QStringLiteral(" WHERE numa = ? AND khm = ?");

// The order matches the two placeholders of kContractRow.
QVariantList key(const master::Contract &contract) {
    return {contract.number, contract.customer};
}

void store(store::Database &db, const master::Contract &contract, const char *column,
           const QVariant &value) {
    // The column name passes through store::identifier before it is spliced in; the value is bound
    // ahead of the key, as its placeholder comes first. Every row with that number and customer is
    // updated, while stored() reads only the first.
    db.exec(QStringLiteral("UPDATE sp2 SET %1 = ?").arg(store::identifier(QLatin1String(column))) +
                kContractRow,
            QVariantList{value} + key(contract));
}

ContractExtras stored(store::Database &db, const master::Contract &contract) {
    const QList<store::Row> rows =
        db.rows(QStringLiteral("SELECT a1, a2, bz, %1 FROM sp2").arg(db.rowKey()) + kContractRow +
                    QStringLiteral(" LIMIT 1"),
                key(contract));
    // No row gives the defaults: an empty name, amount 0 and an empty remark.
    if (rows.isEmpty())
        return {};
    const store::Row &row = rows.first();
    // No amount is 0, as the printed statement stores it; a text would be left out of the amount
    // due without a word.
    const bool none =
        row[1].typeId() == QMetaType::QString && row[1].toString().trimmed().isEmpty();
    // row[3] is the row key, handed to checkedNumber with the table, the column and the contract
    // number.
    const double amount = none ? 0
                               : store::checkedNumber(db,
                                                      {QStringLiteral("sp2"), QStringLiteral("a2"),
                                                       row[3].toLongLong(), contract.number},
                                                      row[1]);
    // Only the remark is trimmed here; readExtras tests the name trimmed but returns it as stored.
    return {row[0].toString(), amount, row[2].toString().trimmed()};
}

} // namespace

ContractExtras readExtras(store::Database &db, const master::Contract &contract) {
    ContractExtras extras = stored(db, contract);
    // A name of spaces alone also shows as 其它, but nothing is written back.
    if (extras.chargeName.trimmed().isEmpty())
        extras.chargeName = kOtherCharge;
    return extras;
}

void storeChargeName(store::Database &db, const master::Contract &contract, const QString &name) {
    const QString trimmed = name.trimmed();
    store(db, contract, "a1", trimmed.isEmpty() ? kOtherCharge : trimmed);
}

void storeChargeAmount(store::Database &db, const master::Contract &contract, double amount) {
    store(db, contract, "a2", amount);
}

void storeRemark(store::Database &db, const master::Contract &contract, const QString &remark) {
    store(db, contract, "bz", remark.trimmed());
}

ContractExtras printedExtras(store::Database &db, const master::Contract &contract) {
    store::Transaction transaction(db);
    // Only a name that is null, empty or all spaces is replaced, so a name the user entered stays.
    db.exec(QStringLiteral("UPDATE sp2 SET a1 = ?") + kContractRow +
                QStringLiteral(" AND trim(coalesce(a1, '')) = ''"),
            QVariantList{kPrintedOtherCharge} + key(contract));
    // Only an amount that is no number (by noNumberCondition) becomes 0.
    db.exec(QStringLiteral("UPDATE sp2 SET a2 = 0") + kContractRow + QStringLiteral(" AND ") +
                store::noNumberCondition(db, QStringLiteral("a2")),
            key(contract));
    // Read inside the transaction, so it sees the two updates above.
    const ContractExtras extras = stored(db, contract);
    transaction.commit();
    return extras;
}

} // namespace settle
