#include "backup/core/packing.h"

#include "store/database.h"

namespace backup {

bool packStore(store::Database &db, const std::function<bool()> &askRetry) {
    for (;;) {
        try {
            db.pack();
            return true;
        } catch (const store::Error &) {
            if (!askRetry())
                return false;
        }
    }
}

} // namespace backup
