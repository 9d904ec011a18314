#pragma once

#include "backup/core/result.h"

#include <QString>
#include <functional>

namespace store {
class Database;
}

namespace backup {

// Backs up the data folder of `db` into the archive of `archiveBase` (see naming.h), replacing
// an archive file already there (anything else of that name is refused), and with `withPictures`
// the data folder's pictures into the picture folder beside it. The store goes in as a consistent
// snapshot, with every other data file of the folder; a server store's snapshot is a store file
// of its tables (Database::writeSnapshot), so the archive is the same for either kind. Only a
// complete backup takes the archive's name: on failure, even a crash, the archive and the picture
// folder stay as they were (the next backup into that folder removes what a crashed one left).
// After a backup the store is packed
// (`askPackRetry` as for packStore; a store that could not be packed is the result's note). The
// message is kBackupDone or kBackupFailed; for anyone but the user named 管理员 it is
// common::texts::kBackupForAdministrator, and nothing is written.
Result makeBackup(store::Database &db, const QString &archiveBase, bool withPictures,
                  const std::function<bool()> &askPackRetry);

} // namespace backup
