#include "shell/core/login.h"

#include "shell/core/accounts.h"
#include "store/database.h"

namespace shell {

QStringList LoginGate::userNames() const {
    return accounts::userNames(m_db);
}

LoginGate::Result LoginGate::attempt(const QString &name, const QString &password) {
    const QList<store::Row> accounts =
        asksForName()
            ? m_db.rows(QStringLiteral("SELECT namea, popedoma FROM sbpass WHERE namea=? AND "
                                       "passa=? ORDER BY rowid"),
                        {name, password})
            : m_db.rows(
                  QStringLiteral("SELECT namea, popedoma FROM sbpass WHERE passa=? ORDER BY rowid"),
                  {password});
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
