// A restore or a backup killed at random points (kill -9), then the next command on the folder:
// it finds the old store or the restored one, never a new, empty store, and whatever the killed
// program left is gone after it.

#include "app/programrun.h"
#include "fixtures/files.h"
#include "store/database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The seed of the kill points; another one is tried by setting RENTAL_KILL_SEED.
quint32 seed() {
    bool set = false;
    const quint32 value = qEnvironmentVariableIntValue("RENTAL_KILL_SEED", &set);
    return set ? value : 20;
}

// A store big enough that a restore takes a while: many movements of one contract.
void fill(const QString &dir, const QString &material, int movements) {
    store::Database db(dir);
    store::Transaction transaction(db);
    db.exec("INSERT INTO sp1 (namea, dj, kc, numsb) VALUES (?, 0.5, 1000, 2)", {material});
    db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2) VALUES "
            "('甲公司', 'HT1', '否', '2020-01-01', '2030-12-31', '其它', 0)");
    QList<QVariantList> rows;
    for (int i = 0; i < movements; ++i)
        rows << QVariantList{material, QDate(2020, 1, 1).addDays(i % 3000).toString(Qt::ISODate),
                             i % 2 ? -1.0 : 2.0};
    db.execBatch("INSERT INTO czb (khm, numa, namea, datea, a1, a2, a3, a4, a5, a6, a7, a8, a9, "
                 "a10) VALUES ('甲公司', 'HT1', ?, ?, ?, 0, 0, 0.5, 0, 0, 0, 0, 0, 0)",
                 rows);
    transaction.commit();
}

bool copyFolder(const QString &from, const QString &to) {
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files | QDir::Hidden))
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
            return false;
    return true;
}

QStringList leftovers(const QString &dir, const QString &pattern) {
    return QDir(dir).entryList({pattern}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Starts the program and kills it after `ms` milliseconds, unless it ended before.
void killAfter(const QStringList &arguments, int ms) {
    QProcess process;
    process.start(programPath(), arguments);
    QVERIFY(process.waitForStarted());
    if (!process.waitForFinished(ms)) {
        process.kill(); // SIGKILL: nothing of the program runs any more
        process.waitForFinished();
    }
}

// How long a whole run of the program takes here, so that the kill points cover all of it.
int runTime(const QStringList &arguments) {
    QElapsedTimer timer;
    timer.start();
    const ProgramRun run = runProgram(arguments);
    return run.status == 0 ? int(timer.elapsed()) : -1;
}

} // namespace

class RestoreCrashTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
        qInfo("kill points drawn with seed %u (RENTAL_KILL_SEED)", seed());
        fill(m_archived.path(), QStringLiteral("钢管"), 60000);
        QVERIFY(writeFile(QDir(m_archived.path()).filePath("notes.ini"), "archived notes"));
        m_archive = m_out.filePath("nightly.zip");
        QCOMPARE(runProgram({"--data-dir", m_archived.path(), "backup", m_archive}).status, 0);
        const ProgramRun stock = runProgram({"--data-dir", m_archived.path(), "stock"});
        QCOMPARE(stock.status, 0);
        m_restoredStock = stock.out;
        QVERIFY(m_restoredStock.contains(QStringLiteral("钢管")));
    }

    // The folder's store cannot be opened: the restore puts the archive's store in its place.
    void killedRestoreOverADamagedStore() {
        const QByteArray damaged(64 * 1024, '\x5a');
        QTemporaryDir original;
        QVERIFY(writeFile(QDir(original.path()).filePath("rental.db"), damaged));
        QVERIFY(writeFile(QDir(original.path()).filePath("notes.ini"), "kept notes"));
        const QStringList restore{"restore", m_archive};
        const int whole = runTime(QStringList{"--data-dir", copy(original.path())} + restore);
        QVERIFY(whole > 0);

        QRandomGenerator random(seed());
        int old = 0;
        int restored = 0;
        for (int trial = 0; trial < 30; ++trial) {
            const QString dir = copy(original.path());
            killAfter(QStringList{"--data-dir", dir} + restore, random.bounded(whole + whole / 4));

            const ProgramRun next = runProgram({"--data-dir", dir, "stock"});
            const QString file = QDir(dir).filePath("rental.db");
            // The store and the other data files come from the same side.
            const QByteArray notes = readFile(QDir(dir).filePath("notes.ini"));
            if (next.status == 0) {
                QCOMPARE(next.out, m_restoredStock);
                QCOMPARE(notes, QByteArray("archived notes"));
                const QStringList kept = leftovers(dir, "rental.db.damaged-*");
                QCOMPARE(kept.size(), 1);
                QCOMPARE(readFile(QDir(dir).filePath(kept.first())), damaged);
                ++restored;
            } else {
                QCOMPARE(next.status, 1);
                QVERIFY2(next.err.contains(QStringLiteral("程序无法使用")), qPrintable(next.err));
                QCOMPARE(readFile(file), damaged);
                QCOMPARE(notes, QByteArray("kept notes"));
                QVERIFY(leftovers(dir, "rental.db.damaged-*").isEmpty());
                ++old;
            }
            QCOMPARE(leftovers(dir, ".restore-*"), QStringList());
        }
        qInfo("%d kills found the damaged store, %d the restored one", old, restored);
    }

    // A sound store is replaced while it stays open.
    void killedRestoreOverASoundStore() {
        QTemporaryDir original;
        fill(original.path(), QStringLiteral("扣件"), 10);
        QVERIFY(writeFile(QDir(original.path()).filePath("notes.ini"), "kept notes"));
        const ProgramRun before = runProgram({"--data-dir", original.path(), "stock"});
        QCOMPARE(before.status, 0);
        const QStringList restore{"restore", m_archive};
        const int whole = runTime(QStringList{"--data-dir", copy(original.path())} + restore);
        QVERIFY(whole > 0);

        QRandomGenerator random(seed() + 1);
        for (int trial = 0; trial < 10; ++trial) {
            const QString dir = copy(original.path());
            killAfter(QStringList{"--data-dir", dir} + restore, random.bounded(whole + whole / 4));
            const ProgramRun next = runProgram({"--data-dir", dir, "stock"});
            QCOMPARE(next.status, 0);
            // The store and the other data files come from the same side.
            const QByteArray notes = readFile(QDir(dir).filePath("notes.ini"));
            if (next.out == before.out)
                QCOMPARE(notes, QByteArray("kept notes"));
            else
                QVERIFY2(next.out == m_restoredStock && notes == "archived notes",
                         qPrintable(next.out + notes));
            QCOMPARE(leftovers(dir, ".restore-*"), QStringList());
        }
    }

    // A killed backup leaves the archive it was to replace whole, and the next backup into that
    // folder removes the work folder it left.
    void killedBackup() {
        QTemporaryDir out;
        const QString archive = out.filePath("nightly.zip");
        const QStringList backup{"--data-dir", m_archived.path(), "backup", archive};
        const int whole = runTime(backup);
        QVERIFY(whole > 0);
        QRandomGenerator random(seed() + 2);
        for (int trial = 0; trial < 10; ++trial) {
            killAfter(backup, random.bounded(whole + whole / 4));
            QProcess test;
            test.start("unzip", {"-P", "qmzipguard", "-tq", archive});
            QVERIFY(test.waitForFinished(60000));
            QCOMPARE(test.exitCode(), 0);
        }
        QCOMPARE(runProgram(backup).status, 0);
        QCOMPARE(leftovers(out.path(), ".backup-*"), QStringList());
    }

  private:
    // A fresh copy of a folder, for one trial.
    QString copy(const QString &folder) {
        const QString dir = m_trials.filePath(QString::number(++m_count));
        if (!copyFolder(folder, dir))
            qFatal("cannot copy %s", qPrintable(folder));
        return dir;
    }

    QTemporaryDir m_archived;
    QTemporaryDir m_out;
    QTemporaryDir m_trials;
    int m_count = 0;
    QString m_archive;
    QString m_restoredStock;
};

QTEST_GUILESS_MAIN(RestoreCrashTest)
#include "tst_restorecrash.moc"
