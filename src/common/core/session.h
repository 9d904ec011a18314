#pragma once

#include <QString>

namespace store {
class Database;
}

namespace common {

// The logged-in account: its name (shown in every status bar) and its right, which
// decides what the user may do.
class Session {
  public:
    static QString userName();
    static QString right();
    static void logIn(const QString &userName, const QString &right);
    static void logOut();
    // Reads the account again from `sbpass`, which a restore may have replaced, without asking
    // for the password: the name stays; the right becomes that of the first account of that
    // name, or none when the table has no such account any more.
    static void reread(store::Database &db);

    // Only the entry right may add, edit and delete records.
    static bool mayEdit() { return right() == QStringLiteral("录入"); }
};

} // namespace common
