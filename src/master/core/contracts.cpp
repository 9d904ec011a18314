/*
 * Applies the contract rules to `sp2` and to the tables that copy a contract's customer name and
 * number. Each write first requires the entry right and then opens a CheckThenWrite transaction.
 * Inside it, the write repeats its checks against the stored rows, writes, and calls commit() only
 * at the end, so every refusal returns before commit(). Refusals and discards come back as Outcome
 * values, while store failures come from the database calls themselves.
 */
#include "master/core/contracts.h"

#include "common/core/session.h"
#include "common/core/texts.h"

#include "store/database.h"

namespace master {
namespace {

// The five tables that copy a contract's customer name and number.
const QStringList kDependents = {"czb", "czb1", "czb2", "sp4", "sp3"};

} // namespace

Outcome Contracts::checkEntries(const Contract &contract) const {
    // The test is strict, so equal dates count as reversed: for example, begin and end both on
    // 3-10 are refused. It runs before the check for empty names.
    if (!(contract.end > contract.begin))
        return Outcome::refuse(common::texts::kDatesReversed);
    if (contract.customer.trimmed().isEmpty() || contract.number.trimmed().isEmpty())
        return Outcome::refuse(common::texts::kNothingEntered);
    return Outcome::done();
}

Outcome Contracts::add(const Contract &contract) {
    if (!common::Session::mayEdit())
        return Outcome::discard(common::texts::kEntryRightNeeded);
    if (const Outcome checked = checkEntries(contract); !checked.ok())
        return checked;
    const QString number = contract.number.trimmed();
    store::Transaction transaction(m_db, store::Transaction::Kind::CheckThenWrite);
    // The number is compared trimmed on both sides, so " A1" is a duplicate of "A1".
    if (m_db.scalar(QStringLiteral("SELECT count(*) FROM sp2 WHERE trim(numa)=?"), {number})
            .toInt() > 0)
        return Outcome::discard(common::texts::kDuplicateOnAdd);
    m_db.exec(
        QStringLiteral(
            "INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2) VALUES (?, ?, ?, ?, ?, ?, 0)"),
        {contract.customer.trimmed(), number, contract.settled, store::dateValue(contract.begin),
         store::dateValue(contract.end), QStringLiteral("其它")});
    transaction.commit();
    return Outcome::done();
}

Outcome Contracts::update(const store::RowAsRead &row, const Contract &before,
                          const Contract &edited) {
    if (!common::Session::mayEdit())
        return Outcome::discard(common::texts::kEntryRightNeeded);
    if (const Outcome checked = checkEntries(edited); !checked.ok())
        return checked;
    store::Transaction transaction(m_db, store::Transaction::Kind::CheckThenWrite);
    // Another desk's change to this row since it was read discards the save before any check or
    // write.
    if (const QString changed =
            store::changedSince(m_db, QStringLiteral("sp2"), row, QStringLiteral("保存"));
        !changed.isEmpty())
        return Outcome::discard(changed);
    const qint64 rowId = row.key;
    const QString oldNumber = before.number.trimmed();
    // Movements in czb under the old number bound the period: a movement on 3-05 refuses a new
    // begin of 3-10. The old number is used because the rename has not been applied yet.
    if (m_db.scalar(QStringLiteral("SELECT count(*) FROM czb WHERE numa=? AND datea<?"),
                    {oldNumber, store::dateValue(edited.begin)})
            .toInt() > 0)
        return Outcome::refuse(
            QStringLiteral("您输入的开始日期大于数据库中已保存数据的日期，无法保存！"));
    if (m_db.scalar(QStringLiteral("SELECT count(*) FROM czb WHERE numa=? AND datea>?"),
                    {oldNumber, store::dateValue(edited.end)})
            .toInt() > 0)
        return Outcome::refuse(
            QStringLiteral("您输入的截止日期小于数据库中已保存数据的日期，无法保存！"));

    const QString number = edited.number.trimmed();
    const QString customer = edited.customer.trimmed();
    // Only a changed number is checked, so saving a contract under its own number does not count
    // itself as a duplicate.
    if (number != oldNumber &&
        m_db.scalar(QStringLiteral("SELECT count(*) FROM sp2 WHERE trim(numa)=?"), {number})
                .toInt() > 0)
        return Outcome::discard(common::texts::kDuplicateOnEdit);

    // A customer's name is copied into every table, so a rename reaches all of that customer's
    // contracts, the contract table included: a contract left with the old name would no longer
    // match its own movements.
    const QString oldCustomer = before.customer.trimmed();
    int alsoRenamed = 0;
    if (customer != oldCustomer) {
        // The count is taken before the rename and excludes this row by its key, so the note
        // counts only the customer's other contracts.
        alsoRenamed = m_db.scalar(QStringLiteral("SELECT count(*) FROM sp2 WHERE khm=? AND %1<>?")
                                      .arg(m_db.rowKey()),
                                  {oldCustomer, rowId})
                          .toInt();
        // `sp2` is renamed too, so the customer's other contracts follow; this row gets its final
        // values from updateRow below in any case.
        for (const QString &table : kDependents + QStringList{QStringLiteral("sp2")})
            m_db.exec(QStringLiteral("UPDATE %1 SET khm=? WHERE khm=?").arg(table),
                      {customer, oldCustomer});
    }
    // A number is unique to one contract, so only the dependent tables need it; `sp2` gets the new
    // number through updateRow.
    if (number != oldNumber)
        for (const QString &table : kDependents)
            m_db.exec(QStringLiteral("UPDATE %1 SET numa=? WHERE numa=?").arg(table),
                      {number, oldNumber});
    m_db.updateRow(QStringLiteral("sp2"), rowId, {"khm", "numa", "jz", "begina", "enda"},
                   {customer, number, edited.settled, store::dateValue(edited.begin),
                    store::dateValue(edited.end)});
    transaction.commit();
    // The note is built only after commit, when the other contracts have actually been renamed.
    if (alsoRenamed > 0)
        return Outcome::doneWithNote(QStringLiteral("客户“%1”的另外 %2 个合同也已改为“%3”。")
                                         .arg(oldCustomer)
                                         .arg(alsoRenamed)
                                         .arg(customer));
    return Outcome::done();
}

QString Contracts::deletionRefusal(const Contract &contract) {
    // Only kOpen is refused; any other flag may be deleted, the empty one included.
    return contract.settled == kOpen ? QStringLiteral("该客户还未结帐,无法删除!") : QString();
}

bool Contracts::hasMovements(const QString &number) const {
    return m_db.scalar(QStringLiteral("SELECT count(*) FROM czb WHERE numa=?"), {number.trimmed()})
               .toInt() > 0;
}

Outcome Contracts::remove(const store::RowAsRead &row, const QString &number,
                          bool withTransactions) {
    if (!common::Session::mayEdit())
        return Outcome::discard(common::texts::kEntryRightNeeded);
    store::Transaction transaction(m_db, store::Transaction::Kind::CheckThenWrite);
    if (const QString changed =
            store::changedSince(m_db, QStringLiteral("sp2"), row, QStringLiteral("删除"));
        !changed.isEmpty())
        return Outcome::discard(changed);
    const qint64 rowId = row.key;
    // What the window asked about may have changed since: another desk may have reopened the
    // contract or entered movements for it.
    const QList<store::Row> rows =
        m_db.select(QStringLiteral("jz"), QStringLiteral("sp2"), store::Selection::withKey(rowId));
    Contract stored;
    stored.settled = rows.value(0).value(0).toString();
    if (const QString refusal = deletionRefusal(stored); !refusal.isEmpty())
        return Outcome::discard(refusal);
    // When the user was asked without movements and some exist now, the delete is discarded rather
    // than removing them unasked.
    if (!withTransactions && hasMovements(number))
        return Outcome::discard(QStringLiteral(
            "该客户刚刚有了出入库数据，没有删除：请重新删除，确认是否连同数据一起删除。"));
    if (withTransactions)
        for (const char *table : {"czb", "sp4", "sp3"})
            m_db.exec(QStringLiteral("DELETE FROM %1 WHERE numa=?").arg(QLatin1String(table)),
                      {number.trimmed()});
    m_db.deleteRow(QStringLiteral("sp2"), rowId);
    transaction.commit();
    return Outcome::done();
}

store::Selection Contracts::search(const QString &text) {
    return store::Selection::containing({QStringLiteral("khm"), QStringLiteral("numa")}, text);
}

} // namespace master
