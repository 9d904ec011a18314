#include "app/datafolder.h"

#include "store/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

QString defaultDataDir(const QString &programDir, const QString &userDir) {
    const QFileInfo folder(programDir);
    const bool portable =
        folder.isDir() && folder.isWritable() &&
        QFileInfo(QDir(programDir).filePath(QLatin1String(store::Database::kFileName))).isFile();
    return portable ? programDir : userDir;
}

QString programDir(const char *argv0) {
    // argv[0] is only the name the program was started by: a bare "rental" found on PATH,
    // or a link to it; the kernel knows the file itself.
    const QFileInfo running(QStringLiteral("/proc/self/exe"));
    if (running.isSymLink() && !running.symLinkTarget().isEmpty())
        return QFileInfo(running.symLinkTarget()).absolutePath();
    QString path = QString::fromLocal8Bit(argv0);
    if (!path.contains(u'/'))
        path = QStandardPaths::findExecutable(path);
    return QFileInfo(path).absolutePath();
}

QString userDataDir() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace app
