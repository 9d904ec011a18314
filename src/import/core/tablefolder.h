#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace importer {

// One table of the store as a Paradox file of an earlier installation holds it.
struct ImportedTable {
    QString name;              // the store's table
    QString file;              // the file it was read from
    QStringList columns;       // the store's columns the file has, in the order of row values
    QList<QVariantList> rows;  // in the file's order, each value ready for its column
    QStringList ignoredFields; // fields of the file that the store has no column for
};

// The data tables (every table but the work tables) read from the Paradox files in `folder`,
// file names in any letter case, and converted for the store. Throws Refusal naming the missing
// file, or the table, row and field of a value that cannot be taken over as it is.
QList<ImportedTable> readTableFolder(const QString &folder);

} // namespace importer
