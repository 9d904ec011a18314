#include "entry/core/payments.h"

#include "common/core/clock.h"
#include "common/core/formats.h"
#include "master/core/contracts.h"
#include "store/database.h"

namespace entry {

PaymentEntry Payments::proposed() {
    return {common::Clock::today(), kCash, QString()};
}

PaymentCheck Payments::check(const PaymentEntry &entry) const {
    const common::EnteredNumber amount = common::readEntry(entry.amount, m_kind.amountCaption);
    if (!amount.ok())
        return {std::nullopt, amount.refusal};
    if (common::showsEmpty(amount.value, QLatin1String(common::format::kMoney)))
        return {std::nullopt, QStringLiteral("没有输入金额，无法保存！")};
    return {Payment{entry.date, entry.type, amount.value}, {}};
}

Selection Payments::contracts(const QString &search) const {
    if (search.trimmed().isEmpty())
        return {};
    const Selection found{master::Contracts::searchCondition(),
                          master::Contracts::searchValues(search)};
    if (!m_db.scalar(QStringLiteral("SELECT 1 FROM sp2 WHERE %1 LIMIT 1").arg(found.where),
                     found.binds)
             .isValid())
        return {};
    return found;
}

Selection Payments::paymentsOf(const master::Contract &contract) {
    return {QStringLiteral("khm = ? AND numa = ?"), {contract.customer, contract.number}};
}

void Payments::add(const master::Contract &contract, const Payment &payment) {
    m_db.exec(QStringLiteral("INSERT INTO %1 (khm, numa, datea, lx, a1) VALUES (?, ?, ?, ?, ?)")
                  .arg(store::identifier(m_kind.table)),
              {contract.customer, contract.number, store::dateValue(payment.date), payment.type,
               payment.amount});
}

void Payments::update(qint64 rowId, const Payment &payment) {
    m_db.exec(QStringLiteral("UPDATE %1 SET datea = ?, lx = ?, a1 = ? WHERE rowid = ?")
                  .arg(store::identifier(m_kind.table)),
              {store::dateValue(payment.date), payment.type, payment.amount, rowId});
}

void Payments::remove(qint64 rowId) {
    m_db.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(store::identifier(m_kind.table)),
              {rowId});
}

} // namespace entry
