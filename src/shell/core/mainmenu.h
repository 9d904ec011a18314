#pragma once

#include <QList>
#include <QString>

namespace store {
class Database;
}

namespace shell {

// One item of the main menu: its name (the key of the window it opens), its caption, and
// the name of that window.
struct MenuItem {
    QString name;
    QString caption;
    QString window;
};

struct MenuGroup {
    QString caption;
    QList<MenuItem> items;
};

// The drop-down menus in display order.
const QList<MenuGroup> &mainMenu();
// The top-level item that leaves the program.
MenuItem exitItem();
// Null when no item has this name.
const MenuItem *findMenuItem(const QString &name);

// The caption without its "(&1)" accelerator prefix, for window captions.
QString plainCaption(const QString &caption);

// Why an item may not open now, or an empty text when it may: deposits and rent payments
// need a contract to book on; backup and restore belong to the user named 管理员 (the
// name decides, not the right).
QString gateRefusal(store::Database &db, const QString &item, const QString &userName);

} // namespace shell
