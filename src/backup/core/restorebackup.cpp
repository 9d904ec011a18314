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

// The archive's files extracted beside the data, ready to be put in place.
struct Extracted {
    QStringList files;
    std::optional<QString> pictures;
};

Extracted extract(const QTemporaryDir &staging, const QString &archivePath, bool withPictures) {
    if (!staging.isValid())
        throw Failure(QStringLiteral("无法建立临时文件夹: %1").arg(staging.errorString()));
    const QString extracted = staging.filePath(QStringLiteral("archive"));
    Extracted result{extractArchive(archivePath, extracted), std::nullopt};
    dropStoreJournals(extracted, result.files);
    if (!result.files.contains(kStoreName))
        throw Failure(QStringLiteral("备份文件中没有数据库 %1").arg(kStoreName));
    if (withPictures) {
        result.pictures = staging.filePath(QStringLiteral("phot"));
        stagePictures(pictureFolderBeside(archivePath), *result.pictures);
    }
    return result;
}

// Inside the data folder, so that the files move into place on the same disk; the backup never
// looks into subfolders.
QString stagingPattern(const QString &dataDir) {
    return QDir(dataDir).filePath(QStringLiteral(".restore-XXXXXX"));
}

void restore(store::Database &db, const QString &archivePath, bool withPictures) {
    const QTemporaryDir staging(stagingPattern(db.dataDir()));
    const Extracted extracted = extract(staging, archivePath, withPictures);
    replaceData(db, staging, extracted.files, extracted.pictures);
}

// The extracted store must open as the program opens a store, pass SQLite's integrity check,
// and is brought up to the current columns and indexes before it takes the damaged one's place.
void prepareExtractedStore(const QString &folder) {
    store::Database extracted(folder);
    const QList<store::Row> problems = extracted.rows(QStringLiteral("PRAGMA integrity_check"));
    if (problems.size() != 1 || problems[0].value(0).toString() != QLatin1String("ok"))
        throw Failure(
            QStringLiteral("数据库文件已损坏: %1").arg(problems.value(0).value(0).toString()));
    store::upgradeSchema(extracted);
}

void restoreFiles(const QString &dataDir, const QString &archivePath, bool withPictures) {
    const QTemporaryDir staging(stagingPattern(dataDir));
    const Extracted extracted = extract(staging, archivePath, withPictures);
    const QDir archive(staging.filePath(QStringLiteral("archive")));
    prepareExtractedStore(archive.path());
    const QDir data(dataDir);
    const QString damaged = staging.filePath(QStringLiteral("damaged.db"));
    if (QFileInfo::exists(data.filePath(kStoreName)) &&
        !QFile::copy(data.filePath(kStoreName), damaged))
        throw Failure(QStringLiteral("无法保留损坏的数据库文件"));

    FileSwap swap(staging.filePath(QStringLiteral("aside")));
    // A journal of the damaged store would be replayed into the restored one.
    for (const char *journal : {"-journal", "-wal", "-shm"})
        if (QFileInfo::exists(data.filePath(kStoreName + QLatin1String(journal))))
            swap.remove(data.filePath(kStoreName + QLatin1String(journal)));
    for (const QString &file : extracted.files)
        swap.place(archive.filePath(file), data.filePath(file));
    if (extracted.pictures)
        placePictures(swap, *extracted.pictures, dataPictureFolder(dataDir));
    swap.commit();
    // The damaged store is kept beside, for whoever wants to look into it later.
    if (QFileInfo::exists(damaged))
        QFile::rename(damaged,
                      data.filePath(kStoreName + QDateTime::currentDateTime().toString(
                                                     QStringLiteral(".'damaged'-yyyyMMddhhmmss"))));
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

Result restoreIntoFolder(const QString &dataDir, const QString &archivePath, bool withPictures) {
    if (const auto reason = failureOf([&] { restoreFiles(dataDir, archivePath, withPictures); }))
        return Result::failed(kRestoreFailed, *reason);
    return Result::done(kRestoreDone);
}

Result restoreBackup(store::Database &db, const QString &archivePath, bool withPictures) {
    if (const auto reason = failureOf([&] { restore(db, archivePath, withPictures); }))
        return Result::failed(kRestoreFailed, *reason);
    return Result::done(kRestoreDone);
}

} // namespace backup
