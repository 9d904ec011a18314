#pragma once

#include "import/core/importsummary.h"
#include "import/core/tablefolder.h"

#include <QString>

namespace store {
class Database;
}

namespace importer {

// The tables of a folder read and converted, or why they cannot be imported.
struct FolderTables {
    QString folder;
    QList<ImportedTable> tables;
    QString refusal; // the message saying why not; empty when the tables can be written
};

// What an import came to: the summary, or the message that says why nothing was written.
struct ImportResult {
    bool ok = false;
    QString message;
    ImportSummary summary;
};

// Reads and checks every data table from the Paradox files in `folder`; touches no store, so a
// refusal here leaves a data folder without a store as it was.
FolderTables readFolder(const QString &folder);

// Writes tables read by readFolder into a new or freshly initialised store, all of them or
// nothing, then runs the check for the summary (a failure of the store while reading it, after
// the tables are written, throws store::Error).
ImportResult writeFolder(store::Database &db, const FolderTables &read);

// Both steps: brings a yard's records in from the Paradox table files in `folder` (for a restore
// of an archive of table files, the folder it was extracted to).
ImportResult importTables(const QString &folder, store::Database &db);

} // namespace importer
