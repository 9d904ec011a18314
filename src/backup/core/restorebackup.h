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
// `withPictures` its pictures from the picture folder beside the archive (when there is none, the
// data is restored and the result's note says so). Only the files a backup writes are taken from
// the archive. Everything is extracted and checked first: the archive's store must be one the
// program opens as it is (see prepareExtractedStore), brought up to the current columns. Then the
// other files go in place and the store's content is replaced while `db` stays open, all or
// nothing: a restore that fails (wrong password, damaged or short archive, a store the program
// would not use, no room on the disk, a folder where a file goes) leaves the data exactly as it
// was, and one cut short by a crash is finished or undone at the next start (recoverRestores).
// A server store's tables take the archive store's rows in one transaction of the server, so any
// archive restores into either kind of store.
// The caller holds the folder's lock (store::FolderLock). The message is kRestoreDone or
// kRestoreFailed; for anyone but the user named 管理员 it is
// common::texts::kBackupForAdministrator, and nothing changes.
Result restoreBackup(store::Database &db, const QString &archivePath, bool withPictures);

// The same for a data folder whose store the program refuses to open (an empty file, not a
// store, a table missing) or that has none: the archive's store takes the damaged file's place,
// which is kept beside as rental.db.damaged-<time>.
Result restoreIntoFolder(const QString &dataDir, const QString &archivePath, bool withPictures);

// Whether the data folder holds what a program that died left: a restore's work folder, a new
// store cut short.
bool hasLeftovers(const QString &dataDir);

// Brings every restore of the data folder that a crash cut short to one end, as its journal says,
// removes the work folders of the restores that are over and the new stores cut short. Only the
// holder of the folder's lock may call it, before the store is opened.
void tidyDataFolder(const QString &dataDir);

} // namespace backup
