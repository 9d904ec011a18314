#include "backup/core/makebackup.h"

#include "backup/core/archivewriter.h"
#include "backup/core/datafiles.h"
#include "backup/core/failure.h"
#include "backup/core/fileswap.h"
#include "backup/core/naming.h"
#include "backup/core/packing.h"
#include "backup/core/pictures.h"
#include "backup/core/texts.h"
#include "common/core/session.h"
#include "common/core/texts.h"
#include "store/database.h"
#include "store/datafolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

namespace backup {
namespace {

const QString kWorkPrefix = QStringLiteral(".backup-");
const QString kLockSuffix = QStringLiteral(".lock");

// The data folder's files as they go into the archive, the store replaced by its snapshot.
QList<ArchiveEntry> entriesOf(const QString &dataDir, const QString &storeSnapshot) {
    const QString storeName = QString::fromLatin1(store::Database::kFileName);
    QList<ArchiveEntry> entries;
    for (const QString &name : dataFileNames(dataDir))
        entries << ArchiveEntry{name,
                                name == storeName ? storeSnapshot : QDir(dataDir).filePath(name)};
    return entries;
}

// Only a file is replaced by the new archive: a folder of that name would go, whole, with the
// backup's work folder, and a link would be followed elsewhere.
void requireReplaceable(const QString &archive) {
    const QFileInfo info(archive);
    if (!info.exists() && !info.isSymLink())
        return;
    if (info.isSymLink() || !info.isFile())
        throw Failure(
            QStringLiteral("%1 是%2，不是备份文件，备份不会替换它：请另选一个备份文件名。")
                .arg(QDir::toNativeSeparators(archive),
                     info.isSymLink() ? QStringLiteral("符号链接")
                     : info.isDir()   ? QStringLiteral("文件夹")
                                      : QStringLiteral("特殊文件")));
}

// A backup's work folder beside the archive (.backup-<id>), held by its lock (.backup-<id>.lock)
// for as long as the backup runs: the lock is taken before the folder is made and given up after
// it is removed, so a folder whose lock nobody holds is left by a backup that died.
class WorkFolder {
  public:
    explicit WorkFolder(const QString &folder)
        : m_path(QDir(folder).filePath(kWorkPrefix + QUuid::createUuid().toString(QUuid::Id128))),
          m_lock(m_path + kLockSuffix) {
        m_lock.setStaleLockTime(0);
        if (!m_lock.tryLock(0) ||
            !QDir().mkdir(m_path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            throw Failure(QStringLiteral("无法在 %1 写入：文件夹不存在，或不能写入")
                              .arg(QDir::toNativeSeparators(folder)));
    }
    ~WorkFolder() {
        QDir(m_path).removeRecursively();
        m_lock.unlock();
    }
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;
    QString filePath(const QString &name) const { return QDir(m_path).filePath(name); }
    QString path() const { return m_path; }

  private:
    QString m_path;
    QLockFile m_lock;
};

// The work folders of backups into `folder` that died: each is brought to one end first (see
// FileSwap), so that an archive or pictures moved aside go back where they were.
void removeDeadWork(const QString &folder) {
    const QDir dir(folder);
    for (const QString &name : dir.entryList({kWorkPrefix + u'*'}, QDir::Dirs | QDir::Hidden)) {
        const QString path = dir.filePath(name);
        QLockFile lock(path + kLockSuffix);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue; // a backup running now
        try {
            recoverSwap(folder, path);
        } catch (const Failure &) {
            continue; // kept, with what it holds, until it can be brought to an end
        }
        QDir(path).removeRecursively();
        lock.unlock();
    }
    // A lock whose backup died before it made its folder.
    for (const QString &name :
         dir.entryList({kWorkPrefix + u'*' + kLockSuffix}, QDir::Files | QDir::Hidden)) {
        const QString path = dir.filePath(name);
        if (QFileInfo::exists(path.chopped(kLockSuffix.size())))
            continue;
        QLockFile lock(path);
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock();
        else if (store::isAbandonedLock(path)) // killed while it was making it
            QFile::remove(path);
    }
}

void writeBackup(store::Database &db, const QString &archiveBase, bool withPictures) {
    const QString archive = QFileInfo(archivePath(archiveBase)).absoluteFilePath();
    const QString folder = QFileInfo(archive).absolutePath();
    const QString pictures = pictureFolderBeside(archive);
    requireReplaceable(archive);
    removeDeadWork(folder);
    // Everything is made beside the archive first, so that moving it into place cannot fail
    // for want of room on another disk.
    const WorkFolder work(folder);
    const QString snapshot = work.filePath(QString::fromLatin1(store::Database::kFileName));
    db.writeSnapshot(snapshot);
    const QString written = work.filePath(QStringLiteral("archive.zip"));
    writeArchive(written, entriesOf(db.dataDir(), snapshot));
    const QString stagedPictures = work.filePath(QStringLiteral("phot"));
    if (withPictures)
        stagePictures(dataPictureFolder(db.dataDir()), stagedPictures);

    FileSwap swap(folder, work.path());
    if (withPictures)
        placePictures(swap, stagedPictures, pictures);
    // The new archive replaces the old one in one step: there is always one of them.
    swap.finish({{FinalStep::Kind::Move, written, archive}});
}

} // namespace

Result makeBackup(store::Database &db, const QString &archiveBase, bool withPictures,
                  const std::function<bool()> &askPackRetry) {
    if (!common::Session::mayBackUp())
        return Result::failed(common::texts::kBackupForAdministrator, {});
    if (const auto reason = failureOf([&] { writeBackup(db, archiveBase, withPictures); }))
        return Result::failed(kBackupFailed, *reason);
    QString problem;
    packStore(db, askPackRetry, &problem);
    return Result::done(kBackupDone, problem);
}

} // namespace backup
