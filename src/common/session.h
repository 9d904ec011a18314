#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>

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

// The user-right rule of every maintenance and entry window: its add, edit and delete
// buttons are visible only for the entry right.
void applyEntryRight(std::initializer_list<QWidget *> editButtons);

} // namespace common
