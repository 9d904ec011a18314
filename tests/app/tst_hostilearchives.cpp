// Backups and restores through the program against archives, stores and folders made to hurt: a
// restore either finishes whole or leaves the data folder's files (names, bytes and folders) as
// they were; a backup replaces only an archive file; what they write is readable by its owner only.

#include "app/programrun.h"
#include "backup/core/archivewriter.h"
#include "fixtures/files.h"
#include "store/database.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Every entry under a folder, hidden ones and folders included, with the bytes of each file.
QMap<QString, QByteArray> treeOf(const QString &folder) {
    QMap<QString, QByteArray> tree;
    // Hidden and system entries are listed too, so a stray file left by a restore counts as a
    // change.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = QDir(folder).relativeFilePath(path);
        if (info.isSymLink())
            tree.insert(name, "-> " + info.symLinkTarget().toUtf8());
        else if (info.isDir())
            tree.insert(name + u'/', {});
        else
            tree.insert(name, readFile(path));
    }
    return tree;
}

QStringList names(const QString &dir) {
    store::Database db(dir);
    QStringList list;
    // Ordered by rowid, the list follows insertion order; with one material per store it tells
    // which store is in place.
    for (const store::Row &row : db.rows("SELECT namea FROM sp1 ORDER BY rowid"))
        list << row[0].toString();
    return list;
}

// A store of its own with one material of that name.
void makeStore(const QString &dir, const QString &material) {
    store::Database db(dir);
    db.exec("INSERT INTO sp1 (namea, dj, kc, numsb) VALUES (?, 1, 10, 2)", {material});
}

// Writes an archive of the files of `folder` as a backup writes them.
bool archiveFolder(const QString &folder, const QString &archive) {
    QList<backup::ArchiveEntry> entries;
    // Hidden files are taken as well; folders are not entries of their own, and files inside them
    // get relative names with slashes.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries << backup::ArchiveEntry{QDir(folder).relativeFilePath(path), path};
    }
    // The result of writeArchive is not used; success is judged only by the archive file existing
    // afterwards.
    backup::writeArchive(archive, entries);
    return QFile::exists(archive);
}

// Sets the size an entry declares, in its local header and in the central directory.
bool declareSize(QByteArray &zip, const QByteArray &name, quint32 size) {
    int patched = 0;
    // The name length is read at nameLength from the header's start, the name is compared at
    // nameAt, and the 32-bit size at sizeAt is overwritten; ZIP fields are little-endian.
    const auto patch = [&](qsizetype header, int nameLength, int nameAt, int sizeAt) {
        const quint16 length = qFromLittleEndian<quint16>(zip.constData() + header + nameLength);
        if (zip.mid(header + nameAt, length) != name)
            return;
        qToLittleEndian<quint32>(size, zip.data() + header + sizeAt);
        ++patched;
    };
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4))
        patch(at, 26, 30, 22);
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4))
        patch(at, 28, 46, 24);
    // True only when the name matched two headers, as it does when the archive holds that entry
    // once.
    return patched == 2;
}

int runShell(const QString &script, const QString &folder = {}) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start("sh", {"-c", script});
    // A run that exceeds 60 seconds or crashes gives -1, which equals no exit code the tests
    // compare against.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
               ? process.exitCode()
               : -1;
}

// The program run with the file-creation mask 000: anything not made owner-only is open to all.
ProgramRun runOpenMask(const QStringList &arguments) {
    QProcess process;
    process.start("sh",
                  QStringList{"-c", "umask 000; exec \"$0\" \"$@\"", programPath()} + arguments);
    ProgramRun run;
    // After a timeout or a crash, status keeps ProgramRun's default; the output is read either
    // way.
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QFile::Permissions ownerOnly() {
    // Read and write for the owner only: no execute bit and nothing for group or others.
    return QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
}

} // namespace

class HostileArchivesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Skipping here skips every test of the class, since all of them run the program.
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
    }

    void init() {
        m_data = std::make_unique<QTemporaryDir>();
        m_work = std::make_unique<QTemporaryDir>();
        // The live folder and the archived one differ in their material, notes and pictures, so
        // after a restore each check shows which copy is in place.
        makeStore(m_data->path(), QStringLiteral("钢管"));
        QVERIFY(writeFile(QDir(m_data->path()).filePath("notes.ini"), "current notes"));
        QVERIFY(writeFile(QDir(m_data->path()).filePath("phot/a.jpg"), "current picture"));
        // m_archived is laid out like a data folder and is the source of every archive the tests
        // build.
        m_archived = m_work->filePath("archived");
        QVERIFY(QDir().mkpath(m_archived));
        makeStore(m_archived, QStringLiteral("扣件"));
        QVERIFY(writeFile(QDir(m_archived).filePath("notes.ini"), "archived notes"));
    }

    // Names from a store are taken as names, whatever they hold: the archive's data is restored
    // and the folder works afterwards.
    void unusualColumnNamesRestoreWhole_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("a space in a work table's column")
            << "ALTER TABLE main.czbtem ADD COLUMN \"x y\" REAL";
        QTest::newRow("a work table's column named order")
            << "ALTER TABLE main.czbtem ADD COLUMN \"order\" REAL";
        QTest::newRow("a quote in a summary table's column")
            << "ALTER TABLE main.czbhz ADD COLUMN \"a\"\"b\" REAL";
    }
    void unusualColumnNamesRestoreWhole() {
        QFETCH(QString, sql);
        {
            store::Database db(m_archived);
            db.exec(sql);
        }
        const ProgramRun run = restore();
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(names(m_data->path()), QStringList{"扣件"});
        QCOMPARE(readFile(QDir(m_data->path()).filePath("notes.ini")),
                 QByteArray("archived notes"));
        // Each command reads the restored store, so a column name mishandled during the restore
        // shows up as a failing command.
        for (const QStringList &command :
             {QStringList{"stock"}, QStringList{"summary", "distribution", "--to", "2024-01-31"},
              QStringList{"check"}}) {
            const ProgramRun next = runProgram(QStringList{"--data-dir", m_data->path()} + command);
            QVERIFY2(next.status == 0, qPrintable(command.join(' ') + ": " + next.err));
        }
    }

    // Each refused before anything of the data folder changed; the second line of the error says
    // why in Chinese.
    void refusedRestoreChangesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("why");
        QTest::newRow("UTF-16 store") << "utf16"
                                      << "文字编码是 UTF-16le";
        QTest::newRow("trigger in the store") << "trigger"
                                              << "触发器 wipe";
        QTest::newRow("view in the store") << "view"
                                           << "视图 everything";
        QTest::newRow("no account") << "no account"
                                    << "没有任何用户帐户";
        QTest::newRow("declared size beyond the limit") << "declared size"
                                                        << "超过了数据文件的上限";
        QTest::newRow("compressed beyond any data file") << "ratio"
                                                         << "被压缩了 1000 倍以上";
        QTest::newRow("a folder where a file goes") << "folder"
                                                    << "是文件夹";
        QTest::newRow("picture folder is a link") << "linked pictures"
                                                  << "符号链接";
        QTest::newRow("archive cut short") << "cut short"
                                           << "不是完整的 ZIP 压缩文件";
        QTest::newRow("not an archive") << "not an archive"
                                        << "不是完整的 ZIP 压缩文件";
    }
    void refusedRestoreChangesNothing() {
        QFETCH(QString, how);
        QFETCH(QString, why);
        const QString archive = m_work->filePath("hostile.zip");
        const QString store = QDir(m_archived).filePath("rental.db");
        QStringList options;
        // outside stands for files beyond the data folder; it is compared after every row, though
        // only the linked-pictures row points into it.
        QTemporaryDir outside;
        QVERIFY(writeFile(outside.filePath("mine.jpg"), "someone else's"));
        if (how == "utf16") {
            QVERIFY(QFile::rename(store, store + ".utf8"));
            // The store is dumped and rebuilt inside m_archived, with UTF-16le set before any
            // table exists; this needs the sqlite3 command-line tool, and any failed step gives a
            // non-zero status.
            QCOMPARE(runShell("sqlite3 rental.db.utf8 .dump > dump.sql && "
                              "{ echo \"PRAGMA encoding='UTF-16le';\"; cat dump.sql; } | "
                              "sqlite3 rental.db && rm rental.db.utf8 dump.sql",
                              m_archived),
                     0);
        } else if (how == "trigger" || how == "view" || how == "no account") {
            store::Database db(m_archived);
            db.exec(how == "trigger" ? "CREATE TRIGGER wipe AFTER UPDATE ON sp1 BEGIN "
                                       "DELETE FROM czb; END"
                    : how == "view"  ? "CREATE VIEW everything AS SELECT * FROM sp1"
                                     : "DELETE FROM sbpass");
        } else if (how == "ratio") {
            // 20 << 20 bytes is 20 MiB of zeros; the row expects the restore to refuse it for
            // being compressed more than 1000 times.
            QVERIFY(writeFile(QDir(m_archived).filePath("big.db"), QByteArray(20 << 20, '\0')));
        } else if (how == "declared size") {
            // A small file whose size is overstated in the archive's headers further down.
            QVERIFY(writeFile(QDir(m_archived).filePath("big.db"), "small"));
        } else if (how == "folder") {
            QVERIFY(writeFile(QDir(m_archived).filePath("other.ini"), "a file"));
            // The data folder gets a folder named other.ini, while the archive carries a file of
            // that name.
            QVERIFY(writeFile(QDir(m_data->path()).filePath("other.ini/inside.txt"), "kept"));
        } else if (how == "linked pictures") {
            QVERIFY(QDir(QDir(m_data->path()).filePath("phot")).removeRecursively());
            // phot becomes a link to outside, so restoring pictures through it would write beyond
            // the data folder.
            QVERIFY(QFile::link(outside.path(), QDir(m_data->path()).filePath("phot")));
            // Pictures are taken from a folder beside the archive, named after it: hostile.zip has
            // hostilephot.
            QVERIFY(writeFile(m_work->filePath("hostilephot/mine.jpg"), "the archive's"));
            options << "--pictures";
        }
        if (how != "not an archive")
            QVERIFY(archiveFolder(m_archived, archive));
        QByteArray bytes = readFile(archive);
        if (how == "declared size")
            QVERIFY(declareSize(bytes, "big.db", 0xC0000000u));
        if (how == "cut short")
            bytes.truncate(bytes.size() / 2);
        if (how == "not an archive")
            bytes = "just text";
        QVERIFY(writeFile(archive, bytes));
        // The snapshots are taken once the archive is final, just before the run, so only what the
        // restore does is compared.
        const auto before = treeOf(m_data->path());
        const auto outsideBefore = treeOf(outside.path());

        const ProgramRun run = restore(archive, options);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
        // The first line is the same for every refusal; the reason is given in the second line.
        QCOMPARE(lines.value(0), QStringLiteral("数据恢复失败！"));
        QVERIFY2(lines.value(1).contains(why), qPrintable(run.err));
        // Names, bytes and folders must all match, so even a partial write or a leftover temporary
        // file fails the row.
        QCOMPARE(treeOf(m_data->path()), before);
        QCOMPARE(treeOf(outside.path()), outsideBefore);
    }

    // Only the files a backup writes come back: never the folder's lock, hidden files, files in
    // folders or files of other kinds.
    void onlyBackupFilesAreRestored() {
        const QDir archived(m_archived);
        // archiveFolder takes hidden files and files in subfolders, so each of these is in the
        // archive and the restore itself must leave it out.
        QVERIFY(writeFile(archived.filePath(".rental.lock"), "999999\nrental\nelsewhere\n"));
        QVERIFY(writeFile(archived.filePath(".hidden.db"), "hidden"));
        QVERIFY(writeFile(archived.filePath("sub/inner.ini"), "in a folder"));
        QVERIFY(writeFile(archived.filePath("readme.txt"), "not a data file"));
        // A data file's name in upper case is restored, unlike readme.txt.
        QVERIFY(writeFile(archived.filePath("PRICES.INI"), "a data file"));
        QVERIFY(archiveFolder(m_archived, m_work->filePath("mixed.zip")));

        const ProgramRun run = restore(m_work->filePath("mixed.zip"));
        QCOMPARE(run.status, 0);
        auto tree = treeOf(m_data->path());
        QCOMPARE(tree.take("notes.ini"), QByteArray("archived notes"));
        QCOMPARE(tree.take("PRICES.INI"), QByteArray("a data file"));
        QVERIFY(tree.contains("rental.db"));
        tree.remove("rental.db");
        // phot/a.jpg is the current picture, kept because pictures were not asked for; nothing
        // else may remain.
        QCOMPARE(tree.keys(), (QStringList{"phot/", "phot/a.jpg"}));
    }

    // A picture beside the archive that is a link is not followed: its target stays where it is.
    void picturesThroughLinksAreNotRead() {
        QTemporaryDir outside;
        QVERIFY(writeFile(outside.filePath("secret.txt"), "not a picture of the yard"));
        QVERIFY(writeFile(m_work->filePath("picturesphot/b.jpg"), "picture b"));
        // s.jpg is a link to a file outside both folders, placed next to a real picture beside
        // pictures.zip.
        QVERIFY(
            QFile::link(outside.filePath("secret.txt"), m_work->filePath("picturesphot/s.jpg")));
        QVERIFY(archiveFolder(m_archived, m_work->filePath("pictures.zip")));
        const ProgramRun run = restore(m_work->filePath("pictures.zip"), {"--pictures"});
        QCOMPARE(run.status, 0);
        // Only b.jpg may be present: the current a.jpg is gone because the picture folder is
        // replaced, and s.jpg is neither copied nor linked.
        QCOMPARE(QDir(QDir(m_data->path()).filePath("phot"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"b.jpg"});
    }

    // Pictures chosen but none beside the archive: the data comes back, and the user learns that
    // the pictures did not.
    void noPicturesBesideTheArchive() {
        QVERIFY(archiveFolder(m_archived, m_work->filePath("plain.zip")));
        const ProgramRun run = restore(m_work->filePath("plain.zip"), {"--pictures"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out,
                 QStringLiteral("数据已恢复完毕！\n备份文件旁没有图片文件夹 %1，图片没有恢复。"
                                "如要恢复图片，请把图片文件夹放回备份文件旁，再恢复一次。\n")
                     .arg(QDir::toNativeSeparators(m_work->filePath("plainphot"))));
        QCOMPARE(names(m_data->path()), QStringList{"扣件"});
        // With no picture folder found, the current picture stays as it was.
        QCOMPARE(readFile(QDir(m_data->path()).filePath("phot/a.jpg")),
                 QByteArray("current picture"));
    }

    // A disk too full for the archive's files: the restore says so in words and changes nothing.
    void restoreOnAFullDisk() {
        QVERIFY(archiveFolder(m_archived, m_work->filePath("nightly.zip")));
        const auto before = treeOf(m_data->path());
        QProcess process;
        // Files may not grow beyond a few kilobytes, as on a full disk.
        process.start("sh",
                      {"-c", "trap '' XFSZ; ulimit -f 40; exec \"$0\" \"$@\"", programPath(),
                       "--data-dir", m_data->path(), "restore", m_work->filePath("nightly.zip")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        const QStringList lines =
            QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QStringLiteral("数据恢复失败！"));
        QVERIFY2(lines.value(1).contains(QStringLiteral("磁盘空间不足")),
                 qPrintable(lines.value(1)));
        // The data folder must be unchanged even though the program ran out of room part way
        // through.
        QCOMPARE(treeOf(m_data->path()), before);
    }

    // A backup replaces an archive file, nothing else of that name.
    void backupRefusesATargetThatIsNoFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a file") << "file link";
        QTest::newRow("link to a folder") << "folder link";
    }
    void backupRefusesATargetThatIsNoFile() {
        QFETCH(QString, kind);
        QTemporaryDir out;
        QTemporaryDir outside;
        QVERIFY(writeFile(outside.filePath("kept/inside.txt"), "kept"));
        const QString target = out.filePath("d.zip");
        // The target is either a folder holding a file or a link into outside.
        if (kind == "folder")
            QVERIFY(writeFile(target + "/inside.txt", "kept"));
        else
            QVERIFY(QFile::link(outside.filePath(kind == "folder" ? "kept" : "kept/inside.txt"),
                                target));
        // Both trees are compared afterwards, so the backup may neither replace the target nor
        // write through a link.
        const auto before = treeOf(out.path());
        const auto outsideBefore = treeOf(outside.path());

        const ProgramRun run = runProgram({"--data-dir", m_data->path(), "backup", target});
        QCOMPARE(run.status, 1);
        const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QStringLiteral("数据备份失败！"));
        QVERIFY2(lines.value(1).contains(QStringLiteral("备份不会替换它")), qPrintable(run.err));
        QCOMPARE(treeOf(out.path()), before);
        QCOMPARE(treeOf(outside.path()), outsideBefore);
    }

    // The archive, the pictures copied beside it, and the restored store and files hold the
    // accounts or are the yard's data: readable by their owner only, whatever the mask.
    void writtenFilesAreOwnerOnly() {
        QTemporaryDir out;
        const QString archive = out.filePath("nightly.zip");
        QCOMPARE(
            runOpenMask({"--data-dir", m_data->path(), "backup", archive, "--pictures"}).status, 0);
        QCOMPARE(QFile::permissions(archive), ownerOnly());
        // The pictures are copied beside the archive into nightlyphot, named after the archive.
        QCOMPARE(QFile::permissions(out.filePath("nightlyphot/a.jpg")), ownerOnly());

        QTemporaryDir damaged;
        // A rental.db that is no store, to be replaced whole by the archive's store.
        QVERIFY(writeFile(damaged.filePath("rental.db"), "not a store"));
        const ProgramRun run =
            runOpenMask({"--data-dir", damaged.path(), "restore", archive, "--pictures"});
        QCOMPARE(run.status, 0);
        // The restored store, the restored files and the restored picture must each be owner-only.
        for (const char *file : {"rental.db", "notes.ini", "phot/a.jpg"})
            QCOMPARE(QFile::permissions(damaged.filePath(file)), ownerOnly());
    }

  private:
    ProgramRun restore(const QString &archive = {}, const QStringList &options = {}) {
        QString chosen = archive;
        if (chosen.isEmpty()) {
            // Without an archive given, one is built fresh from m_archived, so each test sees the
            // changes it just made there.
            chosen = m_work->filePath("nightly.zip");
            // qFatal ends the run, because QVERIFY cannot be used in a function that returns a
            // ProgramRun.
            if (!archiveFolder(m_archived, chosen))
                qFatal("cannot write the archive");
        }
        return runProgram(QStringList{"--data-dir", m_data->path(), "restore", chosen} + options);
    }

    // m_data is the folder each command runs against; m_work holds the archives and the picture
    // folders beside them. Both are made again for every test.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_archived;
};

QTEST_GUILESS_MAIN(HostileArchivesTest)
#include "tst_hostilearchives.moc"
