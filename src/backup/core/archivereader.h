#pragma once

#include <QString>
#include <QStringList>

namespace backup {

// The most one file of a backup may unpack to, and the most it may have been compressed: a data
// file beyond either is no yard's data, and unpacked it could fill the disk.
inline constexpr qint64 kMaxEntrySize = qint64(2) * 1024 * 1024 * 1024;
inline constexpr qint64 kMaxRatio = 1000;

// Extracts the files of the backup archive at `path` that a backup writes (see isDataFileName)
// into `folder` with the backup password, keeping each file's stored time, each readable by its
// owner only; the archive's other entries are left out. Returns the extracted files' names.
// Throws Failure, before anything is written, when an entry names a place outside `folder`, when
// a file would unpack beyond kMaxEntrySize or kMaxRatio, or when the disk has no room for them;
// and when the archive cannot be read whole (wrong password, damaged or cut short).
QStringList extractArchive(const QString &path, const QString &folder);

} // namespace backup
