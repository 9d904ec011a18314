#pragma once

#include <QString>
#include <QStringList>

namespace backup {

// Extracts every file of the backup archive at `path` into `folder` with the backup password,
// keeping each file's stored time; stored folders are made as their files need them. Returns
// the extracted files' paths relative to `folder`. Throws Failure when the archive cannot be
// read whole (wrong password, damaged or cut short) or names a place outside `folder`.
QStringList extractArchive(const QString &path, const QString &folder);

} // namespace backup
