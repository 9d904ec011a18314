/*
 * Holds the rules over the sbpass table: the name list, the password check that hashes clear
 * passwords on use, the new-password rule, and the tidy-up run when the account window is left.
 * findAccount scans rows in the store's order and returns the first whose password matches. So
 * with duplicate names, the earliest matching row decides.
 */
#include "shell/core/accounts.h"

#include "shell/core/passwordhash.h"

#include "store/database.h"
#include "store/defaults.h"

namespace shell::accounts {

QStringList userNames(store::Database &db) {
    QStringList names;
    for (const store::Row &row : db.select(QStringLiteral("namea"), QStringLiteral("sbpass")))
        names << row.value(0).toString();
    return names;
}

QString firstUseHint() {
    return QStringLiteral("首次使用时密码为%1，进入系统后可以修改密码")
        .arg(QLatin1String(store::kFirstPassword));
}

std::optional<Account> findAccount(store::Database &db, const std::optional<QString> &name,
                                   const QString &password) {
    // Passing no name selects every row, so the password is tried against each account.
    const QList<store::Row> candidates = db.select(
        db.rowKey() + QStringLiteral(", namea, popedoma, passa"), QStringLiteral("sbpass"),
        name ? store::Selection::where(QStringLiteral("namea=?"), {*name}) : store::Selection());
    for (const store::Row &row : candidates) {
        // Row columns are 0 key, 1 name, 2 right, 3 password. A null password never matches.
        const QVariant stored = row[3];
        if (stored.isNull() || !passwords::matches(stored.toString(), password))
            continue;
        // A clear password that matched is rewritten as its hash.
        if (!passwords::isHash(stored.toString()))
            // Only while it still holds what was read: a password changed meanwhile stays.
            db.exec(
                QStringLiteral("UPDATE sbpass SET passa=? WHERE %1=? AND passa=?").arg(db.rowKey()),
                {passwords::hash(password), row[0], stored});
        return Account{row[1].toString(), row[2].toString()};
    }
    return std::nullopt;
}

// check always passes the name, unlike LoginGate with a single account.
std::optional<Account> check(store::Database &db, const QString &name, const QString &password) {
    return findAccount(db, name, password);
}

QString newPasswordProblem(const QString &password, const QString &repeated) {
    // One blank box beside a filled one is a mismatch, not an empty password.
    if (password.trimmed().isEmpty() && repeated.trimmed().isEmpty())
        return QStringLiteral("密码栏不能为空或空格，请重新输入！");
    if (password != repeated)
        return QStringLiteral("两次输入结果不一致！");
    return {};
}

void changePassword(store::Database &db, const QString &name, const QString &password) {
    db.exec(QStringLiteral("UPDATE sbpass SET passa=? WHERE namea=?"),
            {passwords::hash(password), name});
}

QString deleteQuestion(const QString &name) {
    return QStringLiteral("真的要删除[%1]这位数据吗？").arg(name);
}

// Runs in one transaction. It restores the first row's right, then deletes rows whose name or
// right is null or ''. A name of blanks is not deleted.
QString tidyUp(store::Database &db) {
    store::Transaction transaction(db);
    const QList<store::Row> first =
        db.select(db.rowKey() + QStringLiteral(", popedoma"), QStringLiteral("sbpass"), {}, 1);
    // An empty table forces nothing. A first row with "录入" is set to "管理".
    const bool forced = !first.isEmpty() && first[0][1].toString() != kAdministratorRight;
    if (forced)
        db.updateRow(QStringLiteral("sbpass"), first[0][0].toLongLong(), {"popedoma"},
                     {kAdministratorRight});
    db.exec(QStringLiteral(
        "DELETE FROM sbpass WHERE namea IS NULL OR namea='' OR popedoma IS NULL OR popedoma=''"));
    transaction.commit();
    return forced ? QStringLiteral("第一条记录的权限必须是管理人员，系统已自动代入！") : QString();
}

} // namespace shell::accounts
