/*
 * Applies the login rule: the name goes to findAccount only when there are several accounts.
 * Success clears the failure count, and each failure raises it.
 */
#include "shell/core/login.h"

#include "shell/core/accounts.h"
#include "store/database.h"

namespace shell {

QStringList LoginGate::userNames() const {
    return accounts::userNames(m_db);
}

LoginGate::Result LoginGate::attempt(const QString &name, const QString &password) {
    const std::optional<accounts::Account> account = accounts::findAccount(
        m_db, asksForName() ? std::optional<QString>(name) : std::nullopt, password);
    if (account) {
        m_failures = 0;
        return {Outcome::LoggedIn, account->name, account->right, {}};
    }
    ++m_failures;
    // Failures 1 and 2 give TryAgain with 2 and 1 chances left; the third gives GiveUp.
    if (m_failures >= kAttempts)
        return {Outcome::GiveUp, {}, {}, {}};
    return {Outcome::TryAgain,
            {},
            {},
            QStringLiteral("密码输入错误！还有%1次机会,请重新输入！").arg(kAttempts - m_failures)};
}

} // namespace shell
