#pragma once

#include <QString>

namespace store {

class Database;

// Adds the columns and indexes that the store's layout gained over time to a store that lacks
// them and gives every material without a decimals setting 4 places. Runs at every start; on a
// current store it writes nothing at all, so a store that cannot be written still opens. All of
// it lands or none.
void upgradeSchema(Database &db);

// Whether the upgrade adds this column to a store that lacks it (a store may be opened without
// it).
bool addedByUpgrade(const QString &table, const QString &column);

} // namespace store
