#pragma once

#include <QString>

namespace common {

// The logged-in account: its name (shown in every status bar) and its right, which
// decides what the user may do.
class Session {
  public:
    static QString userName();
    static QString right();
    static void logIn(const QString &userName, const QString &right);
    static void logOut();

    // Only the entry right may add, edit and delete records.
    static bool mayEdit() { return right() == QStringLiteral("录入"); }
};

} // namespace common
