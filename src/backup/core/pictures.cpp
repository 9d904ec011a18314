#include "backup/core/pictures.h"

#include "backup/core/failure.h"
#include "backup/core/fileswap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace backup {
namespace {

// "*.jpg" in any letter case, as the pictures' folder always matched it.
QStringList pictureNames(const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files | QDir::Hidden,
                                  QDir::Name);
}

} // namespace

void stagePictures(const QString &source, const QString &staged) {
    if (!QFileInfo(source).isDir())
        throw Failure(QStringLiteral("图片文件夹 %1 不存在").arg(source));
    if (!QDir().mkpath(staged))
        throw Failure(QStringLiteral("无法建立文件夹 %1").arg(staged));
    const QDir from(source);
    const QDir to(staged);
    for (const QString &name : pictureNames(source))
        if (!QFile::copy(from.filePath(name), to.filePath(name)))
            throw Failure(QStringLiteral("无法复制图片 %1").arg(from.filePath(name)));
}

void placePictures(FileSwap &swap, const QString &staged, const QString &target) {
    const QDir from(staged);
    const QDir to(target);
    swap.makeFolder(target);
    for (const QString &name : pictureNames(target))
        swap.remove(to.filePath(name));
    for (const QString &name : pictureNames(staged))
        swap.place(from.filePath(name), to.filePath(name));
}

} // namespace backup
