#pragma once

#include <QString>
#include <functional>

namespace store {
class Database;
}

namespace backup {

// Packs the store, freeing the space of deleted rows. Packing needs the store to itself; while
// it cannot have it, `askRetry` is asked (the window puts kPackRetryQuestion): true tries
// again, false gives up. A failure that waiting cannot mend (a full disk, a store that cannot be
// written) is not asked about: `problem` receives what happened. Returns whether the store was
// packed.
bool packStore(store::Database &db, const std::function<bool()> &askRetry,
               QString *problem = nullptr);

} // namespace backup
