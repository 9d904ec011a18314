#pragma once

#include <QList>
#include <QString>

namespace backup {

struct ArchiveEntry {
    QString name;       // as stored: a file name without folders
    QString sourcePath; // the file whose content and time it takes
};

// Writes a new backup archive at `path`: one entry per file, Deflate at the backup's level,
// each encrypted with the backup password, and the backup comment; readable by its owner only, as
// the store. Throws Failure.
void writeArchive(const QString &path, const QList<ArchiveEntry> &entries);

} // namespace backup
