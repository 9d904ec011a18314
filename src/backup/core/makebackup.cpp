#include "backup/core/makebackup.h"

#include "backup/core/archivewriter.h"
#include "backup/core/datafiles.h"
#include "backup/core/failure.h"
#include "backup/core/fileswap.h"
#include "backup/core/naming.h"
#include "backup/core/packing.h"
#include "backup/core/pictures.h"
#include "backup/core/texts.h"
#include "store/database.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace backup {
namespace {

// The data folder's files as they go into the archive, the store replaced by its snapshot.
QList<ArchiveEntry> entriesOf(const QString &dataDir, const QString &storeSnapshot) {
    const QString storeName = QString::fromLatin1(store::Database::kFileName);
    QList<ArchiveEntry> entries;
    for (const QString &name : dataFileNames(dataDir))
        entries << ArchiveEntry{name,
                                name == storeName ? storeSnapshot : QDir(dataDir).filePath(name)};
    return entries;
}

void writeBackup(store::Database &db, const QString &archiveBase, bool withPictures) {
    const QString archive = QFileInfo(archivePath(archiveBase)).absoluteFilePath();
    // Everything is made beside the archive first, so that moving it into place cannot fail
    // for want of room on another disk.
    QTemporaryDir work(QFileInfo(archive).absolutePath() + QStringLiteral("/.backup-XXXXXX"));
    if (!work.isValid())
        throw Failure(QStringLiteral("无法在 %1 建立临时文件夹: %2")
                          .arg(QFileInfo(archive).absolutePath(), work.errorString()));
    const QString snapshot = work.filePath(QString::fromLatin1(store::Database::kFileName));
    db.writeSnapshot(snapshot);
    const QString written = work.filePath(QStringLiteral("archive.zip"));
    writeArchive(written, entriesOf(db.dataDir(), snapshot));
    const QString stagedPictures = work.filePath(QStringLiteral("phot"));
    if (withPictures)
        stagePictures(dataPictureFolder(db.dataDir()), stagedPictures);

    FileSwap swap(work.filePath(QStringLiteral("aside")));
    if (withPictures)
        placePictures(swap, stagedPictures, pictureFolderBeside(archive));
    swap.place(written, archive);
    swap.commit();
}

} // namespace

Result makeBackup(store::Database &db, const QString &archiveBase, bool withPictures,
                  const std::function<bool()> &askPackRetry) {
    if (const auto reason = failureOf([&] { writeBackup(db, archiveBase, withPictures); }))
        return Result::failed(kBackupFailed, *reason);
    packStore(db, askPackRetry);
    return Result::done(kBackupDone);
}

} // namespace backup
