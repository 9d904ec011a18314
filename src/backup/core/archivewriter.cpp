#include "backup/core/archivewriter.h"

#include "backup/core/archivecomment.h"
#include "backup/core/archiveformat.h"
#include "backup/core/failure.h"
#include "backup/core/ziperror.h"
#include "common/core/version.h"

#include <QDir>
#include <QFile>
#include <zip.h>

namespace backup {
namespace {

QString failure(const QString &path, int code) {
    return QStringLiteral("无法写入备份文件 %1：%2")
        .arg(QDir::toNativeSeparators(path), zipErrorText(code));
}

[[noreturn]] void failWith(zip_t *archive, const QString &path) {
    const QString reason = failure(path, zip_error_code_zip(zip_get_error(archive)));
    zip_discard(archive);
    throw Failure(reason);
}

// The entry takes its time from the file itself: libzip 1.7 derives the encryption header
// from the time, and setting another one afterwards makes the password fail.
void addEntry(zip_t *archive, const ArchiveEntry &entry, const QString &path) {
    zip_source_t *source =
        zip_source_file(archive, QFile::encodeName(entry.sourcePath).constData(), 0, -1);
    if (!source)
        failWith(archive, path);
    const zip_int64_t index =
        zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        failWith(archive, path);
    }
    // The archive's own comment is fixed by the format; each entry names the version that wrote
    // it, for whoever restores it later.
    const QByteArray writer = QByteArrayLiteral("rental ") + common::kProgramVersion;
    if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, kDeflateLevel) < 0 ||
        zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE,
                                kArchivePassword) < 0 ||
        zip_file_set_comment(archive, zip_uint64_t(index), writer.constData(),
                             zip_uint16_t(writer.size()), 0) < 0)
        failWith(archive, path);
}

} // namespace

void writeArchive(const QString &path, const QList<ArchiveEntry> &entries) {
    int error = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw Failure(failure(path, error));
    for (const ArchiveEntry &entry : entries)
        addEntry(archive, entry, path);
    // The files are read and compressed only now.
    if (zip_close(archive) < 0)
        failWith(archive, path);
    // The archive holds the accounts' passwords, as the store does.
    if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw Failure(
            QStringLiteral("无法设置备份文件 %1 的权限").arg(QDir::toNativeSeparators(path)));
    appendArchiveComment(path, kArchiveComment);
}

} // namespace backup
