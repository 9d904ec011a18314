#include "backup/core/makebackup.h"
#include "backup/core/naming.h"
#include "backup/core/packing.h"
#include "backupfixture.h"
#include "common/core/session.h"
#include "fixtures/tempstore.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/file.h>

namespace {

const auto neverRetry = [] { return false; };

// A store with a row of its own and data files beside it: some the backup takes, some not.
void fillDataFolder(TempStore &temp) {
    temp.db().exec("INSERT INTO sp1 (namea, dj) VALUES (?, ?)", {QStringLiteral("钢管"), 0.5});
    const QDir data(temp.dir());
    writeFile(data.filePath("notes.ini"), "[print]\n");
    writeFile(data.filePath("memo.mb"), "memo");
    writeFile(data.filePath("extra.FPT"), "fpt");
    writeFile(data.filePath("readme.txt"), "not a data file");
    writeFile(data.filePath("sub/inner.db"), "in a subfolder");
}

qint64 storeSize(TempStore &temp) {
    return QFileInfo(temp.db().filePath()).size();
}

// Fills the movements with rows and deletes all but `kept` of them, leaving free pages.
void leaveDeletedRows(store::Database &db, int count, int kept) {
    QList<QVariantList> rows;
    for (int i = 0; i < count; ++i)
        rows << QVariantList{QStringLiteral("一家租用脚手架和模板的建筑公司"), i};
    store::Transaction transaction(db);
    db.execBatch("INSERT INTO czb (khm, a1) VALUES (?, ?)", rows);
    db.exec("DELETE FROM czb WHERE a1 >= ?", {kept});
    transaction.commit();
}

} // namespace

// Writing backup archives: their names, their format as other ZIP tools read it, the picture
// copy beside them, and packing afterwards.
class ArchiveTest : public QObject {
    Q_OBJECT
  private slots:
    // Backup and restore belong to the user named 管理员.
    void init() { common::Session::logIn("管理员", "管理"); }

    void proposedName_data() {
        QTest::addColumn<QString>("dataDir");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("folder and date") << "/srv/data" << QDate(2024, 3, 7) << "data20240307";
        QTest::newRow("trailing separator")
            << "/srv/data/" << QDate(2024, 12, 31) << "data20241231";
        QTest::newRow("Chinese folder name")
            << "/srv/租赁数据" << QDate(2025, 1, 5) << "租赁数据20250105";
    }
    void proposedName() {
        QFETCH(QString, dataDir);
        QFETCH(QDate, today);
        QFETCH(QString, proposed);
        QCOMPARE(backup::proposedArchiveName(dataDir, today), proposed);
    }

    // Chosen names in a folder that already holds x.zip.
    void chosenName_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<bool>("taken");
        QTest::newRow(".zip") << "x.zip"
                              << "x.zip"
                              << "xphot" << true;
        QTest::newRow(".ZIP") << "x.ZIP"
                              << "x.zip"
                              << "xphot" << true;
        QTest::newRow(".Zip kept") << "x.Zip"
                                   << "x.Zip.zip"
                                   << "x.Zipphot" << false;
        QTest::newRow("no extension") << "x"
                                      << "x.zip"
                                      << "xphot" << true;
        QTest::newRow("free name") << "y.zip"
                                   << "y.zip"
                                   << "yphot" << false;
    }
    void chosenName() {
        QFETCH(QString, chosen);
        QFETCH(QString, archive);
        QFETCH(QString, pictures);
        QFETCH(bool, taken);
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath("x.zip"), "earlier"));
        const QString base = backup::archiveBase(folder.filePath(chosen));
        QCOMPARE(backup::archivePath(base), folder.filePath(archive));
        QCOMPARE(backup::pictureFolderBeside(backup::archivePath(base)), folder.filePath(pictures));
        QCOMPARE(backup::archiveExists(base), taken);
    }

    // Replacing an earlier archive of the same name, as after the overwrite question.
    void backupReadByZipTools() {
        TempStore temp;
        fillDataFolder(temp);
        QTemporaryDir out;
        const QString archive = out.filePath("nightly.zip");
        QVERIFY(writeFile(archive, "an earlier archive"));

        const backup::Result result =
            backup::makeBackup(temp.db(), out.filePath("nightly"), false, neverRetry);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(result.message, QStringLiteral("数据已备份完毕！"));
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"nightly.zip"});

        // The store first, then the other masks in their order; no folders.
        QCOMPARE(runTool("zipinfo", {"-1", archive}).output,
                 QByteArray("rental.db\nmemo.mb\nextra.FPT\nnotes.ini\n"));
        QCOMPARE(runTool("unzip", {"-P", "qmzipguard", "-t", archive}).exitCode, 0);
        QCOMPARE(runTool("7z", {"t", "-pqmzipguard", archive}).exitCode, 0);
        QVERIFY(runTool("unzip", {"-P", "qmzipguarx", "-t", archive}).exitCode != 0);

        const QByteArray details = runTool("zipinfo", {"-v", archive}).output;
        QCOMPARE(details.count("file security status:                           encrypted"), 4);
        QCOMPARE(details.count("compression method:                             deflated"), 4);
        QCOMPARE(details.count("compression sub-type (deflation):               normal"), 4);
        // Each entry names the program's version; the archive's own comment stays as it is.
        const QByteArray writer = "file comment begins ----------------------------\nrental " +
                                  qgetenv("RENTAL_VERSION") + '\n';
        QCOMPARE(details.count(writer), 4);

        // zipinfo -z prints the comment as stored, on the line after the archive's name.
        const QByteArray comment = runTool("zipinfo", {"-z", archive}).output.split('\n').value(1);
        QCOMPARE(comment.size(), 16);
        QCOMPARE(QString::fromUtf8(runTool("iconv", {"-f", "GBK", "-t", "UTF-8"}, comment).output),
                 QStringLiteral("岚岳软件压缩备份"));

        // The stored store is a whole store with the data.
        QTemporaryDir unpacked;
        QCOMPARE(runTool("unzip", {"-P", "qmzipguard", archive, "rental.db", "-d", unpacked.path()})
                     .exitCode,
                 0);
        store::Database copy(unpacked.path());
        QCOMPARE(copy.scalar("SELECT namea FROM sp1").toString(), QStringLiteral("钢管"));
    }

    // What backups killed into the same folder left goes; the locks of backups running now stay.
    void deadBackupsLockFilesGo() {
        TempStore temp;
        fillDataFolder(temp);
        QTemporaryDir out;
        // Killed after making its lock file, before writing its name into it.
        QVERIFY(writeFile(out.filePath(".backup-killed.lock"), ""));
        // Running now: one with its lock taken, one that has just made its empty lock file and
        // holds it.
        QLockFile running(out.filePath(".backup-running.lock"));
        QVERIFY(running.tryLock(0));
        QVERIFY(writeFile(out.filePath(".backup-starting.lock"), ""));
        QFile starting(out.filePath(".backup-starting.lock"));
        QVERIFY(starting.open(QIODevice::ReadOnly));
        QCOMPARE(::flock(starting.handle(), LOCK_EX | LOCK_NB), 0);

        QVERIFY(backup::makeBackup(temp.db(), out.filePath("nightly"), false, neverRetry).ok);
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{".backup-running.lock", ".backup-starting.lock", "nightly.zip"}));
    }

    void failedBackupLeavesArchiveFolderAsItWas_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("withPictures");
        // Found missing only after the archive is written.
        QTest::newRow("pictures asked for, none there") << "nightly" << true;
        QTest::newRow("folder missing") << "absent/nightly" << false;
    }
    void failedBackupLeavesArchiveFolderAsItWas() {
        QFETCH(QString, base);
        QFETCH(bool, withPictures);
        TempStore temp;
        fillDataFolder(temp);
        QTemporaryDir out;
        QVERIFY(writeFile(out.filePath("nightly.zip"), "an earlier archive"));
        const Files before = filesUnder(out.path());

        const backup::Result result =
            backup::makeBackup(temp.db(), out.filePath(base), withPictures, neverRetry);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("数据备份失败！"));
        QVERIFY(!result.reason.isEmpty());
        QCOMPARE(filesUnder(out.path()), before);
        QCOMPARE(QDir(out.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void picturesBesideArchive_data() {
        QTest::addColumn<Files>("earlier");
        QTest::addColumn<Files>("expected");
        const Files copied{{"B.JPG", "picture B"}, {"a.jpg", "picture a"}};
        QTest::newRow("new folder") << Files() << copied;
        Files kept = copied;
        kept.insert("keep.txt", "not a picture");
        QTest::newRow("over an earlier copy")
            << Files{{"old.jpg", "gone"}, {"keep.txt", "not a picture"}} << kept;
    }
    void picturesBesideArchive() {
        QFETCH(Files, earlier);
        QFETCH(Files, expected);
        TempStore temp;
        const QString photos = backup::dataPictureFolder(temp.dir());
        QVERIFY(writeFile(photos + "/a.jpg", "picture a"));
        QVERIFY(writeFile(photos + "/B.JPG", "picture B"));
        QVERIFY(writeFile(photos + "/note.txt", "stays home"));
        QTemporaryDir out;
        for (auto file = earlier.cbegin(); file != earlier.cend(); ++file)
            QVERIFY(writeFile(out.filePath("nightlyphot/" + file.key()), file.value()));

        const backup::Result result =
            backup::makeBackup(temp.db(), out.filePath("nightly"), true, neverRetry);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(filesUnder(out.filePath("nightlyphot")), expected);
    }

    void backupPacksTheStore() {
        TempStore temp;
        const qint64 fresh = storeSize(temp);
        leaveDeletedRows(temp.db(), 5000, 0);
        QVERIFY(storeSize(temp) > fresh);

        QTemporaryDir out;
        QVERIFY(backup::makeBackup(temp.db(), out.filePath("nightly"), false, neverRetry).ok);
        QCOMPARE(storeSize(temp), fresh);
    }

    // A result still being read keeps the store from being packed.
    void packingAsksToRetry_data() {
        QTest::addColumn<bool>("retry");
        QTest::newRow("retry once the store is free") << true;
        QTest::newRow("give up") << false;
    }
    void packingAsksToRetry() {
        QFETCH(bool, retry);
        TempStore temp;
        auto &db = temp.db();
        leaveDeletedRows(db, 500, 2);
        QSqlQuery reading = db.exec("SELECT a1 FROM czb");
        QVERIFY(reading.next());

        int asked = 0;
        const bool packed = backup::packStore(db, [&] {
            ++asked;
            reading.finish();
            return retry;
        });
        reading.finish();
        QCOMPARE(asked, 1);
        QCOMPARE(packed, retry);
        QCOMPARE(db.scalar("PRAGMA freelist_count").toInt() == 0, retry);
    }

    // A store that cannot be written is not packed, and nobody is asked to wait: waiting would
    // mend nothing. The backup's note says what happened.
    void packingAStoreThatCannotBeWritten() {
        TempStore temp;
        store::Database readOnly(temp.dir(), store::Database::Mode::Inspect);
        int asked = 0;
        QString problem;
        QVERIFY(!backup::packStore(
            readOnly,
            [&] {
                ++asked;
                return true;
            },
            &problem));
        QCOMPARE(asked, 0);
        QVERIFY2(problem.startsWith(QStringLiteral("这次未能压缩数据库：数据库文件是只读的")),
                 qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(ArchiveTest)
#include "tst_archive.moc"
