#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace store {

class Database;

// One thing found wrong in a store, with enough to find it.
struct Finding {
    QString problem; // what is wrong, in the user's words
    QString table;
    qint64 rowId = -1; // -1 where no row is meant
    QString column;
    QString value; // the stored value, or a note
};

// Everything the program would refuse or get wrong in a store edited outside it: SQLite's own
// integrity check, missing tables and columns, numbers and dates that cannot be read, movements
// of a contract or material that does not exist, contracts whose customer name differs from
// their movements'. Reads only. Empty for a sound store.
QList<Finding> checkStore(Database &db);

// The findings as the check lists them: a heading, then one tab-separated line each.
QStringList findingLines(const QList<Finding> &found);

} // namespace store
