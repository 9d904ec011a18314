/*
 * Implements the save test and the reads and writes behind the deposit and rent screens, with the
 * held kind choosing the table and the amount caption. check() turns what the screen holds into a
 * Payment or a refusal. add(), update() and remove() each run their write inside
 * common::writeWithEntryRight.
 */
#include "entry/core/payments.h"

#include "common/core/clock.h"
#include "common/core/formats.h"
#include "common/core/session.h"
#include "master/core/contracts.h"
#include "store/database.h"

namespace entry {

PaymentEntry Payments::proposed() {
    return {common::Clock::today(), kCash, QString()};
}

PaymentCheck Payments::check(const PaymentEntry &entry) const {
    const common::EnteredNumber amount = common::readEntry(entry.amount, m_kind.amountCaption);
    // The kind's amount caption is handed to readEntry, and its refusal is passed on as it stands.
    if (!amount.ok())
        return {std::nullopt, amount.refusal};
    // Tested after the read, so unreadable text and a missing amount get different messages.
    if (common::showsEmpty(amount.value, QLatin1String(common::format::kMoney)))
        return {std::nullopt, QStringLiteral("没有输入金额，无法保存！")};
    return {Payment{entry.date, entry.type, amount.value}, {}};
}

store::Selection Payments::contracts(const QString &search) const {
    const store::Selection found = master::Contracts::search(search);
    // A one-row probe of sp2 under the found filter; on no match the empty Selection is returned
    // instead of the filter.
    if (m_db.select(QStringLiteral("1"), QStringLiteral("sp2"), found, 1).isEmpty())
        return {};
    return found;
}

store::Selection Payments::paymentsOf(const master::Contract &contract) {
    return store::Selection::where(QStringLiteral("khm = ? AND numa = ?"),
                                   {contract.customer, contract.number});
}

common::Outcome Payments::add(const master::Contract &contract, const Payment &payment) {
    return common::writeWithEntryRight(m_db, [&] {
        // Checked inside the write, so a contract that has gone since the screen read it is
        // refused before anything is inserted.
        if (const QString gone = master::contractGoneSince(m_db, contract); !gone.isEmpty())
            return gone;
        // The table name cannot be bound as a parameter, so it is quoted through
        // store::identifier; the values are bound.
        m_db.exec(QStringLiteral("INSERT INTO %1 (khm, numa, datea, lx, a1) VALUES (?, ?, ?, ?, ?)")
                      .arg(store::identifier(m_kind.table)),
                  {contract.customer, contract.number, store::dateValue(payment.date), payment.type,
                   payment.amount});
        return QString();
    });
}

common::Outcome Payments::update(const store::RowAsRead &row, const Payment &payment) {
    return common::writeWithEntryRight(m_db, [&] {
        return store::updateAsRead(m_db, m_kind.table, row, {"datea", "lx", "a1"},
                                   {store::dateValue(payment.date), payment.type, payment.amount});
    });
}

common::Outcome Payments::remove(const store::RowAsRead &row) {
    return common::writeWithEntryRight(
        m_db, [&] { return store::deleteAsRead(m_db, m_kind.table, row); });
}

} // namespace entry
