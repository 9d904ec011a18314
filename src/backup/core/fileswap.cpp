#include "backup/core/fileswap.h"

#include "backup/core/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace backup {

FileSwap::FileSwap(const QString &asideFolder) : m_aside(asideFolder) {
    if (!QDir().mkpath(m_aside))
        throw Failure(QStringLiteral("无法建立文件夹 %1").arg(m_aside));
}

FileSwap::~FileSwap() {
    for (auto undo = m_undo.crbegin(); undo != m_undo.crend(); ++undo)
        (*undo)();
}

void FileSwap::place(const QString &staged, const QString &target) {
    makeFolder(QFileInfo(target).absolutePath());
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink())
        remove(target);
    move(staged, target);
}

void FileSwap::remove(const QString &path) {
    move(path, QDir(m_aside).filePath(QString::number(++m_asideCount)));
}

void FileSwap::makeFolder(const QString &folder) {
    QStringList missing;
    for (QFileInfo info(QDir::cleanPath(folder)); !info.exists();
         info = QFileInfo(info.absolutePath()))
        missing.prepend(info.absoluteFilePath());
    for (const QString &path : missing) {
        if (!QDir().mkdir(path))
            throw Failure(QStringLiteral("无法建立文件夹 %1").arg(path));
        m_undo << [path] { QDir().rmdir(path); };
    }
}

void FileSwap::move(const QString &from, const QString &to) {
    if (!QFile::rename(from, to))
        throw Failure(QStringLiteral("无法把 %1 移到 %2").arg(from, to));
    m_undo << [from, to] { QFile::rename(to, from); };
}

} // namespace backup
