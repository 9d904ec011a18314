#include "settle/core/openstatement.h"

#include "common/core/texts.h"
#include "store/database.h"

namespace settle {

Charges contractCharges(store::Database &db, const master::Contract &contract) {
    const QString sum = QStringLiteral("(SELECT total(%1) FROM %2 WHERE numa = ? AND khm = ?)");
    const QString sql = QStringLiteral("SELECT ") + sum.arg("a1", "sp3") + u',' +
                        sum.arg("a1", "sp4") + u',' + sum.arg("a4", "czb1") + u',' +
                        sum.arg("a4", "czb2");
    const QVariantList key{contract.number, contract.customer};
    const store::Row sums = db.rows(sql, key + key + key + key).first();
    return {sums[0].toDouble(), sums[1].toDouble(), sums[2].toDouble(), sums[3].toDouble()};
}

std::optional<QString> statementRefusal(store::Database &db, const master::Contract &contract,
                                        const QDate &start, const QDate &cutOff, bool dateRange) {
    if (!(cutOff > start))
        return common::texts::kDatesReversed;
    QString sql = QStringLiteral("SELECT count(*), min(datea) FROM czb WHERE numa = ? AND khm = ?");
    QVariantList binds{contract.number, contract.customer};
    if (!dateRange) {
        sql += QStringLiteral(" AND datea >= ? AND datea <= ?");
        binds << store::dateValue(start) << store::dateValue(cutOff);
    }
    const store::Row found = db.rows(sql, binds).first();
    if (found[0].toInt() == 0)
        return kNoMovements;
    if (!(cutOff > store::toDate(found[1])))
        return kNoMovementsInRange;
    return std::nullopt;
}

void refreshPrices(store::Database &db, const master::Contract &contract) {
    db.exec(QStringLiteral(
                "UPDATE czb SET a4 = (SELECT coalesce(dj, 0) FROM sp1 WHERE sp1.namea = czb.namea)"
                " WHERE numa = ? AND khm = ? AND namea IN (SELECT namea FROM sp1)"),
            {contract.number, contract.customer});
}

std::variant<QString, OpenedStatement> openStatement(store::Database &db,
                                                     const StatementChoice &choice) {
    const std::optional<master::Contract> contract = master::findOpenContract(db, choice.contract);
    if (!contract)
        return kNoContract;
    StatementRequest request;
    request.contract = contract->number;
    request.method = choice.method.value_or(storedMethod(db));
    request.start = choice.start.isValid() ? choice.start : contract->begin;
    request.cutOff = choice.cutOff;
    request.dateRange = choice.dateRange;
    if (const auto refusal =
            statementRefusal(db, *contract, request.start, request.cutOff, request.dateRange))
        return *refusal;

    store::Transaction transaction(db);
    const Charges charges = contractCharges(db, *contract);
    refreshPrices(db, *contract);
    StatementResult result = runStatement(db, request);
    transaction.commit();
    return OpenedStatement{*contract, charges, request, std::move(result)};
}

} // namespace settle
