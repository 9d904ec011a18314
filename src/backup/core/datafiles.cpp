#include "backup/core/datafiles.h"

#include "store/database.h"

#include <QDir>

namespace backup {
namespace {

// The masks of the backup, fixed so that an archive of one yard's program restores in another's:
// "*.fpt" is listed twice, as the archive format has it; a name is taken only once all the same.
const QStringList &masks() {
    static const QStringList all = {
        "*.db",  "*.mb",  "*.px",  "*.mdb", "*.dbf", "*.dbc", "*.cdx", "*.dct", "*.dcx",
        "*.idx", "*.fpt", "*.old", "*.fpt", "*.ini", "*.pif", "*.ldf", "*.mdf", "*.val",
    };
    return all;
}

} // namespace

bool isDataFileName(const QString &name) {
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') &&
           !name.contains(u'\\') && QDir::match(masks(), name);
}

QStringList dataFileNames(const QString &dataDir) {
    const QString storeName = QString::fromLatin1(store::Database::kFileName);
    const QDir folder(dataDir);
    QStringList names;
    for (const QString &mask : masks())
        for (const QString &name :
             folder.entryList({mask}, QDir::Files | QDir::NoSymLinks, QDir::Name))
            if (isDataFileName(name) && !names.contains(name))
                names << name;
    // The store goes in as its snapshot, whatever its file is.
    if (!names.contains(storeName))
        names.prepend(storeName);
    return names;
}

} // namespace backup
