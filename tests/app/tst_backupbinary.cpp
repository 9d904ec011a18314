// backup and restore through the program, as a scheduled job runs them: the archive other ZIP
// tools read, the data brought back, and a failed restore that says why and changes nothing.

#include "app/programrun.h"
#include "fixtures/files.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs an outside tool, optionally in `folder`, and returns its exit code. It returns -1 when the
// tool does not finish within 60 seconds or does not exit normally, so a tool that hangs or
// crashes fails the comparison with 0.
int runTool(const QString &program, const QStringList &arguments, const QString &folder = {}) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

// Opens a fresh store::Database on `dir` so the rows the program's separate process left are read
// back. The result is in rowid order, so a comparison with a list also checks the order in which
// the rows were inserted.
QList<store::Row> materials(const QString &dir) {
    store::Database db(dir);
    return db.rows("SELECT namea, dj FROM sp1 ORDER BY rowid");
}

} // namespace

// Each test function drives the program as a separate process over two folders. m_data holds the
// store. m_out receives archives and picture copies.
class BackupBinaryTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
    }

    // Runs before every test function. Resetting the unique_ptrs drops the previous temporary
    // folders. Each test therefore starts with a store whose sp1 holds exactly the one row
    // inserted here, priced 0.5, and with an empty output folder.
    void init() {
        m_data = std::make_unique<QTemporaryDir>();
        m_out = std::make_unique<QTemporaryDir>();
        store::Database db(m_data->path());
        db.exec("INSERT INTO sp1 (namea, dj) VALUES (?, ?)", {QStringLiteral("钢管"), 0.5});
    }

    // The success line must be followed by the archive's full path. Both unzip and 7z must then
    // pass their integrity test on the archive with the program's password.
    void backupIsReadByZipTools() {
        const QString archive = m_out->filePath("nightly.zip");
        const ProgramRun run = backUp("nightly.zip");
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("数据已备份完毕！\n%1\n").arg(archive));
        QCOMPARE(run.err, QString());
        QCOMPARE(runTool("unzip", {"-P", "qmzipguard", "-t", archive}), 0);
        QCOMPARE(runTool("7z", {"t", "-pqmzipguard", archive}), 0);
    }

    void restoreBringsBackChangedData() {
        QCOMPARE(backUp("nightly.zip").status, 0);
        {
            // The block ends this Database before the restore runs, so both changes are written
            // before the program replaces the store.
            store::Database db(m_data->path());
            db.exec("UPDATE sp1 SET dj = 0.9");
            db.exec("INSERT INTO sp1 (namea, dj) VALUES (?, ?)", {QStringLiteral("扣件"), 1.0});
        }
        const ProgramRun run = restore(m_out->filePath("nightly.zip"));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("数据已恢复完毕！\n"));
        QCOMPARE(run.err, QString());
        // Only the backed-up state may remain: a single row priced 0.5. The 0.9 price and the
        // second material must be gone.
        QCOMPARE(materials(m_data->path()), (QList<store::Row>{{QStringLiteral("钢管"), 0.5}}));
    }

    // With --pictures, the backup copies the data folder's phot folder next to the archive. The
    // archive's base name is joined to the folder name: nightly.zip gives m_out/nightlyphot/a.jpg.
    // A restore with the option copies the saved picture back over the changed one.
    void picturesTravelWithTheOption() {
        const QString picture = QDir(m_data->path()).filePath("phot/a.jpg");
        QVERIFY(writeFile(picture, "picture a"));
        QCOMPARE(backUp("nightly.zip", {"--pictures"}).status, 0);
        QCOMPARE(readFile(m_out->filePath("nightlyphot/a.jpg")), QByteArray("picture a"));
        QVERIFY(writeFile(picture, "changed"));
        QCOMPARE(restore(m_out->filePath("nightly.zip"), {"--pictures"}).status, 0);
        QCOMPARE(readFile(picture), QByteArray("picture a"));
    }

    // Five ways a restore can fail: a truncated copy of a good archive, an archive under another
    // password, an archive without the store, a plain text file, and a path that is never written
    // ("missing" has no branch below).
    void failedRestoreChangesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("archive cut short") << "cut short";
        QTest::newRow("wrong password") << "wrong password";
        QTest::newRow("no store in the archive") << "no store";
        QTest::newRow("not an archive") << "not an archive";
        QTest::newRow("no such file") << "missing";
    }
    void failedRestoreChangesNothing() {
        QFETCH(QString, how);
        const QString archive = m_out->filePath("spoilt.zip");
        // Each case first makes a good backup. It then fills a staging folder with a notes file
        // and a copy of the store, from which 7z builds the spoilt archives.
        QCOMPARE(backUp("good.zip").status, 0);
        const QString folder = m_out->filePath("files");
        QVERIFY(writeFile(folder + "/notes.ini", "notes"));
        QVERIFY(QFile::copy(QDir(m_data->path()).filePath("rental.db"), folder + "/rental.db"));
        if (how == "cut short") {
            const QByteArray bytes = readFile(m_out->filePath("good.zip"));
            // Keeps only the first half of a good archive's bytes, so the end of the archive is
            // missing.
            QVERIFY(writeFile(archive, bytes.left(bytes.size() / 2)));
        } else if (how == "wrong password") {
            // Run in the staging folder, "*" adds both notes.ini and rental.db. Only the password
            // keeps the program from reading this archive.
            QCOMPARE(runTool("7z", {"a", "-tzip", "-mem=ZipCrypto", "-pqmzipguarx", archive, "*"},
                             folder),
                     0);
        } else if (how == "no store") {
            // Made with the program's password but holding only notes.ini, so the archive opens
            // yet has no store in it.
            QCOMPARE(runTool("7z",
                             {"a", "-tzip", "-mem=ZipCrypto", "-pqmzipguard", archive, "notes.ini"},
                             folder),
                     0);
        } else if (how == "not an archive") {
            QVERIFY(writeFile(archive, "just text"));
        }
        {
            // The price changes after every archive is made. Each archive holds the 0.5 store, so
            // a restore that wrongly succeeded would bring 0.5 back and fail the final comparison.
            store::Database db(m_data->path());
            db.exec("UPDATE sp1 SET dj = 0.9");
        }
        const QByteArray before = storeChecksum();

        const ProgramRun run = restore(archive);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        // Standard error must hold exactly two non-empty lines: the failure message, then the
        // reason.
        const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("数据恢复失败！"));
        QVERIFY(!lines[1].trimmed().isEmpty()); // why
        QCOMPARE(storeChecksum(), before);
        QCOMPARE(materials(m_data->path()), (QList<store::Row>{{QStringLiteral("钢管"), 0.9}}));
    }

    // A store the program refuses to open is what a restore is most wanted for: the archive's
    // store takes its place and the damaged file is kept beside; a restore that fails leaves the
    // damaged folder exactly as it was.
    void restoreReplacesAStoreThatCannotBeOpened_data() {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("zero-byte file") << QByteArray();
        QTest::newRow("random bytes") << QByteArray(8192, '\x5a');
    }
    // The store is damaged after the backup. A restore from a text file must then fail and leave
    // the damaged bytes untouched. A good restore must succeed despite a planted journal, remove
    // that journal, and keep exactly one rental.db.damaged-* file holding the damaged bytes.
    void restoreReplacesAStoreThatCannotBeOpened() {
        QFETCH(QByteArray, damage);
        QCOMPARE(backUp("nightly.zip").status, 0);
        const QString file = QDir(m_data->path()).filePath("rental.db");
        // For the zero-byte case, writeFile with empty content may report failure. That case is
        // let through and made by truncating the file to length 0 instead.
        QVERIFY(writeFile(file, damage) || damage.isEmpty());
        if (damage.isEmpty())
            QVERIFY(QFile::resize(file, 0));

        QVERIFY(writeFile(m_out->filePath("spoilt.zip"), "just text"));
        const ProgramRun failed = restore(m_out->filePath("spoilt.zip"));
        QCOMPARE(failed.status, 1);
        QCOMPARE(readFile(file), damage);

        // Left by the damaged store: replayed into the restored one, it would spoil it.
        QVERIFY(writeFile(file + "-journal", "a journal of the damaged store"));
        const ProgramRun run = restore(m_out->filePath("nightly.zip"));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("数据已恢复完毕！\n"));
        QVERIFY(run.err.contains(QStringLiteral("程序无法使用"))); // what was wrong, on stderr
        QVERIFY(!QFile::exists(file + "-journal"));
        QCOMPARE(materials(m_data->path()), (QList<store::Row>{{QStringLiteral("钢管"), 0.5}}));
        const QStringList kept =
            QDir(m_data->path()).entryList({"rental.db.damaged-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readFile(QDir(m_data->path()).filePath(kept.first())), damage);
    }

    // The archive path lies inside "absent", a folder that m_out does not contain, so the backup
    // cannot be written. Afterwards m_out must be left with no entries at all, hidden ones
    // included.
    void failedBackupLeavesNoArchive() {
        const ProgramRun run = backUp("absent/nightly.zip");
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(QStringLiteral("数据备份失败！\n")), qPrintable(run.err));
        QVERIFY(run.err.trimmed().contains(u'\n')); // the reason under the message
        QCOMPARE(
            QDir(m_out->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }

  private:
    // The archive name is relative to m_out, and the options follow the archive path.
    ProgramRun backUp(const QString &name, const QStringList &options = {}) {
        return runProgram(
            QStringList{"--data-dir", m_data->path(), "backup", m_out->filePath(name)} + options);
    }
    // Takes a full archive path, so tests can restore files that were never made by backUp.
    ProgramRun restore(const QString &archive, const QStringList &options = {}) {
        return runProgram(QStringList{"--data-dir", m_data->path(), "restore", archive} + options);
    }
    // Calls the fixture's free function of the same name. The :: prefix is needed because the
    // unqualified name would refer to this member.
    QByteArray storeChecksum() const { return ::storeChecksum(m_data->path()); }

    // Held through unique_ptr so that init() can replace both folders for every test function.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_out;
};

QTEST_GUILESS_MAIN(BackupBinaryTest)
#include "tst_backupbinary.moc"
