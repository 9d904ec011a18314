#include "backup/core/datafiles.h"

#include <QDir>

namespace backup {

QStringList dataFileNames(const QString &dataDir) {
    // "*.fpt" is listed twice, as it always was; a name is taken only once all the same.
    static const QStringList masks = {
        "*.db",  "*.mb",  "*.px",  "*.mdb", "*.dbf", "*.dbc", "*.cdx", "*.dct", "*.dcx",
        "*.idx", "*.fpt", "*.old", "*.fpt", "*.ini", "*.pif", "*.ldf", "*.mdf", "*.val",
    };
    const QDir folder(dataDir);
    QStringList names;
    for (const QString &mask : masks)
        for (const QString &name : folder.entryList({mask}, QDir::Files | QDir::Hidden, QDir::Name))
            if (!names.contains(name))
                names << name;
    return names;
}

} // namespace backup
