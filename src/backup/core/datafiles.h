#pragma once

#include <QString>
#include <QStringList>

namespace backup {

// The names of the files of the data folder that a backup carries: the store and any other
// data files found by the backup's masks, mask by mask in their order and alphabetically
// within a mask, each once; subfolders are not looked into.
QStringList dataFileNames(const QString &dataDir);

} // namespace backup
