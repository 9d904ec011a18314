/*
 * Cleans the data folder and tables before anyone logs in. cleanUpAtStart deletes one leftover
 * program and every file named after a schema table with a .fam, .tv, .px or .val extension, then
 * rebuilds czbtem1 from czbtem. prepareForLogin runs cleanUpSetup, then the schema upgrade, then
 * empties every work table in one transaction.
 */
#include "shell/core/housekeeping.h"

#include "common/core/settings.h"
#include "store/database.h"
#include "store/upgrade.h"

#include <QDir>
#include <QFile>

namespace shell {
namespace {

// A name with no file is passed over, since QFile::remove only returns false.
void removeFiles(const QDir &dir, const QStringList &names) {
    for (const QString &name : names)
        QFile::remove(dir.filePath(name));
}

} // namespace

void cleanUpAtStart(store::Database &db) {
    const QDir dir(db.dataDir());
    removeFiles(dir, {QStringLiteral("sbsoftnow.exe")});
    QStringList companions;
    for (const store::Table &table : store::schema::tables())
        for (const char *extension : {".fam", ".tv", ".px", ".val"})
            companions << table.name + QLatin1String(extension);
    removeFiles(dir, companions);
    db.rebuildAs(QStringLiteral("czbtem1"), QStringLiteral("czbtem"));
}

void cleanUpSetup(store::Database &db) {
    // a2 becomes "已经使用". It is overwritten by "delsetupfile" below when the lq_setup folder
    // exists.
    const QString marker = common::option(db, QStringLiteral("a2")).toString();
    if (marker != QStringLiteral("已经使用"))
        common::setOption(db, QStringLiteral("a2"), QStringLiteral("已经使用"));
    QDir dir(db.dataDir());
    if (dir.exists(QStringLiteral("lq_setup"))) {
        common::setOption(db, QStringLiteral("a2"), QStringLiteral("delsetupfile"));
        QDir(dir.filePath(QStringLiteral("lq_setup"))).removeRecursively();
    }
    removeFiles(dir, {QStringLiteral("lqsetup.exe"), QStringLiteral("LQSETUP.PJT"),
                      QStringLiteral("LQSETUP.PJX"), QStringLiteral("FOXUSER.FPT"),
                      QStringLiteral("FOXUSER.DBF")});
}

void prepareForLogin(store::Database &db) {
    cleanUpSetup(db);
    store::upgradeSchema(db);
    store::Transaction transaction(db);
    for (const QString &table : store::schema::workTables)
        db.emptyTable(table);
    transaction.commit();
}

} // namespace shell
