// One running copy of the program per data folder, at the level of the processes: a second start
// through a symbolic link, or at the same moment, leaves at once and the first goes on.

#include "app/programrun.h"
#include "fixtures/files.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

std::unique_ptr<QProcess>
start(const QStringList &arguments,
      const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(programPath(), arguments);
    return process;
}

std::unique_ptr<QProcess> start(const QString &dataDir) {
    return start({"--data-dir", dataDir});
}

// Whether the process ends within the time, with exit status 0.
bool leaves(QProcess &process, int ms) {
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(ms))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

class SingleCopyTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
    }

    void secondStartThroughALink() {
        QTemporaryDir dir;
        auto first = start(dir.path());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(dir.path()).filePath("rental.db")), 10000);
        const QString link =
            QDir(dir.path()).filePath("../" + QDir(dir.path()).dirName() + "-link");
        QVERIFY(QFile::link(dir.path(), link));
        auto second = start(link);
        QVERIFY(leaves(*second, 10000));
        QCOMPARE(first->state(), QProcess::Running);
        first->kill();
        first->waitForFinished();
        QFile::remove(link);
    }

    // Without --data-dir the folder is the user's own, and the rule holds there: a second start,
    // with or without naming that folder, leaves.
    void secondStartOnTheUsersFolder() {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.remove("XDG_DATA_HOME");
        const QString folder = home.filePath(".local/share/rental");
        auto first = start({}, environment);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(folder).filePath("rental.db")), 10000);
        auto second = start({}, environment);
        QVERIFY(leaves(*second, 10000));
        auto named = start(folder);
        QVERIFY(leaves(*named, 10000));
        QCOMPARE(first->state(), QProcess::Running);
        first->kill();
        first->waitForFinished();
    }

    void twoStartsAtOnce() {
        QTemporaryDir dir;
        auto one = start(dir.path());
        auto other = start(dir.path());
        QVERIFY(one->waitForStarted() && other->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            one->state() != QProcess::Running || other->state() != QProcess::Running, 10000);
        QProcess &left = one->state() == QProcess::Running ? *other : *one;
        QProcess &stayed = one->state() == QProcess::Running ? *one : *other;
        QVERIFY(leaves(left, 1000));
        QTest::qWait(1500);
        QCOMPARE(stayed.state(), QProcess::Running);
        stayed.kill();
        stayed.waitForFinished();
    }

    // A restore would replace the data under the windows: refused while they run, with the
    // reason, and the data stays.
    void restoreWaitsForTheWindows() {
        QTemporaryDir dir;
        QTemporaryDir other;
        QCOMPARE(runProgram({"--data-dir", other.path(), "init"}).status, 0);
        const QString archive = QDir(other.path()).filePath("other.zip");
        QCOMPARE(runProgram({"--data-dir", other.path(), "backup", archive}).status, 0);
        QCOMPARE(runProgram({"--data-dir", dir.path(), "init"}).status, 0);
        {
            store::Database db(dir.path());
            db.exec("INSERT INTO sp1 (namea) VALUES (?)", {QStringLiteral("钢管")});
        }
        auto windows = start(dir.path());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(dir.path()).filePath(".rental.lock")), 10000);

        const ProgramRun run = runProgram({"--data-dir", dir.path(), "restore", archive});
        QCOMPARE(run.status, 1);
        QVERIFY2(
            run.err.startsWith(QStringLiteral("另一个 rental 程序（窗口程序或另一次恢复）正在使用"
                                              "数据文件夹")),
            qPrintable(run.err));
        {
            store::Database db(dir.path(), store::Database::Mode::Inspect);
            QCOMPARE(db.scalar("SELECT group_concat(namea) FROM sp1").toString(),
                     QStringLiteral("钢管"));
        }
        QCOMPARE(windows->state(), QProcess::Running);
        windows->kill();
        windows->waitForFinished();

        // Once the windows are gone (even killed), the restore runs.
        QCOMPARE(runProgram({"--data-dir", dir.path(), "restore", archive}).status, 0);

        // So it does after a program killed while it was making its lock, which left the lock
        // file empty.
        QVERIFY(writeFile(QDir(dir.path()).filePath(".rental.lock"), ""));
        const ProgramRun afterKill = runProgram({"--data-dir", dir.path(), "restore", archive});
        QVERIFY2(afterKill.status == 0, qPrintable(afterKill.err));
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath(".rental.lock")));
    }
};

QTEST_GUILESS_MAIN(SingleCopyTest)
#include "tst_singlecopy.moc"
