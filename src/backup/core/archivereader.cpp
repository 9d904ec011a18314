#include "backup/core/archivereader.h"

#include "backup/core/archiveformat.h"
#include "backup/core/failure.h"
#include "backup/core/ziperror.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <zip.h>

namespace backup {
namespace {

QString zipFailure(const QString &path, const QString &why) {
    return QStringLiteral("无法读取压缩文件 %1: %2").arg(path, why);
}

// An entry may only name a place inside the folder it is extracted into.
bool isSafeName(const QString &name) {
    if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

void extractEntry(zip_t *archive, zip_uint64_t index, const QString &path, const QString &target) {
    zip_stat_t stat;
    zip_file_t *entry = zip_stat_index(archive, index, 0, &stat) == 0
                            ? zip_fopen_index(archive, index, 0)
                            : nullptr;
    if (!entry)
        throw Failure(zipFailure(path, QString::fromUtf8(zip_strerror(archive))));
    const auto closeEntry = qScopeGuard([entry] { zip_fclose(entry); });

    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        throw Failure(QStringLiteral("无法写入 %1: %2").arg(target, out.errorString()));
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    zip_int64_t read = 0;
    while ((read = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()))) > 0)
        if (out.write(buffer.constData(), read) != read)
            break;
    // A wrong password that slips past the check byte shows as a checksum error here.
    if (read < 0)
        throw Failure(zipFailure(path, QString::fromUtf8(zip_file_strerror(entry))));
    if (read > 0 || !out.flush())
        throw Failure(QStringLiteral("无法写入 %1: %2").arg(target, out.errorString()));
    // Qt sets a file's time only while it is open; every byte is out of its buffer by now.
    if (stat.valid & ZIP_STAT_MTIME)
        out.setFileTime(QDateTime::fromSecsSinceEpoch(stat.mtime),
                        QFileDevice::FileModificationTime);
}

} // namespace

QStringList extractArchive(const QString &path, const QString &folder) {
    int error = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive)
        throw Failure(zipFailure(path, zipErrorText(error)));
    const auto closeArchive = qScopeGuard([archive] { zip_discard(archive); });
    zip_set_default_password(archive, kArchivePassword);

    QStringList extracted;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const QString name = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(index), 0));
        if (name.endsWith(QLatin1Char('/')))
            continue; // a folder entry: folders come with their files
        if (!isSafeName(name))
            throw Failure(QStringLiteral("压缩文件 %1 中的文件名不安全: %2").arg(path, name));
        extractEntry(archive, zip_uint64_t(index), path, QDir(folder).filePath(name));
        extracted << name;
    }
    return extracted;
}

} // namespace backup
