/*
 * Tests statement lines entered as text and writes them to the kind's table, czb1 or czb2. check
 * turns the four boxes into a ChargeLine or into the first refusal and its box. add, update and
 * remove each run inside writeWithEntryRight, and every write stores a4 from ChargeLine::amount,
 * so the stored amount always follows the stored quantity and price.
 */
#include "entry/core/chargelines.h"

#include "common/core/formats.h"
#include "common/core/session.h"
#include "store/database.h"

namespace entry {

ChargeCheck ChargeLines::check(const ChargeEntry &entry) {
    // Tests stop at the first failure, in ChargeBox order; a reason of spaces only counts as
    // missing, but a passing line keeps its reason untrimmed.
    if (entry.reason.trimmed().isEmpty())
        return {std::nullopt, QStringLiteral("没有输入维修原因，无法保存！"), ChargeBox::Reason};
    const common::EnteredNumber quantity =
        common::readEntry(entry.quantity, QStringLiteral("数量"));
    if (!quantity.ok())
        return {std::nullopt, quantity.refusal, ChargeBox::Quantity};
    // A number that reads but would show as an empty box under the grid's quantity format, such as
    // 0, is refused as missing rather than stored.
    if (common::showsEmpty(quantity.value, QLatin1String(common::format::kQuantity4)))
        return {std::nullopt, QStringLiteral("没有输入数量数据，无法保存！"), ChargeBox::Quantity};
    const common::EnteredNumber price = common::readEntry(entry.price, QStringLiteral("单价"));
    if (!price.ok())
        return {std::nullopt, price.refusal, ChargeBox::Price};
    if (common::showsEmpty(price.value, QLatin1String(common::format::kMoney)))
        return {std::nullopt, QStringLiteral("没有输入单价数据，无法保存！"), ChargeBox::Price};
    return {ChargeLine{entry.material, entry.reason, quantity.value, price.value}, {}, {}};
}

// Applies none of check's tests and goes through ChargeLine::amount, so the amount shown while
// typing is computed as the stored a4 will be; quantity 2 and price 3.5 give 7.
std::optional<double> ChargeLines::amountOf(const QString &quantity, const QString &price) {
    const std::optional<double> q = common::readNumber(quantity);
    const std::optional<double> p = common::readNumber(price);
    if (!q || !p)
        return std::nullopt;
    return ChargeLine{{}, {}, *q, *p}.amount();
}

store::Selection ChargeLines::linesOf(const master::Contract &contract) {
    return store::Selection::where(QStringLiteral("numa = ?"), {contract.number});
}

common::Outcome ChargeLines::add(const master::Contract &contract, const ChargeLine &line) {
    return common::writeWithEntryRight(m_db, [&] {
        // The contract is checked again inside the same write; a non-empty message means it is
        // gone, and that message becomes the outcome instead of an insert.
        if (const QString gone = master::contractGoneSince(m_db, contract); !gone.isEmpty())
            return gone;
        // The table name is quoted through store::identifier and every value is bound; khm and
        // numa come from the contract, never from the line.
        m_db.exec(QStringLiteral("INSERT INTO %1 (khm, numa, namea, a1, a2, a3, a4)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?)")
                      .arg(store::identifier(m_kind.table)),
                  {contract.customer, contract.number, line.material, line.reason, line.quantity,
                   line.price, line.amount()});
        return QString();
    });
}

common::Outcome ChargeLines::update(const store::RowAsRead &row, const ChargeLine &line) {
    return common::writeWithEntryRight(m_db, [&] {
        // updateAsRead writes only the five line columns, against the row as it was read; a4 is
        // recomputed from the new quantity and price.
        return store::updateAsRead(
            m_db, m_kind.table, row, {"namea", "a1", "a2", "a3", "a4"},
            {line.material, line.reason, line.quantity, line.price, line.amount()});
    });
}

common::Outcome ChargeLines::remove(const store::RowAsRead &row) {
    return common::writeWithEntryRight(
        m_db, [&] { return store::deleteAsRead(m_db, m_kind.table, row); });
}

} // namespace entry
