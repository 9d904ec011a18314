/*
 * Derives every path a backup uses from one archive base: the archive is the base plus ".zip", and
 * its picture folder is that path with those four characters replaced by "phot".
 */
#include "backup/core/naming.h"

#include <QDir>
#include <QFileInfo>

namespace backup {

QString proposedArchiveName(const QString &dataDir, const QDate &today) {
    return QDir(dataDir).dirName() + today.toString(QStringLiteral("yyyyMMdd"));
}

QString archiveBase(const QString &chosenName) {
    // Only these two exact spellings are stripped, so "a.Zip" stays whole and archivePath then
    // gives "a.Zip.zip".
    if (chosenName.endsWith(QLatin1String(".zip")) || chosenName.endsWith(QLatin1String(".ZIP")))
        return chosenName.chopped(4);
    return chosenName;
}

QString archivePath(const QString &archiveBase) {
    return archiveBase + QStringLiteral(".zip");
}

bool archiveExists(const QString &archiveBase) {
    return QFileInfo::exists(archivePath(archiveBase));
}

QString pictureFolderBeside(const QString &archivePath) {
    return archivePath.chopped(4) + QStringLiteral("phot");
}

QString dataPictureFolder(const QString &dataDir) {
    return QDir(dataDir).filePath(QStringLiteral("phot"));
}

} // namespace backup
