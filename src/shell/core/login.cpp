#include "shell/core/login.h"

#include "shell/core/accounts.h"
#include "store/database.h"

namespace shell {

QStringList LoginGate::userNames() const {
    return accounts::userNames(m_db);
}

LoginGate::Result LoginGate::attempt(const QString &name, const QString &password) {
    const store::Selection matching =
        asksForName()
            ? store::Selection::where(QStringLiteral("namea=? AND passa=?"), {name, password})
            : store::Selection::where(QStringLiteral("passa=?"), {password});
    const QList<store::Row> accounts =
        m_db.select(QStringLiteral("namea, popedoma"), QStringLiteral("sbpass"), matching, 1);
    if (!accounts.isEmpty()) {
        m_failures = 0;
        return {Outcome::LoggedIn, accounts[0][0].toString(), accounts[0][1].toString(), {}};
    }
    ++m_failures;
    if (m_failures >= kAttempts)
        return {Outcome::GiveUp, {}, {}, {}};
    return {Outcome::TryAgain,
            {},
            {},
            QStringLiteral("密码输入错误！还有%1次机会,请重新输入！").arg(kAttempts - m_failures)};
}

} // namespace shell
