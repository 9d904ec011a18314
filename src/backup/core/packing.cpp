#include "backup/core/packing.h"

#include "store/database.h"

#include <sqlite3.h>

namespace backup {
namespace {

bool waitingMayMend(const store::Error &error) {
    switch (error.code() & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_NOMEM:
        return false;
    default:
        return true;
    }
}

} // namespace

bool packStore(store::Database &db, const std::function<bool()> &askRetry, QString *problem) {
    for (;;) {
        try {
            db.pack();
            return true;
        } catch (const store::Error &error) {
            if (!waitingMayMend(error)) {
                if (problem)
                    *problem = QStringLiteral("这次未能压缩数据库：%1").arg(error.message());
                return false;
            }
            if (!askRetry())
                return false;
        }
    }
}

} // namespace backup
