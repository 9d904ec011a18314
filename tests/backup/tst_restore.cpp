#include "backup/core/makebackup.h"
#include "backup/core/naming.h"
#include "backup/core/restorebackup.h"
#include "backupfixture.h"
#include "common/core/session.h"
#include "fixtures/tempstore.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

const auto neverRetry = [] { return false; };

// How the archive of a failing restore is spoilt.
enum class Spoilt {
    WrongPassword,
    CutShort,
    NoStore,
    DamagedStore,
    StoreWithoutTable,
    NameOutsideFolder,
    FileCannotBePlaced,
};

// Runs one statement on a store file through a connection of its own; gives the first value
// of its first row, true for a statement without rows, or an invalid value when it fails.
QVariant onStoreFile(const QString &path, const QString &sql) {
    QVariant value;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "file");
        connection.setDatabaseName(path);
        if (connection.open()) {
            QSqlQuery query(connection);
            if (query.exec(sql))
                value = query.next() ? query.value(0) : QVariant(true);
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase("file");
    return value;
}

// Overwrites the root page of a table that restoring never reads with bytes no page can hold;
// only SQLite's integrity check finds it.
bool damageStoreFile(const QString &path) {
    const int pageSize = onStoreFile(path, "PRAGMA page_size").toInt();
    const int root =
        onStoreFile(path, "SELECT rootpage FROM sqlite_master WHERE name = 'czbhz1'").toInt();
    QFile file(path);
    return pageSize > 0 && root > 0 && file.open(QIODevice::ReadWrite) &&
           file.seek(qint64(root - 1) * pageSize) &&
           file.write(QByteArray(pageSize, '\xff')) == pageSize;
}

// The folder of an archive: another store's file (with its own rows) and a data file.
QString stageArchiveFolder(const QTemporaryDir &work, const QString &storeFile) {
    const QString folder = work.filePath("archived");
    QDir().mkpath(folder);
    QFile::copy(storeFile, folder + "/rental.db");
    writeFile(folder + "/notes.ini", "archived notes");
    return folder;
}

// Builds the spoilt archive in `work` with 7-Zip, from a store that differs from the one
// restored into; returns its path, or nothing when it could not be built.
QString spoiltArchive(Spoilt how, const QTemporaryDir &work, const QString &otherStore) {
    const QString folder = stageArchiveFolder(work, otherStore);
    const QString archive = work.filePath("spoilt.zip");
    const QString store = folder + "/rental.db";
    QString password = "qmzipguard";
    bool prepared = QFileInfo::exists(store);
    switch (how) {
    case Spoilt::WrongPassword:
        password = "qmzipguarx";
        break;
    case Spoilt::NoStore:
        prepared = QFile::remove(store);
        break;
    case Spoilt::DamagedStore:
        prepared = damageStoreFile(store);
        break;
    case Spoilt::StoreWithoutTable:
        prepared = onStoreFile(store, "DROP TABLE sbpass").isValid();
        break;
    case Spoilt::NameOutsideFolder:
        prepared = writeFile(folder + "/zz/zz/zz/escaped.ini", "outside");
        break;
    case Spoilt::FileCannotBePlaced:
        prepared = writeFile(folder + "/other.ini", "under a name that is a folder here");
        break;
    case Spoilt::CutShort:
        break;
    }
    if (!prepared || !zipWith7z(folder, archive, password))
        return {};
    QByteArray bytes = readFile(archive);
    if (how == Spoilt::CutShort)
        bytes.truncate(bytes.size() / 2);
    // Names are stored unencrypted and outside the checksums, so a same-length name can be
    // swapped in place.
    if (how == Spoilt::NameOutsideFolder &&
        bytes.count("zz/zz/zz/escaped.ini") != 2) // local header and central directory
        return {};
    bytes.replace("zz/zz/zz/escaped.ini", "../../../escaped.ini");
    return writeFile(archive, bytes) ? archive : QString();
}

} // namespace

// Restoring the data folder from a backup archive: the data comes back, and a restore that
// cannot be completed changes nothing at all.
class RestoreTest : public QObject {
    Q_OBJECT
  private slots:
    // Backup and restore belong to the user named 管理员.
    void init() { common::Session::logIn("管理员", "管理"); }

    void restoreBringsBackChangedData() {
        TempStore temp;
        auto &db = temp.db();
        const QDir data(temp.dir());
        db.exec("INSERT INTO sp1 (namea, dj) VALUES (?, ?)", {QStringLiteral("钢管"), 0.5});
        QVERIFY(writeFile(data.filePath("notes.ini"), "as backed up"));
        QTemporaryDir out;
        QVERIFY(backup::makeBackup(db, out.filePath("nightly"), false, neverRetry).ok);

        db.exec("UPDATE sp1 SET dj = 0.9");
        db.exec("INSERT INTO sp1 (namea, dj) VALUES (?, ?)", {QStringLiteral("扣件"), 1.0});
        QVERIFY(writeFile(data.filePath("notes.ini"), "changed since"));
        QVERIFY(writeFile(data.filePath("later.ini"), "not in the archive"));

        const backup::Result result = backup::restoreBackup(db, out.filePath("nightly.zip"), false);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(result.message, QStringLiteral("数据已恢复完毕！"));
        const QList<store::Row> backedUp{{QStringLiteral("钢管"), 0.5}};
        QCOMPARE(db.rows("SELECT namea, dj FROM sp1 ORDER BY rowid"), backedUp);
        QCOMPARE(readFile(data.filePath("notes.ini")), QByteArray("as backed up"));
        QCOMPARE(readFile(data.filePath("later.ini")), QByteArray("not in the archive"));
        QCOMPARE(data.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

        temp.reopen();
        QCOMPARE(temp.db().rows("SELECT namea, dj FROM sp1 ORDER BY rowid"), backedUp);
    }

    // Every one is refused before the data folder changes: its files, their bytes and its folders
    // stay as they were.
    void failedRestoreChangesNothing_data() {
        QTest::addColumn<Spoilt>("how");
        QTest::newRow("wrong password") << Spoilt::WrongPassword;
        QTest::newRow("archive cut short") << Spoilt::CutShort;
        QTest::newRow("no store in the archive") << Spoilt::NoStore;
        QTest::newRow("store fails the integrity check") << Spoilt::DamagedStore;
        QTest::newRow("store without the accounts table") << Spoilt::StoreWithoutTable;
        QTest::newRow("entry named outside the folder") << Spoilt::NameOutsideFolder;
        QTest::newRow("a file cannot be put in place") << Spoilt::FileCannotBePlaced;
    }
    void failedRestoreChangesNothing() {
        QFETCH(Spoilt, how);
        TempStore other;
        other.db().exec("INSERT INTO sp1 (namea) VALUES (?)", {QStringLiteral("扣件")});
        QTemporaryDir work;
        const QString archive = spoiltArchive(how, work, other.db().filePath());
        QVERIFY(!archive.isEmpty());

        TempStore temp;
        const QDir data(temp.dir());
        temp.db().exec("INSERT INTO sp1 (namea) VALUES (?)", {QStringLiteral("钢管")});
        QVERIFY(writeFile(data.filePath("notes.ini"), "current notes"));
        QVERIFY(writeFile(data.filePath("other.ini/kept.txt"), "a folder where a file goes"));
        QVERIFY(writeFile(backup::dataPictureFolder(temp.dir()) + "/a.jpg", "current picture"));
        const Files files = entriesUnder(temp.dir());
        const QStringList content = storeContent(temp.db());

        const backup::Result result = backup::restoreBackup(temp.db(), archive, false);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("数据恢复失败！"));
        QVERIFY(!result.reason.isEmpty());
        QCOMPARE(storeContent(temp.db()), content);
        QCOMPARE(entriesUnder(temp.dir()), files);
        QVERIFY(!QFileInfo::exists(data.filePath("../escaped.ini")));
    }

    // The picture folder the restore makes goes again when a later step fails.
    void failedRestoreLeavesNoNewFolder() {
        TempStore other;
        QTemporaryDir work;
        const QString archive =
            spoiltArchive(Spoilt::FileCannotBePlaced, work, other.db().filePath());
        QVERIFY(!archive.isEmpty());
        QVERIFY(writeFile(work.filePath("spoiltphot/a.jpg"), "archived picture"));

        TempStore temp;
        QVERIFY(writeFile(QDir(temp.dir()).filePath("other.ini/kept.txt"), "a folder"));
        const Files files = entriesUnder(temp.dir());
        QVERIFY(!files.contains("phot/"));

        const backup::Result result = backup::restoreBackup(temp.db(), archive, true);
        QVERIFY(!result.ok);
        QCOMPARE(entriesUnder(temp.dir()), files);
    }

    // Pictures chosen, none beside the archive: the data is restored, and the note says that the
    // pictures were not.
    void noPicturesBesideTheArchive() {
        TempStore other;
        other.db().exec("INSERT INTO sp1 (namea) VALUES (?)", {QStringLiteral("扣件")});
        QTemporaryDir out;
        QVERIFY(backup::makeBackup(other.db(), out.filePath("nightly"), false, neverRetry).ok);

        TempStore temp;
        const QString picture = backup::dataPictureFolder(temp.dir()) + "/a.jpg";
        QVERIFY(writeFile(picture, "current picture"));
        const backup::Result result =
            backup::restoreBackup(temp.db(), out.filePath("nightly.zip"), true);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(result.message, QStringLiteral("数据已恢复完毕！"));
        QCOMPARE(result.note,
                 QStringLiteral("备份文件旁没有图片文件夹 %1，图片没有恢复。如要恢复图片，请把图片"
                                "文件夹放回备份文件旁，再恢复一次。")
                     .arg(QDir::toNativeSeparators(out.filePath("nightlyphot"))));
        QCOMPARE(temp.db().scalar("SELECT namea FROM sp1").toString(), QStringLiteral("扣件"));
        QCOMPARE(readFile(picture), QByteArray("current picture"));
    }

    // Backup and restore themselves refuse anyone but 管理员 (the menu refuses as well): no
    // archive is written, and the data folder stays as it was.
    void onlyTheAdministratorBacksUpAndRestores() {
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp1 (namea) VALUES (?)", {QStringLiteral("钢管")});
        QTemporaryDir out;
        QVERIFY(backup::makeBackup(db, out.filePath("nightly"), false, neverRetry).ok);
        db.exec("UPDATE sp1 SET namea = ?", {QStringLiteral("扣件")});
        const Files archives = filesUnder(out.path());
        const Files data = entriesUnder(temp.dir());

        common::Session::logIn("张三", "管理"); // the name decides, not the right
        const QString refusal = QStringLiteral("只有管理员才能进行数据备份与恢复！您不是管理员,"
                                               "无权使用本功能!\n请以管理员的身份登陆方可使用!");
        QCOMPARE(backup::makeBackup(db, out.filePath("other"), false, neverRetry).message, refusal);
        QCOMPARE(backup::restoreBackup(db, out.filePath("nightly.zip"), false).message, refusal);
        QCOMPARE(backup::restoreIntoFolder(temp.dir(), out.filePath("nightly.zip"), false).message,
                 refusal);
        QCOMPARE(filesUnder(out.path()), archives);
        QCOMPARE(entriesUnder(temp.dir()), data);
        QCOMPARE(db.scalar("SELECT namea FROM sp1").toString(), QStringLiteral("扣件"));
    }

    // Neither copy may mix with writes that are not yet the data.
    void storeCopiesWaitForAnOpenTransaction() {
        TempStore temp;
        auto &db = temp.db();
        QTemporaryDir out;
        QVERIFY(backup::makeBackup(db, out.filePath("nightly"), false, neverRetry).ok);
        const Files archiveFolder = filesUnder(out.path());
        {
            store::Transaction transaction(db);
            db.exec("INSERT INTO sp1 (namea) VALUES (?)", {QStringLiteral("未提交")});
            QCOMPARE(backup::makeBackup(db, out.filePath("nightly"), false, neverRetry).message,
                     QStringLiteral("数据备份失败！"));
            QCOMPARE(backup::restoreBackup(db, out.filePath("nightly.zip"), false).message,
                     QStringLiteral("数据恢复失败！"));
            QCOMPARE(db.scalar("SELECT count(*) FROM sp1").toInt(), 1);
        }
        QCOMPARE(db.scalar("SELECT count(*) FROM sp1").toInt(), 0);
        QCOMPARE(filesUnder(out.path()), archiveFolder);
    }

    // An archive from before a column was added brings that column along after the restore.
    void olderStoreGainsTheCurrentColumns() {
        TempStore other;
        QTemporaryDir work;
        const QString folder = stageArchiveFolder(work, other.db().filePath());
        QVERIFY(onStoreFile(folder + "/rental.db", "ALTER TABLE sp2 DROP COLUMN bz").isValid());
        QVERIFY(zipWith7z(folder, work.filePath("older.zip"), "qmzipguard"));

        TempStore temp;
        const backup::Result result =
            backup::restoreBackup(temp.db(), work.filePath("older.zip"), false);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QVERIFY(temp.db().columns("sp2").contains("bz"));
    }

    // A journal beside the live store would be taken for an unfinished write of it.
    void storeJournalInArchiveIsLeftOut() {
        TempStore other;
        other.db().exec("INSERT INTO sp1 (namea) VALUES (?)", {QStringLiteral("扣件")});
        QTemporaryDir work;
        const QString folder = stageArchiveFolder(work, other.db().filePath());
        QVERIFY(writeFile(folder + "/rental.db-journal", "not this store's journal"));
        QVERIFY(zipWith7z(folder, work.filePath("journal.zip"), "qmzipguard"));

        TempStore temp;
        const backup::Result result =
            backup::restoreBackup(temp.db(), work.filePath("journal.zip"), false);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QVERIFY(!QFileInfo::exists(QDir(temp.dir()).filePath("rental.db-journal")));
        QCOMPARE(temp.db().scalar("SELECT namea FROM sp1").toString(), QStringLiteral("扣件"));
    }

    // The pictures are looked for beside the archive actually chosen, here a copy moved away
    // from where it was written.
    void picturesComeFromBesideTheChosenArchive() {
        TempStore temp;
        const QString photos = backup::dataPictureFolder(temp.dir());
        QVERIFY(writeFile(photos + "/a.jpg", "picture a"));
        QVERIFY(writeFile(photos + "/keep.txt", "not a picture"));
        QTemporaryDir out;
        QVERIFY(backup::makeBackup(temp.db(), out.filePath("nightly"), true, neverRetry).ok);
        QTemporaryDir elsewhere;
        QVERIFY(QFile::copy(out.filePath("nightly.zip"), elsewhere.filePath("moved.zip")));
        QVERIFY(writeFile(elsewhere.filePath("movedphot/a.jpg"), "picture a"));
        out.remove();

        QVERIFY(QFile::remove(photos + "/a.jpg"));
        QVERIFY(writeFile(photos + "/new.JPG", "taken after the backup"));
        const backup::Result result =
            backup::restoreBackup(temp.db(), elsewhere.filePath("moved.zip"), true);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(filesUnder(photos),
                 (Files{{"a.jpg", "picture a"}, {"keep.txt", "not a picture"}}));
    }

    void confirmationNamesTheArchiveFileTime_data() {
        QTest::addColumn<QTime>("modified");
        QTest::addColumn<QString>("shown");
        // Archive times resolve two seconds: an odd second shows as the one before.
        QTest::newRow("odd second") << QTime(14, 5, 9) << "2024-03-07 14:05:08";
        QTest::newRow("even second") << QTime(14, 5, 10) << "2024-03-07 14:05:10";
    }
    void confirmationNamesTheArchiveFileTime() {
        QFETCH(QTime, modified);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        QFile archive(folder.filePath("nightly.zip"));
        QVERIFY(archive.open(QIODevice::WriteOnly));
        QVERIFY(archive.setFileTime(QDateTime(QDate(2024, 3, 7), modified),
                                    QFileDevice::FileModificationTime));
        archive.close();
        QCOMPARE(backup::restoreQuestion(backup::archiveTime(archive.fileName())),
                 QStringLiteral("您现在恢复的是[%1]备份的数据，\n系统将覆盖当前数据，是否确定？")
                     .arg(shown));
    }
};

QTEST_GUILESS_MAIN(RestoreTest)
#include "tst_restore.moc"
