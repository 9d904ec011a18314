/*
 * Keeps the logged-in user's name and right in one function-local static shared by every Session
 * call; logOut clears both.
 */
#include "common/session.h"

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

void applyEntryRight(std::initializer_list<QWidget *> editButtons) {
    // Every edit button is shown or hidden together, following Session::mayEdit's answer for the
    // logged-in right.
    const bool visible = Session::mayEdit();
    for (QWidget *button : editButtons)
        button->setVisible(visible);
}

} // namespace common
