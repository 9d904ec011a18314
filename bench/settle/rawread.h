#pragma once

#include <QString>
#include <QStringList>

// The floor no implementation can beat: rows read through SQLite's own C interface on a
// connection of its own to the store file, every column of every row fetched. Returns the number
// of rows. `binds` are text values for the statement's parameters.
qint64 rawRead(const QString &file, const char *sql, const QStringList &binds = {});
