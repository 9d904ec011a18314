// A swap of files cut short by the death of its program, brought to one end by the next start:
// undone before its last steps, finished once it had begun them.

#include "backup/core/fileswap.h"
#include "backupfixture.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using backup::FinalStep;

namespace {

// Runs `steps` in a child process that dies (as by kill -9) when they are done, or is killed as
// soon as `killWhen` returns true; returns once the child is gone. The child opens its own
// connections to stores: none may be open here when it starts.
template <class Steps, class When> bool runAndKill(Steps steps, When killWhen) {
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            steps();
        } catch (...) {
        }
        ::raise(SIGKILL);
    }
    if (child < 0)
        return false;
    int status = 0;
    for (int waited = 0; waited < 20000; waited += 10) {
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFSIGNALED(status);
        if (killWhen())
            break;
        QTest::qSleep(10);
    }
    ::kill(child, SIGKILL);
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

QStringList materials(const QString &dir) {
    store::Database db(dir, store::Database::Mode::Inspect);
    QStringList names;
    for (const store::Row &row : db.rows("SELECT namea FROM sp1 ORDER BY rowid"))
        names << row[0].toString();
    return names;
}

QString journalOf(const QString &work) {
    return QString::fromUtf8(readFile(QDir(work).filePath("journal")));
}

} // namespace

class FileSwapTest : public QObject {
    Q_OBJECT
  private slots:
    // Killed after moving files but before its last steps: everything goes back.
    void killedBeforeTheLastStepsIsUndone() {
        QTemporaryDir root;
        const QDir folder(root.path());
        QVERIFY(writeFile(folder.filePath("notes.ini"), "old notes"));
        QVERIFY(writeFile(folder.filePath("work/staged/notes.ini"), "new notes"));
        QVERIFY(writeFile(folder.filePath("work/staged/new.ini"), "a new file"));
        const QString work = folder.filePath("work");
        const Files before = entriesUnder(root.path());

        QVERIFY(runAndKill(
            [&] {
                backup::FileSwap swap(root.path(), work);
                swap.place(folder.filePath("work/staged/notes.ini"), folder.filePath("notes.ini"));
                swap.place(folder.filePath("work/staged/new.ini"), folder.filePath("sub/new.ini"));
                ::raise(SIGKILL); // the swap's own undo never runs
            },
            [] { return false; }));
        QCOMPARE(readFile(folder.filePath("notes.ini")), QByteArray("new notes"));

        backup::recoverSwap(root.path(), work);
        Files after = entriesUnder(root.path());
        after.remove("work/journal");
        QCOMPARE(after, before);
    }

    // Killed while its last steps ran (a store's content waiting for another program's write):
    // the next start makes them all.
    void killedInTheLastStepsIsFinished() {
        QTemporaryDir root;
        const QDir folder(root.path());
        const QString work = folder.filePath("work");
        QVERIFY(writeFile(folder.filePath("notes.ini"), "old notes"));
        QVERIFY(writeFile(folder.filePath("work/staged/notes.ini"), "new notes"));
        QTemporaryDir live;
        QTemporaryDir staged;
        {
            store::Database db(live.path());
            db.exec("INSERT INTO sp1 (namea) VALUES (?)", {QStringLiteral("钢管")});
            store::Database other(staged.path());
            other.exec("INSERT INTO sp1 (namea) VALUES (?)", {QStringLiteral("扣件")});
        }
        const QString liveStore = QDir(live.path()).filePath("rental.db");

        // Another program writes the live store: copying into it waits.
        QProcess writer;
        writer.start("sqlite3", {liveStore, "BEGIN IMMEDIATE",
                                 "INSERT INTO sp1 (namea) VALUES ('未提交')", ".shell sleep 60"});
        QVERIFY(writer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(liveStore + "-journal").size() > 0, 20000);
        QVERIFY(runAndKill(
            [&] {
                backup::FileSwap swap(root.path(), work);
                swap.finish({{FinalStep::Kind::Move, folder.filePath("work/staged/notes.ini"),
                              folder.filePath("notes.ini")},
                             {FinalStep::Kind::StoreContent,
                              QDir(staged.path()).filePath("rental.db"), liveStore}});
            },
            [&] {
                return journalOf(work).contains("final") &&
                       readFile(folder.filePath("notes.ini")) == "new notes";
            }));
        writer.kill();
        writer.waitForFinished();
        QVERIFY(!journalOf(work).contains("done"));
        QCOMPARE(readFile(folder.filePath("notes.ini")), QByteArray("new notes"));
        QCOMPARE(materials(live.path()), QStringList{"钢管"});

        backup::recoverSwap(root.path(), work);
        QVERIFY(journalOf(work).contains("done"));
        QCOMPARE(readFile(folder.filePath("notes.ini")), QByteArray("new notes"));
        QCOMPARE(materials(live.path()), QStringList{"扣件"});
    }
};

QTEST_GUILESS_MAIN(FileSwapTest)
#include "tst_fileswap.moc"
