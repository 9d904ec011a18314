/*
 * Extracts a backup archive with libzip in two passes. dataEntries first reads every entry's name
 * and stored sizes; it skips folder entries and names a backup does not write, and it rejects the
 * whole archive for a path leaving the folder, an oversized entry or an extreme compression ratio.
 * Only after that is the folder made and its disk checked for the sum of the sizes plus
 * kSpareRoom, and then each entry is streamed into a new file. A scope guard discards the
 * read-only archive on every way out.
 */
#include "backup/core/archivereader.h"

#include "backup/core/archiveformat.h"
#include "backup/core/datafiles.h"
#include "backup/core/failure.h"
#include "backup/core/ziperror.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QStorageInfo>
#include <zip.h>

namespace backup {
namespace {

// Room the disk keeps beyond the extracted files: the store's journal, the restore's own notes.
constexpr qint64 kSpareRoom = 1024 * 1024;

QString size(qint64 bytes) {
    return QLocale(QLocale::Chinese, QLocale::China).formattedDataSize(bytes);
}

[[noreturn]] void unreadable(const QString &path, int code) {
    throw Failure(QStringLiteral("无法读取备份文件 %1：%2。请换一个完好的备份文件再恢复。")
                      .arg(QDir::toNativeSeparators(path), zipErrorText(code)));
}

// An entry may only name a place inside the folder it is extracted into.
bool isSafeName(const QString &name) {
    // Backslashes and colons are refused outright, so a Windows-style separator or a drive cannot
    // get past the split on slashes.
    if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return false;
    // For example a/../b fails on its .. part, a//b fails on its empty part, and /a fails on its
    // empty first part.
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

struct Entry {
    zip_uint64_t index;
    QString name;
    zip_stat_t stat;
};

// The entries a backup writes, each checked against what a data file can be.
QList<Entry> dataEntries(zip_t *archive, const QString &path) {
    QList<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const QString name = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(index), 0));
        if (name.endsWith(QLatin1Char('/')))
            continue; // a folder entry
        // The name check runs before the data-file filter, so even an entry that would have been
        // skipped cancels the restore.
        if (!isSafeName(name))
            throw Failure(
                QStringLiteral("备份文件 %1 中的文件名 %2 指向数据文件夹以外，它不是本程序"
                               "写的备份文件。恢复已取消。")
                    .arg(QDir::toNativeSeparators(path), name));
        if (!isDataFileName(name))
            continue;
        Entry entry{zip_uint64_t(index), name, {}};
        if (zip_stat_index(archive, entry.index, 0, &entry.stat) != 0)
            unreadable(path, zip_error_code_zip(zip_get_error(archive)));
        const qint64 unpacked = qint64(entry.stat.size);
        const qint64 packed = qint64(entry.stat.comp_size);
        // A stored size beyond qint64 turns negative in the cast, hence the lower bound.
        if (unpacked > kMaxEntrySize || unpacked < 0)
            throw Failure(
                QStringLiteral("备份文件 %1 中的 %2 解压后有 %3，超过了数据文件的上限 %4，"
                               "它不是本程序写的备份文件。恢复已取消。")
                    .arg(QDir::toNativeSeparators(path), name, size(unpacked),
                         size(kMaxEntrySize)));
        // Entries up to kSpareRoom are exempt. For example, a 10 MB entry packed into 5 KB exceeds
        // 1000 times its packed size and is refused.
        if (unpacked > kSpareRoom && unpacked > packed * kMaxRatio)
            throw Failure(
                QStringLiteral("备份文件 %1 中的 %2 被压缩了 %3 倍以上，数据文件不会这样，"
                               "它不是本程序写的备份文件。恢复已取消。")
                    .arg(QDir::toNativeSeparators(path), name)
                    .arg(kMaxRatio));
        entries << entry;
    }
    return entries;
}

void requireRoom(const QList<Entry> &entries, const QString &folder) {
    // For example, entries of 3 MB and 2 MB need 6 MB free.
    qint64 needed = kSpareRoom;
    for (const Entry &entry : entries)
        needed += qint64(entry.stat.size);
    const QStorageInfo disk(folder);
    // When the disk cannot be queried, the check is skipped and does not fail.
    if (disk.isValid() && disk.bytesAvailable() < needed)
        throw Failure(
            QStringLiteral("磁盘空间不足：解压备份需要 %1，%2 所在的磁盘只剩 %3。请腾出"
                           "空间后再恢复。")
                .arg(size(needed), QDir::toNativeSeparators(folder), size(disk.bytesAvailable())));
}

void extractEntry(zip_t *archive, const Entry &entry, const QString &path, const QString &target) {
    zip_file_t *file = zip_fopen_index(archive, entry.index, 0);
    if (!file)
        unreadable(path, zip_error_code_zip(zip_get_error(archive)));
    const auto closeEntry = qScopeGuard([file] { zip_fclose(file); });

    QFile out(target);
    // NewOnly refuses a file that already exists, so a name already present in folder stops the
    // restore instead of being overwritten.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw Failure(
            QStringLiteral("无法写入 %1：请检查写入权限").arg(QDir::toNativeSeparators(target)));
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    zip_int64_t read = 0;
    qint64 total = 0;
    bool written = true;
    // The loop stops at the end of the data (0), on a read error (negative) or on a failed write.
    while (written && (read = zip_fread(file, buffer.data(), zip_uint64_t(buffer.size()))) > 0) {
        total += read;
        // More than the entry said it holds is no archive of this program's.
        if (total > qint64(entry.stat.size))
            unreadable(path, ZIP_ER_INCONS);
        written = out.write(buffer.constData(), read) == read;
    }
    // A wrong password that slips past the check byte shows as a checksum error here.
    if (read < 0)
        unreadable(path, zip_error_code_zip(zip_file_get_error(file)));
    if (!written || !out.flush())
        throw Failure(
            QStringLiteral("无法写入 %1：磁盘空间不足或没有写入权限。请腾出空间后再恢复。")
                .arg(QDir::toNativeSeparators(target)));
    // Qt sets a file's time only while it is open; every byte is out of its buffer by now.
    if (entry.stat.valid & ZIP_STAT_MTIME)
        out.setFileTime(QDateTime::fromSecsSinceEpoch(entry.stat.mtime),
                        QFileDevice::FileModificationTime);
}

} // namespace

QStringList extractArchive(const QString &path, const QString &folder) {
    int error = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive)
        unreadable(path, error);
    const auto closeArchive = qScopeGuard([archive] { zip_discard(archive); });
    zip_set_default_password(archive, kArchivePassword);

    const QList<Entry> entries = dataEntries(archive, path);
    // The folder is made only after every entry has passed dataEntries, so a rejected archive
    // leaves no folder behind.
    if (!QDir().mkpath(folder))
        throw Failure(QStringLiteral("无法建立文件夹 %1：请检查写入权限")
                          .arg(QDir::toNativeSeparators(folder)));
    requireRoom(entries, folder);
    QStringList extracted;
    for (const Entry &entry : entries) {
        // When a later entry throws, the files already extracted stay in folder.
        extractEntry(archive, entry, path, QDir(folder).filePath(entry.name));
        extracted << entry.name;
    }
    return extracted;
}

} // namespace backup
