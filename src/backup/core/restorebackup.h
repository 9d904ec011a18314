#pragma once

#include "backup/core/result.h"

#include <QDateTime>
#include <QString>

namespace store {
class Database;
}

namespace backup {

// When the backup was made, as the confirmation names it: the archive file's modification
// time in local time, to the two seconds that archive times resolve.
QDateTime archiveTime(const QString &archivePath);

// The confirmation asked before a restore, naming that time.
QString restoreQuestion(const QDateTime &archiveTime);

// Restores the data folder of `db` from the backup archive at `archivePath`, and with
// `withPictures` its pictures from the picture folder beside the archive. The store's content
// is replaced while `db` stays open, then brought up to the current columns; the archive's
// other files replace theirs. Everything is extracted and checked first, so a restore that
// fails (wrong password, damaged or short archive, no store in it, a store that fails SQLite's
// integrity check, no room on the disk) leaves the data exactly as it was. The message is
// kRestoreDone or kRestoreFailed.
Result restoreBackup(store::Database &db, const QString &archivePath, bool withPictures);

// The same for a data folder whose store the program refuses to open (an empty file, not a
// store, a table missing): the archive's store, checked and brought up to date first, takes the
// damaged file's place, which is kept beside as rental.db.damaged-<time>. A restore that fails
// leaves the folder exactly as it was.
Result restoreIntoFolder(const QString &dataDir, const QString &archivePath, bool withPictures);

} // namespace backup
