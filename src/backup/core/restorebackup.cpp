#include "backup/core/restorebackup.h"

#include "backup/core/archivereader.h"
#include "backup/core/failure.h"
#include "backup/core/fileswap.h"
#include "backup/core/naming.h"
#include "backup/core/pictures.h"
#include "backup/core/texts.h"
#include "common/core/session.h"
#include "common/core/texts.h"
#include "import/core/importtables.h"
#include "import/core/refusal.h"
#include "import/core/tablewrite.h"
#include "store/database.h"
#include "store/datafolder.h"
#include "store/storecheck.h"
#include "store/storecopy.h"
#include "store/upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

namespace backup {
namespace {

const QString kStoreName = QString::fromLatin1(store::Database::kFileName);

// The restore's work folder, inside the data folder so that the files move into place on the same
// disk; a backup never looks into it. It holds the journal of the swap (see FileSwap) and stays
// after a crash, for the next start to bring the restore to an end.
class Staging {
  public:
    explicit Staging(const QString &dataDir)
        : m_dir(QDir(dataDir).filePath(QLatin1String(store::kRestoreFolderPrefix) +
                                       QStringLiteral("XXXXXX"))) {
        if (!m_dir.isValid())
            throw Failure(QStringLiteral("无法在数据文件夹 %1 中建立临时文件夹：请检查写入权限")
                              .arg(QDir::toNativeSeparators(dataDir)));
    }
    QString path() const { return m_dir.path(); }
    QString archive() const { return m_dir.filePath(QStringLiteral("archive")); }
    QString store() const { return QDir(archive()).filePath(kStoreName); }
    QString pictures() const { return m_dir.filePath(QStringLiteral("phot")); }

  private:
    QTemporaryDir m_dir;
};

// The archive's files extracted beside the data, ready to be put in place.
struct Extracted {
    QStringList files;
    std::optional<QString> pictures;
    QString note;
    // The archive holds the table files of an earlier installation instead of a store: its
    // records are imported into a new store, and its files are no data of this program.
    bool tables = false;
};

bool holdsTableFiles(const QStringList &files) {
    return std::any_of(files.cbegin(), files.cend(), [](const QString &file) {
        return file.endsWith(QLatin1String(".db"), Qt::CaseInsensitive);
    });
}

Extracted extract(const Staging &staging, const QString &archivePath, bool withPictures) {
    Extracted result{extractArchive(archivePath, staging.archive()), std::nullopt, {}};
    if (!result.files.contains(kStoreName)) {
        if (!holdsTableFiles(result.files))
            throw Failure(QStringLiteral("备份文件 %1 中没有数据库 %2，它不是本程序写的备份文件。")
                              .arg(QDir::toNativeSeparators(archivePath), kStoreName));
        result.tables = true;
        result.files.clear();
    }
    if (withPictures) {
        const QString beside = pictureFolderBeside(archivePath);
        if (isPictureFolder(beside)) {
            result.pictures = staging.pictures();
            stagePictures(beside, *result.pictures);
        } else {
            result.note = kNoPicturesFound.arg(QDir::toNativeSeparators(beside));
        }
    }
    return result;
}

// The archive's store must be one the program opens and works with as it is: it is opened as the
// program opens a store (its tables, columns and nothing of someone else's; its work tables'
// copies made), passes the store's integrity check, has an account to log in with, and is brought
// up to the current columns and indexes, all before anything of the data folder changes.
void prepareExtractedStore(const QString &folder, const QString &archivePath) {
    const auto refuse = [&](const QString &what) {
        throw Failure(QStringLiteral("备份文件 %1 中的数据库%2，不能用它恢复。")
                          .arg(QDir::toNativeSeparators(archivePath), what));
    };
    try {
        store::Database extracted(folder);
        if (const QStringList damage = extracted.damage(); !damage.isEmpty())
            refuse(QStringLiteral("已损坏（%1）").arg(damage.first()));
        if (const QString encoding = extracted.foreignEncoding(); !encoding.isEmpty())
            refuse(QStringLiteral("的文字编码是 %1，本程序的数据库是 UTF-8").arg(encoding));
        if (!store::findingsOf(extracted, store::Rule::Accounts).isEmpty())
            refuse(QStringLiteral("中没有任何用户帐户，恢复后谁也无法登录"));
        store::upgradeSchema(extracted);
    } catch (const store::Error &error) {
        refuse(error.kind() == store::Error::Kind::Unusable
                   ? error.detail()
                   : QStringLiteral("无法使用：") + error.message());
    }
}

// The records of an archive of table files, imported into a new store made where an archive's store
// is extracted, which then takes the data folder's store's place as an archive's store does.
// Returns the import's summary for the user.
QString importTables(const Staging &staging) {
    const importer::ImportResult imported = [&] {
        store::Database made(staging.archive());
        return importer::importTables(staging.archive(), made);
    }();
    if (!imported.ok)
        throw Failure(imported.message);
    return importer::summaryLines(imported.summary).join(u'\n');
}

// The note shown beside "done": what the import brought, what became of the pictures.
QString joined(const QString &first, const QString &second) {
    return first.isEmpty() || second.isEmpty() ? first + second : first + u'\n' + second;
}

// Puts the pictures and the archive's other files in place.
void placeFiles(FileSwap &swap, const Extracted &extracted, const Staging &staging,
                const QString &dataDir) {
    if (extracted.pictures)
        placePictures(swap, *extracted.pictures, dataPictureFolder(dataDir));
    const QDir from(staging.archive());
    const QDir data(dataDir);
    for (const QString &file : extracted.files)
        if (file != kStoreName)
            swap.place(from.filePath(file), data.filePath(file));
}

// Replaces every row of a server store's tables by those of the store file extracted into
// `folder`, all in one transaction of the server.
void replaceServerContent(store::Database &db, const QString &folder) {
    store::Database extracted(folder);
    store::Transaction writing(db);
    store::Transaction reading(extracted, store::Transaction::Kind::Snapshot);
    store::copyTables(extracted, db);
    reading.commit();
    writing.commit();
}

void restore(store::Database &db, const QString &archivePath, bool withPictures, QString *note) {
    if (db.inTransaction())
        throw Failure(QStringLiteral("还有没写完的数据，不能恢复：请先保存或取消正在编辑的数据。"));
    const Staging staging(db.dataDir());
    const Extracted extracted = extract(staging, archivePath, withPictures);
    QString imported;
    if (extracted.tables) {
        // Records are imported into a store that holds none, as the import command does.
        try {
            importer::requireNoRecords(db);
        } catch (const importer::Refusal &refusal) {
            throw Failure(QStringLiteral("无法导入：%1。").arg(refusal.message()));
        }
        imported = importTables(staging);
    }
    prepareExtractedStore(staging.archive(), archivePath);
    FileSwap swap(db.dataDir(), staging.path());
    placeFiles(swap, extracted, staging, db.dataDir());
    if (db.isServer()) {
        // The server's tables take the archive store's rows in one transaction of the server,
        // while the other files can still go back: a copy that fails leaves the swap unfinished,
        // which puts them back.
        replaceServerContent(db, staging.archive());
        swap.finish({});
    } else {
        // The store's content last, in one write of its own: the other files are in place by
        // then, and a crash during the write is finished by the next start.
        swap.finish({{FinalStep::Kind::StoreContent, staging.store(), db.filePath()}});
        // The restored store holds the accounts, as the store always does.
        QFile::setPermissions(db.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    db.remakeScratchCopies();
    *note = joined(imported, extracted.note);
}

// A name for the damaged store that no file has.
QString keptName(const QDir &data) {
    const QString base = QLatin1String(store::kDamagedStorePrefix) +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString name = base;
    for (int i = 2; isThere(data.filePath(name)); ++i)
        name = base + u'-' + QString::number(i);
    return data.filePath(name);
}

void restoreFiles(const QString &dataDir, const QString &archivePath, bool withPictures,
                  QString *note) {
    const Staging staging(dataDir);
    const Extracted extracted = extract(staging, archivePath, withPictures);
    const QString imported = extracted.tables ? importTables(staging) : QString();
    prepareExtractedStore(staging.archive(), archivePath);
    const QDir data(dataDir);
    FileSwap swap(dataDir, staging.path());
    placeFiles(swap, extracted, staging, dataDir);
    // The damaged store is kept beside, for whoever wants to look into it later; a journal of it
    // would be replayed into the restored one.
    QList<FinalStep> last;
    const QString current = data.filePath(kStoreName);
    if (isThere(current))
        last << FinalStep{FinalStep::Kind::Move, current, keptName(data)};
    for (const char *journal : {"-journal", "-wal", "-shm"})
        if (isThere(current + QLatin1String(journal)))
            last << FinalStep{FinalStep::Kind::Move, current + QLatin1String(journal),
                              QDir(staging.path()).filePath(kStoreName + QLatin1String(journal))};
    last << FinalStep{FinalStep::Kind::Move, staging.store(), current};
    swap.finish(last);
    *note = joined(imported, extracted.note);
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
    if (!common::Session::mayBackUp())
        return Result::failed(common::texts::kBackupForAdministrator, {});
    QString note;
    if (const auto reason =
            failureOf([&] { restoreFiles(dataDir, archivePath, withPictures, &note); }))
        return Result::failed(kRestoreFailed, *reason);
    return Result::done(kRestoreDone, note);
}

Result restoreBackup(store::Database &db, const QString &archivePath, bool withPictures) {
    if (!common::Session::mayBackUp())
        return Result::failed(common::texts::kBackupForAdministrator, {});
    QString note;
    if (const auto reason = failureOf([&] { restore(db, archivePath, withPictures, &note); }))
        return Result::failed(kRestoreFailed, *reason);
    return Result::done(kRestoreDone, note);
}

namespace {

QStringList restoreFolders(const QDir &data) {
    return data.entryList({QLatin1String(store::kRestoreFolderPrefix) + u'*'},
                          QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
}

} // namespace

bool hasLeftovers(const QString &dataDir) {
    return !restoreFolders(QDir(dataDir)).isEmpty() ||
           !store::unfinishedNewStores(dataDir).isEmpty();
}

void tidyDataFolder(const QString &dataDir) {
    store::removeUnfinishedNewStores(dataDir);
    const QDir data(dataDir);
    for (const QString &name : restoreFolders(data)) {
        const QString work = data.filePath(name);
        try {
            recoverSwap(dataDir, work);
        } catch (const Failure &) {
            continue; // kept, with what it holds: the store stays missing and is not made anew
        }
        QDir(work).removeRecursively();
    }
}

} // namespace backup
