/*
 * Copies pictures into a staging folder, then moves them into the picture folder through a
 * FileSwap, so the folder's JPEG files are replaced all or none. stagePictures must run first,
 * because placePictures moves only what pictureNames finds in the staged folder. Links are never
 * read through.
 */
#include "backup/core/pictures.h"

#include "backup/core/failure.h"
#include "backup/core/fileswap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>

namespace backup {
namespace {

// The filters below pass no QDir::CaseSensitive, so QDir matches this mask in any letter case.
const QStringList kPictureMask = {QStringLiteral("*.jpg")}; // any letter case

} // namespace

bool isPictureFolder(const QString &folder) {
    const QFileInfo info(folder);
    // isDir follows a link, so the link check is what refuses a link to a folder.
    return info.isDir() && !info.isSymLink();
}

QStringList pictureNames(const QString &folder) {
    return QDir(folder).entryList(kPictureMask, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                                  QDir::Name);
}

void copyOwnerOnly(const QString &from, const QString &to) {
    // Not blocking, so that a pipe of that name cannot hold the copy up; refused below.
    const int handle =
        ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // O_NOFOLLOW makes open fail on a link. fstat then checks the handle actually opened, so a
    // name swapped after the check cannot pass. Once QFile takes the handle it closes it; before
    // that, it is closed here.
    struct stat status {};
    QFile source;
    if (handle < 0 || ::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) ||
        !source.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (handle >= 0)
            ::close(handle);
        throw Failure(QStringLiteral("无法读取 %1：它不是普通文件，或不能读取")
                          .arg(QDir::toNativeSeparators(from)));
    }
    QFile target(to);
    // NewOnly refuses a file already at `to`, so an existing file is never overwritten.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw Failure(
            QStringLiteral("无法写入 %1：请检查写入权限").arg(QDir::toNativeSeparators(to)));
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 read = 0;
    bool written = true;
    // Stops at the end of the file (read 0), on a read error (-1) or at the first short write.
    while (written && (read = source.read(buffer.data(), buffer.size())) > 0)
        written = target.write(buffer.constData(), read) == read;
    if (read < 0 || !written || !target.flush()) {
        target.remove();
        throw Failure(QStringLiteral("无法把 %1 复制到 %2：磁盘可能已满，请腾出空间后再试")
                          .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)));
    }
}

void stagePictures(const QString &source, const QString &staged) {
    if (!isPictureFolder(source))
        throw Failure(QStringLiteral("图片文件夹 %1 不存在").arg(QDir::toNativeSeparators(source)));
    if (!QDir().mkpath(staged))
        throw Failure(QStringLiteral("无法建立文件夹 %1：请检查写入权限")
                          .arg(QDir::toNativeSeparators(staged)));
    const QDir from(source);
    const QDir to(staged);
    for (const QString &name : pictureNames(source))
        copyOwnerOnly(from.filePath(name), to.filePath(name));
}

void placePictures(FileSwap &swap, const QString &staged, const QString &target) {
    const QFileInfo folder(target);
    if ((folder.exists() || folder.isSymLink()) && !isPictureFolder(target))
        throw Failure(QStringLiteral("%1 不是文件夹（或是指向别处的符号链接），图片不能放进去："
                                     "请把它移走后再试")
                          .arg(QDir::toNativeSeparators(target)));
    const QDir from(staged);
    const QDir to(target);
    // Every matching name goes aside, links and special files included, and so do pictures that
    // were not staged. The folder ends up holding only the staged pictures.
    swap.makeFolder(target);
    // Links of a picture's name go aside with the pictures: a new picture takes their name.
    for (const QString &name :
         to.entryList(kPictureMask, QDir::Files | QDir::Hidden | QDir::System))
        swap.remove(to.filePath(name));
    for (const QString &name : pictureNames(staged))
        swap.place(from.filePath(name), to.filePath(name));
}

} // namespace backup
