#pragma once

#include <QString>
#include <QStringList>

namespace backup {

// Whether a file of this name is one a backup carries: a name without folders that matches one of
// the backup's masks (in any letter case) and is no hidden file. A restore puts back only such
// files, so an archive cannot bring the folder's lock or anything else in.
bool isDataFileName(const QString &name);

// The names of the files of the data folder that a backup carries: the store and any other
// data files found by the backup's masks, mask by mask in their order and alphabetically
// within a mask, each once; subfolders are not looked into, and neither hidden files nor links
// (whose content lies elsewhere) are taken.
QStringList dataFileNames(const QString &dataDir);

} // namespace backup
