#include "common/core/session.h"

#include "store/database.h"

namespace common {
namespace {
struct Account {
    QString name;
    QString right;
};
Account &account() {
    static Account current;
    return current;
}
} // namespace

QString Session::userName() {
    return account().name;
}
QString Session::right() {
    return account().right;
}
void Session::logIn(const QString &userName, const QString &right) {
    account() = {userName, right};
}
void Session::logOut() {
    account() = {};
}
void Session::reread(store::Database &db) {
    account().right.clear(); // a read that fails leaves no right in force
    const QVariant right = db.scalar(
        QStringLiteral("SELECT popedoma FROM sbpass WHERE namea=? ORDER BY rowid LIMIT 1"),
        {account().name});
    account().right = right.toString();
}

} // namespace common
