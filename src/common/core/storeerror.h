#pragma once

#include <QString>

namespace store {
class Error;
}

namespace common {

// A failure of the store as the user reads it: what was being done, the data folder, then
// SQLite's own words; a refused value or an unusable store file says all of it itself.
QString storeErrorText(const QString &doing, const store::Error &error);

} // namespace common
