#include "store/datafolder.h"

#include <QDir>
#include <QFile>

namespace store {
namespace {

const QString kStoreName = QStringLiteral("rental.db");

QStringList named(const QString &dataDir, const QString &pattern, QDir::Filters kinds) {
    return QDir(dataDir).entryList({pattern}, kinds | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

QStringList signsOfEarlierStore(const QString &dataDir) {
    QStringList signs = named(dataDir, QLatin1String(kRestoreFolderPrefix) + u'*', QDir::Dirs);
    signs << named(dataDir, QLatin1String(kDamagedStorePrefix) + u'*', QDir::Files);
    for (const char *journal : {"-journal", "-wal"})
        signs << named(dataDir, kStoreName + QLatin1String(journal), QDir::Files);
    return signs;
}

QStringList unfinishedNewStores(const QString &dataDir) {
    return named(dataDir, QLatin1String(kNewStorePrefix) + u'*', QDir::Files);
}

void removeUnfinishedNewStores(const QString &dataDir) {
    for (const QString &name : unfinishedNewStores(dataDir))
        QFile::remove(QDir(dataDir).filePath(name));
}

FolderLock::FolderLock(const QString &dataDir)
    : m_lock(QDir(dataDir).filePath(QLatin1String(kLockFileName))) {
    // Only a dead holder makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
}

bool FolderLock::tryTake() {
    return m_lock.isLocked() || m_lock.tryLock(0);
}

void FolderLock::release() {
    m_lock.unlock();
}

} // namespace store
