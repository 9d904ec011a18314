/*
 * Splits an import into reading the folder, which touches no store, and writing it. Each Refusal
 * and store error becomes a message saying nothing was written. importTables runs both steps in
 * turn.
 */
#include "import/core/importtables.h"

#include "common/core/storeerror.h"
#include "import/core/paradoxtable.h"
#include "import/core/refusal.h"
#include "import/core/tablewrite.h"
#include "store/database.h"

namespace importer {
namespace {

QString refusalText(const QString &reason) {
    return QStringLiteral("无法导入：%1。没有写入任何数据。").arg(reason);
}

ImportResult refused(const QString &reason) {
    return {false, refusalText(reason), {}};
}

} // namespace

FolderTables readFolder(const QString &folder) {
    FolderTables read{folder, {}, {}};
    // The reason pxlib is missing takes the same Refusal path as a bad file, so both end in the
    // same message.
    try {
        if (const QString why = paradoxUnavailable(); !why.isEmpty())
            throw Refusal(why);
        read.tables = readTableFolder(folder);
    } catch (const Refusal &refusal) {
        read.refusal = refusalText(refusal.message());
    }
    return read;
}

ImportResult writeFolder(store::Database &db, const FolderTables &read) {
    // A refusal from reading is already complete text, so it is passed on without wrapping it
    // again.
    if (!read.refusal.isEmpty())
        return {false, read.refusal, {}};
    try {
        writeImportedTables(db, read.tables);
    } catch (const Refusal &refusal) {
        return refused(refusal.message());
    } catch (const store::Error &error) {
        return refused(common::storeErrorText(QStringLiteral("写入导入的数据"), error));
    }
    return {true, {}, summarize(db, read.folder, read.tables)};
}

ImportResult importTables(const QString &folder, store::Database &db) {
    return writeFolder(db, readFolder(folder));
}

} // namespace importer
