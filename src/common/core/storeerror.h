#pragma once

#include <QString>

namespace store {
class Error;
}

namespace common {

// A failure of the store as the user reads it: what was being done, then the store's own words.
QString storeErrorText(const QString &doing, const store::Error &error);

} // namespace common
