/*
 * Finds the data folder's side files by name pattern, and decides whether the folder's lock may be
 * taken. FolderLock wraps a QLockFile with no stale time. tryTake removes a lock file only when
 * isAbandonedLock judges it empty and unheld, then locks again.
 */
#include "store/datafolder.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace store {
namespace {

const QString kStoreName = QStringLiteral("rental.db");

// Hidden and System are added so the dot-named restore folders and new stores are listed too;
// names come sorted.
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

bool isAbandonedLock(const QString &path) {
    // Two looks 100 ms apart: a file empty and unheld at both looks is dead, while one just being
    // made is locked by the second look.
    for (int look = 0; look < 2; ++look) {
        if (look > 0)
            QThread::msleep(100);
        qint64 pid = 0;
        QString host;
        QString application;
        // Readable lock info means the file has content, so QLockFile itself can judge whether its
        // holder lives.
        if (QLockFile(path).getLockInfo(&pid, &host, &application))
            return false;
        const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return false;
        // A shared, non-blocking flock fails while another process holds the file's lock.
        const bool held = ::flock(file, LOCK_SH | LOCK_NB) != 0;
        ::close(file);
        if (held)
            return false;
    }
    return true;
}

FolderLock::FolderLock(const QString &dataDir)
    : m_path(QDir(dataDir).filePath(QLatin1String(kLockFileName))), m_lock(m_path) {
    // Only a dead holder makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
}

bool FolderLock::tryTake() {
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return true;
    return isAbandonedLock(m_path) && QFile::remove(m_path) && m_lock.tryLock(0);
}

void FolderLock::release() {
    m_lock.unlock();
}

} // namespace store
