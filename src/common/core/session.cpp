#include "common/core/session.h"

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

} // namespace common
