#pragma once

#include "import/core/tablefolder.h"

namespace store {
class Database;
}

namespace importer {

// Writes the imported tables into `db` in one transaction, in place of the rows a new store
// starts with (company titles, settings, the first account), and brings them up to the current
// columns as the schema upgrade does for an older store. A store that already holds records of
// its own is refused (Refusal), as is all of it when the store fails (store::Error): nothing is
// written then.
void writeImportedTables(store::Database &db, const QList<ImportedTable> &tables);

// Refuses (Refusal) a store that already holds records of its own, naming what it holds: records
// are imported into a new store only.
void requireNoRecords(store::Database &db);

} // namespace importer
