#pragma once

#include <QString>

namespace store {

class Database;

// Adds the columns and indexes that later versions introduced to an older store and gives every
// material without a decimals setting 4 places. Runs at every start; on a current store
// it changes nothing. All of it lands or none.
void upgradeSchema(Database &db);

// Whether a later version added the column, so that tables of an earlier version may lack it.
bool isLaterColumn(const QString &table, const QString &column);

} // namespace store
