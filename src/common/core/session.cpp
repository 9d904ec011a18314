/*
 * Holds the logged-in account in one process-wide static and derives the edit and backup
 * permissions from it. logIn, logOut and actForFolderOwner replace the whole account, while reread
 * refreshes only the right from the store. writeWithEntryRight checks mayEdit before it opens its
 * transaction.
 */
#include "common/core/session.h"

#include "common/core/texts.h"
#include "store/database.h"

namespace common {
namespace {
struct Account {
    QString name;
    QString right;
    bool folderOwner = false;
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
void Session::actForFolderOwner() {
    // The folder owner has no name and no right; the flag alone passes mayEdit and mayBackUp.
    account() = {{}, {}, true};
}
bool Session::mayEdit() {
    return account().folderOwner || account().right == QStringLiteral("录入");
}
bool Session::mayBackUp() {
    return account().folderOwner || account().name == QStringLiteral("管理员");
}
void Session::reread(store::Database &db) {
    account().right.clear(); // a read that fails leaves no right in force
    const QList<store::Row> found =
        db.select(QStringLiteral("popedoma"), QStringLiteral("sbpass"),
                  store::Selection::where(QStringLiteral("namea=?"), {account().name}), 1);
    // At most one row is asked for. When no account of that name remains, the right stays empty,
    // and mayEdit fails unless acting for the folder owner.
    account().right = found.isEmpty() ? QString() : found[0].value(0).toString();
}

Outcome writeWithEntryRight(store::Database &db, const std::function<QString()> &write) {
    if (!Session::mayEdit())
        return Outcome::discard(texts::kEntryRightNeeded);
    store::Transaction transaction(db, store::Transaction::Kind::CheckThenWrite);
    // A refusal returns before commit, so the transaction leaves scope uncommitted.
    if (const QString refusal = write(); !refusal.isEmpty())
        return Outcome::discard(refusal);
    transaction.commit();
    return Outcome::done();
}

} // namespace common
