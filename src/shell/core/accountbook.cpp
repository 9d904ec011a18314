/*
 * Performs the account window's writes for the account the password check let in. Every write is
 * refused unless that account's right is 管理. setField and remove check whether the row is the
 * first account and write it inside one CheckThenWrite transaction. User-facing refusals come back
 * as Outcome::refuse with a message. An unknown field name throws store::Error instead.
 */
#include "shell/core/accountbook.h"

#include "shell/core/passwordhash.h"
#include "store/database.h"

namespace shell::accounts {
namespace {

const QString kAdministratorOnly = QStringLiteral("只有具有“管理”权限的用户才能维护用户帐户！");
const QString kFirstAccountStays = QStringLiteral("这是管理员数据，系统无法删除！");
const QString kFirstAccountKeepsItsName =
    QStringLiteral("系统管理员数据不能修改，但您可以修改密码！");
const QString kIncomplete = QStringLiteral("数据输入不完整，无法保存！");
const QStringList kFields = {QStringLiteral("namea"), QStringLiteral("popedoma"),
                             QStringLiteral("passa")};

using common::Outcome;

} // namespace

bool AccountBook::mayAdminister() const {
    return m_administrator.right == kAdministratorRight;
}

// Takes the row key of the one row the store returns first with limit 1. An empty table gives
// false.
bool AccountBook::isFirst(qint64 key) {
    const QList<store::Row> first = m_db.select(m_db.rowKey(), QStringLiteral("sbpass"), {}, 1);
    return !first.isEmpty() && first[0].value(0).toLongLong() == key;
}

Outcome AccountBook::setField(qint64 key, const QString &field, const QString &value) {
    if (!mayAdminister())
        return Outcome::refuse(kAdministratorOnly);
    const QString column = store::identifier(field);
    // Only namea, popedoma and passa pass this check.
    if (!kFields.contains(column))
        throw store::Error(QStringLiteral("字段 %1 不存在").arg(field));
    store::Transaction transaction(m_db, store::Transaction::Kind::CheckThenWrite);
    // For the first account, name and right may be written only when the value equals what is
    // stored. Writing "管理" over "管理" passes, while "录入" is refused. Its password may always
    // change.
    if (column != QLatin1String("passa") && isFirst(key) &&
        m_db.select(column, QStringLiteral("sbpass"), store::Selection::withKey(key))
                .value(0)
                .value(0)
                .toString() != value)
        return Outcome::refuse(kFirstAccountKeepsItsName);
    // A password is stored as its hash; name and right as typed.
    m_db.updateRow(QStringLiteral("sbpass"), key, {column},
                   {column == QLatin1String("passa") ? passwords::hash(value) : value});
    transaction.commit();
    return Outcome::done();
}

Outcome AccountBook::add(const QString &name, const QString &right, const QString &password) {
    if (!mayAdminister())
        return Outcome::refuse(kAdministratorOnly);
    // Blanks alone count as empty, for example "  ". The values are stored untrimmed.
    if (name.trimmed().isEmpty() || right.trimmed().isEmpty() || password.trimmed().isEmpty())
        return Outcome::refuse(kIncomplete);
    // No check for an existing name is made, so two accounts may share one.
    m_db.exec(QStringLiteral("INSERT INTO sbpass (namea, popedoma, passa) VALUES (?, ?, ?)"),
              {name, right, passwords::hash(password)});
    return Outcome::done();
}

QString AccountBook::deleteRefusal(qint64 key) {
    return isFirst(key) ? kFirstAccountStays : QString();
}

Outcome AccountBook::remove(qint64 key) {
    if (!mayAdminister())
        return Outcome::refuse(kAdministratorOnly);
    store::Transaction transaction(m_db, store::Transaction::Kind::CheckThenWrite);
    // A refusal returns before commit, so nothing is deleted.
    if (const QString refusal = deleteRefusal(key); !refusal.isEmpty())
        return Outcome::refuse(refusal);
    m_db.deleteRow(QStringLiteral("sbpass"), key);
    transaction.commit();
    return Outcome::done();
}

} // namespace shell::accounts
