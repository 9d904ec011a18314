#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace store {
class Database;
}

namespace shell {

// Rules of the user accounts in `sbpass`. The first account in insertion order is the
// administrator's: it cannot be deleted, renamed or given another right.
namespace accounts {

inline constexpr int kNameBytes = 8;
inline constexpr int kPasswordBytes = 10;
inline const QString kAdministratorRight = QStringLiteral("管理");
inline const QStringList kRights = {QStringLiteral("管理"), QStringLiteral("录入"),
                                    QStringLiteral("查询")};

struct Account {
    QString name;
    QString right;
};

QStringList userNames(store::Database &db);

// The line under the password box of the login windows, naming the first-use password.
QString firstUseHint();

// The first account, in insertion order, whose password is the typed one: among the accounts of
// `name`, or among all of them without a name. A password it still keeps in clear is replaced by
// its hash (see passwordhash.h), so every password that is used once is kept hashed from then on.
std::optional<Account> findAccount(store::Database &db, const std::optional<QString> &name,
                                   const QString &password);
// The account with this name and password, if any.
std::optional<Account> check(store::Database &db, const QString &name, const QString &password);

// What is wrong with a new password typed twice, or an empty text when it may be stored.
QString newPasswordProblem(const QString &password, const QString &repeated);
// Every account of that name gets the password (its hash).
void changePassword(store::Database &db, const QString &name, const QString &password);

// The question before an account is deleted.
QString deleteQuestion(const QString &name);

// On leaving the account window: the first account gets the administrator right back (the
// returned text says so when it had to), and accounts without name or right are removed.
QString tidyUp(store::Database &db);

} // namespace accounts
} // namespace shell
