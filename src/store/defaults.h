#pragma once

#include <QString>

namespace store {

class Database;

// The first-use password that the login window's hint names.
inline constexpr const char *kFirstPassword = "1";

// Fills a newly created table with the rows a new installation ships with
// (the one row of `dwm`, the one row of `srf`, the first account).
void insertDefaults(Database &db, const QString &table);

} // namespace store
