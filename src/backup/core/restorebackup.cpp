#include "backup/core/restorebackup.h"

#include "backup/core/archivereader.h"
#include "backup/core/failure.h"
#include "backup/core/fileswap.h"
#include "backup/core/naming.h"
#include "backup/core/pictures.h"
#include "backup/core/texts.h"
#include "store/database.h"
#include "store/upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

namespace backup {
namespace {

const QString kStoreName = QString::fromLatin1(store::Database::kFileName);

// A store's journal belongs to the file it was written beside: one from an archive would be
// replayed into the extracted store before its check, or beside the live store taken for an
// unfinished write of it. Removes them from the extracted files.
void dropStoreJournals(const QString &extracted, QStringList &files) {
    files.removeIf([&](const QString &name) {
        if (!name.startsWith(kStoreName + QLatin1Char('-')))
            return false;
        QFile::remove(QDir(extracted).filePath(name));
        return true;
    });
}

// Puts the checked store and the other files in place; a failure midway puts the earlier
// content back.
void replaceData(store::Database &db, const QTemporaryDir &staging, const QStringList &files,
                 const std::optional<QString> &stagedPictures) {
    const QDir extracted(staging.filePath(QStringLiteral("archive")));
    const QString previous = staging.filePath(QStringLiteral("previous.db"));
    db.writeSnapshot(previous);
    db.replaceContentFrom(extracted.filePath(kStoreName));
    try {
        FileSwap swap(staging.filePath(QStringLiteral("aside")));
        store::upgradeSchema(db);
        const QDir data(db.dataDir());
        for (const QString &file : files)
            if (file != kStoreName)
                swap.place(extracted.filePath(file), data.filePath(file));
        if (stagedPictures)
            placePictures(swap, *stagedPictures, dataPictureFolder(db.dataDir()));
        swap.commit();
    } catch (...) {
        db.replaceContentFrom(previous);
        throw;
    }
}

void restore(store::Database &db, const QString &archivePath, bool withPictures) {
    // Inside the data folder, so that the files move into place on the same disk; the backup
    // never looks into subfolders.
    QTemporaryDir staging(QDir(db.dataDir()).filePath(QStringLiteral(".restore-XXXXXX")));
    if (!staging.isValid())
        throw Failure(QStringLiteral("无法建立临时文件夹: %1").arg(staging.errorString()));
    const QString extracted = staging.filePath(QStringLiteral("archive"));
    QStringList files = extractArchive(archivePath, extracted);
    dropStoreJournals(extracted, files);
    if (!files.contains(kStoreName))
        throw Failure(QStringLiteral("备份文件中没有数据库 %1").arg(kStoreName));
    std::optional<QString> stagedPictures;
    if (withPictures) {
        stagedPictures = staging.filePath(QStringLiteral("phot"));
        stagePictures(pictureFolderBeside(archivePath), *stagedPictures);
    }
    replaceData(db, staging, files, stagedPictures);
}

} // namespace

QDateTime archiveTime(const QString &archivePath) {
    const QDateTime modified = QFileInfo(archivePath).lastModified().toLocalTime();
    const qint64 seconds = modified.toSecsSinceEpoch();
    return QDateTime::fromSecsSinceEpoch(seconds - seconds % 2);
}

QString restoreQuestion(const QDateTime &archiveTime) {
    return QStringLiteral("您现在恢复的是[%1]备份的数据，\n系统将覆盖当前数据，是否确定？")
        .arg(archiveTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

Result restoreBackup(store::Database &db, const QString &archivePath, bool withPictures) {
    if (const auto reason = failureOf([&] { restore(db, archivePath, withPictures); }))
        return Result::failed(kRestoreFailed, *reason);
    return Result::done(kRestoreDone);
}

} // namespace backup
