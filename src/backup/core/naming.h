#pragma once

#include <QDate>
#include <QString>

namespace backup {

// The name the save dialog proposes: the data folder's own name followed by the date as
// yyyyMMdd, without an extension ("data" on 2024-03-07 gives "data20240307").
QString proposedArchiveName(const QString &dataDir, const QDate &today);

// The archive base of a chosen file name: the name without its extension when that is exactly
// ".zip" or ".ZIP"; any other name, ".Zip" included, stays whole.
QString archiveBase(const QString &chosenName);

// The archive written for an archive base: the base followed by ".zip".
QString archivePath(const QString &archiveBase);

// Whether a backup to this base would replace an archive (the window asks first).
bool archiveExists(const QString &archiveBase);

// The picture folder that goes with an archive: its path without the last four characters
// (the ".zip"), followed directly by "phot"; X.zip keeps its pictures in Xphot beside it.
QString pictureFolderBeside(const QString &archivePath);

// The data folder's own picture folder; the window offers pictures only when it exists.
QString dataPictureFolder(const QString &dataDir);

} // namespace backup
