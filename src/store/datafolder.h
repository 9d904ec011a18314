#pragma once

// The data folder's own files beside the store: the lock that keeps one program on a folder, and
// the names that an unfinished restore, a kept damaged store or an unfinished new store leave.

#include <QLockFile>
#include <QString>
#include <QStringList>

namespace store {

inline constexpr const char *kLockFileName = ".rental.lock";
// A restore stages its files in a hidden folder of the data folder whose name starts so; the
// folder's journal says how far the restore came (see the backup rules).
inline constexpr const char *kRestoreFolderPrefix = ".restore-";
// A damaged store that a restore replaced is kept under this name followed by the time.
inline constexpr const char *kDamagedStorePrefix = "rental.db.damaged-";
// A new store is made under a name that starts so, and takes the store's name only when complete.
inline constexpr const char *kNewStorePrefix = ".rental.db-new-";

// What shows that a folder held a store: a restore folder, a kept damaged store, a journal of the
// store. Names relative to the folder; empty when there is none.
QStringList signsOfEarlierStore(const QString &dataDir);

// New stores a program died making: nothing can use them. Only the holder of the folder's lock
// removes them.
QStringList unfinishedNewStores(const QString &dataDir);
void removeUnfinishedNewStores(const QString &dataDir);

// Whether the lock file at `path` was left by a program killed while it was making it: empty, so
// that QLockFile cannot tell that its holder is gone and would keep it for ever. QLockFile locks
// the file itself right after making it, so such a file that nobody holds, still so a moment
// later, is dead.
bool isAbandonedLock(const QString &path);

// The lock one running program holds on its data folder: the windows for the whole session, a
// restore while it replaces the data. A lock left by a program that died is taken over, however
// old it is: a program may run for weeks.
class FolderLock {
  public:
    explicit FolderLock(const QString &dataDir);
    // True when this program now holds the folder.
    bool tryTake();
    void release();

  private:
    QString m_path;
    QLockFile m_lock;
};

} // namespace store
