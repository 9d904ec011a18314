#pragma once

#include "common/core/outcome.h"

#include <QString>
#include <functional>

namespace store {
class Database;
}

namespace common {

// The logged-in account: its name (shown in every status bar) and its right, which
// decides what the user may do. The windows hide what a user may not do; the rules below them
// refuse it as well, so that no way into them passes by the right.
class Session {
  public:
    static QString userName();
    static QString right();
    static void logIn(const QString &userName, const QString &right);
    static void logOut();
    // The command line has no login: it acts for the owner of the data folder, who may read and
    // replace the store's files directly all the same, and so with every right.
    static void actForFolderOwner();
    // Reads the account again from `sbpass`, which a restore may have replaced, without asking
    // for the password: the name stays; the right becomes that of the first account of that
    // name, or none when the table has no such account any more.
    static void reread(store::Database &db);

    // Only the entry right may add, edit and delete records.
    static bool mayEdit();
    // Backup and restore belong to the user named 管理员: the name decides, not the right.
    static bool mayBackUp();
};

// Runs a write that needs the entry right as one check-then-write transaction: refused for a user
// without the right, with the message the windows show. `write` looks at the store again and
// writes, giving an empty text, or gives why it may not (another desk's change, say), and then
// nothing of it is kept.
Outcome writeWithEntryRight(store::Database &db, const std::function<QString()> &write);

} // namespace common
