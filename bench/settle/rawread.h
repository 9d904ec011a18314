#pragma once

#include <QString>
#include <QStringList>

namespace store {
class Database;
}

// The floor no implementation can beat: rows read through the database's own C interface on a
// connection of its own to the store, every column of every row fetched: SQLite's statements for
// a store file, libpq's binary results for a server. Returns the number of rows. `sql` has one
// "?" per value of `binds`, text values for the statement's parameters.
qint64 rawRead(const store::Database &db, const QString &sql, const QStringList &binds = {});
