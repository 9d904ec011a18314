/*
 * Packs the store, retrying for as long as the user agrees, until it succeeds or hits an error
 * that waiting cannot mend.
 */
#include "backup/core/packing.h"

#include "store/database.h"

namespace backup {

bool packStore(store::Database &db, const std::function<bool()> &askRetry, QString *problem) {
    for (;;) {
        try {
            db.pack();
            return true;
        } catch (const store::Error &error) {
            if (!error.waitingMayMend()) {
                if (problem)
                    *problem = QStringLiteral("这次未能压缩数据库：%1").arg(error.message());
                return false;
            }
            // A declined retry returns false and leaves `problem` untouched.
            if (!askRetry())
                return false;
        }
    }
}

} // namespace backup
