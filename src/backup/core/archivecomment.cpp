/*
 * Gives a finished ZIP file a raw comment in place. It checks that the file ends in an
 * end-of-central-directory record with an empty comment, writes the new length into that record
 * and appends the bytes after it.
 */
#include "backup/core/archivecomment.h"

#include "backup/core/failure.h"

#include <QFile>
#include <QtEndian>

namespace backup {
namespace {

// The end-of-central-directory record closes every ZIP file; its last field is the length of
// the comment that follows it.
constexpr qint64 kEndRecordSize = 22;
constexpr qint64 kCommentLengthOffset = 20;
const QByteArray kEndRecordSignature = QByteArrayLiteral("PK\x05\x06");

} // namespace

void appendArchiveComment(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw Failure(QStringLiteral("无法打开备份文件 %1：请检查写入权限").arg(path));
    // With no comment, the record is exactly the last 22 bytes; a shorter file gives a negative
    // start and an empty record, which fails the signature check.
    const qint64 recordStart = file.size() - kEndRecordSize;
    QByteArray record;
    if (recordStart >= 0 && file.seek(recordStart))
        record = file.read(kEndRecordSize);
    if (!record.startsWith(kEndRecordSignature) ||
        qFromLittleEndian<quint16>(record.constData() + kCommentLengthOffset) != 0)
        throw Failure(QStringLiteral("备份文件 %1 写得不完整：请再备份一次").arg(path));

    uchar length[2];
    qToLittleEndian<quint16>(quint16(bytes.size()), length);
    const bool written = file.seek(recordStart + kCommentLengthOffset) &&
                         file.write(reinterpret_cast<const char *>(length), 2) == 2 &&
                         file.seek(file.size()) && file.write(bytes) == bytes.size();
    // Closed before error() is checked, so write errors that appear only on the final flush are
    // caught.
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        throw Failure(
            QStringLiteral("无法写入备份文件 %1：磁盘空间不足或没有写入权限。请腾出空间后再备份。")
                .arg(path));
}

} // namespace backup
