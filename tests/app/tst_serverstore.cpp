// A desk on a store of a PostgreSQL server, through the program run as a separate process: the
// address given by --store or kept by `connect`, a store copied there and back by `copy-store`,
// and what the program says when the server cannot be used.

#include "app/programrun.h"
#include "fixtures/summaryfixture.h"
#include "fixtures/tempstore.h"
#include "fixtures/throwawaypostgres.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

ProgramRun inFolder(const QString &dir, const QStringList &words) {
    return runProgram(QStringList{"--data-dir", dir} + words);
}

// Every table a copy takes, as its rows in natural order.
QStringList contentOf(store::Database &db) {
    QStringList content;
    for (const store::Table &table : store::schema::tables())
        if (!store::schema::workTables.contains(table.name))
            content << table.name + ':' + tableRows(db, table.name).join('\n');
    return content;
}

} // namespace

class TestServerStore : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
        if (const QString why = m_server.start(); !why.isEmpty())
            QSKIP(qPrintable(why));
    }

    // `connect` makes the server's empty database a store and keeps its address; every run in
    // the folder then works on it, until `connect --file`.
    void connectKeepsTheAddress() {
        const QString url = m_server.createDatabase("desk");
        QTemporaryDir dir;
        const ProgramRun connected = inFolder(dir.path(), {"connect", url});
        QCOMPARE(connected.err, QString());
        QCOMPARE(connected.status, 0);
        QVERIFY(connected.out.contains("以后使用数据库服务器上的数据 " + url));
        QFile kept(dir.filePath("store.url"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(kept.readAll()), url + '\n');

        const ProgramRun checked = inFolder(dir.path(), {"check"});
        QCOMPARE(checked.status, 0);
        QCOMPARE(checked.out, QStringLiteral("没有发现问题 (no problems found)\n"));
        QVERIFY(!QFile::exists(dir.filePath("rental.db"))); // the folder's file is not used
        QString problem;
        store::Database server(dir.path(), store::Database::Mode::Open,
                               *store::Address::parse(url, &problem));
        QCOMPARE(server.scalar("SELECT namea FROM sbpass").toString(), QStringLiteral("管理员"));

        const ProgramRun back = inFolder(dir.path(), {"connect", "--file"});
        QCOMPARE(back.status, 0);
        QVERIFY(!QFile::exists(dir.filePath("store.url")));
        QCOMPARE(inFolder(dir.path(), {"check"}).status, 1); // no store file in the folder
    }

    // The yard's records copied onto the server give the same summaries and stock there (which
    // writes the stock into the catalogue on either side), and come back unchanged into a new
    // store file; a target that holds records is refused.
    void copyThereAndBack() {
        TempStore file;
        summaryfixture::fill(file.db());
        const QString url = m_server.createDatabase("copied");

        const ProgramRun there = inFolder(file.dir(), {"copy-store", "--to", url});
        QCOMPARE(there.err, QString());
        QCOMPARE(there.status, 0);
        // The check of the copy finds what the store's own check finds (the fixture's material
        // missing from the catalogue, a customer renamed on the contract only).
        const QStringList findings = inFolder(file.dir(), {"check"}).out.split('\n');
        QCOMPARE(findings.size(), 4); // the heading, two findings, the end of the last line
        QVERIFY2(there.out.endsWith(QStringList(findings.mid(1)).join('\n')),
                 qPrintable(there.out));
        for (const QStringList &words :
             {QStringList{"summary", "fees", "--to", "2024-01-31"},
              QStringList{"summary", "distribution", "--to", "2024-01-02"}, QStringList{"stock"}}) {
            const ProgramRun onFile = inFolder(file.dir(), words);
            const ProgramRun onServer = inFolder(file.dir(), QStringList{"--store", url} + words);
            QCOMPARE(onServer.err, QString());
            QCOMPARE(onServer.status, 0);
            QVERIFY(!onFile.out.isEmpty());
            QCOMPARE(onServer.out, onFile.out);
        }

        const ProgramRun again = inFolder(file.dir(), {"copy-store", "--to", url});
        QCOMPARE(again.status, 1);
        QVERIFY2(again.err.contains("中已经有数据（sp1（"), qPrintable(again.err));

        // The stock written on both sides, the server's store comes back as the file is now.
        const QStringList before = contentOf(file.db());
        QTemporaryDir back;
        const ProgramRun home = inFolder(back.path(), {"copy-store", "--from", url});
        QCOMPARE(home.err, QString());
        QCOMPARE(home.status, 0);
        store::Database copied(back.path());
        QCOMPARE(contentOf(copied), before);
        const ProgramRun over = inFolder(back.path(), {"copy-store", "--from", url});
        QCOMPARE(over.status, 1);
        QVERIFY(over.err.contains("已经有数据库文件 rental.db，复制不会覆盖它"));
    }

    // A server store's backup is the same archive as a store file's, its store a snapshot file
    // of the server's tables; it restores into the server (and a damaged archive changes
    // nothing there) as into a folder of its own.
    void backupAndRestore() {
        const QString url = m_server.createDatabase("backedup");
        QTemporaryDir desk, out;
        QString problem;
        const auto address = *store::Address::parse(url, &problem);
        QStringList before;
        {
            store::Database server(desk.path(), store::Database::Mode::Open, address);
            summaryfixture::fill(server);
            before = contentOf(server);
        }
        const QString archive = out.filePath("nightly.zip");
        const ProgramRun backup = inFolder(desk.path(), {"--store", url, "backup", archive});
        QCOMPARE(backup.err, QString());
        QCOMPARE(backup.status, 0);

        QTemporaryDir unpacked;
        QProcess unzip;
        unzip.start("unzip", {"-P", "qmzipguard", archive, "rental.db", "-d", unpacked.path()});
        QVERIFY(unzip.waitForFinished(60000) && unzip.exitCode() == 0);
        QFile snapshot(unpacked.filePath("rental.db"));
        QVERIFY(snapshot.open(QIODevice::ReadOnly));
        QCOMPARE(snapshot.read(16), QByteArray("SQLite format 3\0", 16));
        snapshot.close();
        {
            store::Database file(unpacked.path());
            QCOMPARE(contentOf(file), before);
        }

        {
            store::Database server(desk.path(), store::Database::Mode::Open, address);
            server.exec("DELETE FROM czb");
            server.exec("UPDATE sp2 SET khm = '改过'");
        }
        QFile damaged(out.filePath("damaged.zip"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        QFile whole(archive);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        damaged.write(whole.read(whole.size() / 2));
        damaged.close();
        const QStringList changed = [&] {
            store::Database server(desk.path(), store::Database::Mode::Open, address);
            return contentOf(server);
        }();
        QCOMPARE(inFolder(desk.path(), {"--store", url, "restore", damaged.fileName()}).status, 1);
        {
            store::Database server(desk.path(), store::Database::Mode::Open, address);
            QCOMPARE(contentOf(server), changed);
        }
        const ProgramRun restored = inFolder(desk.path(), {"--store", url, "restore", archive});
        QCOMPARE(restored.err, QString());
        QCOMPARE(restored.status, 0);
        store::Database server(desk.path(), store::Database::Mode::Open, address);
        QCOMPARE(contentOf(server), before);
        QVERIFY(!QFile::exists(desk.filePath("rental.db")));
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("kept"); // store.url's content, if any
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no PostgreSQL address")
            << QStringList{"--store", "mysql://desk@server/yard", "check"} << QString() << 2
            << "--store: 数据库地址“mysql://desk@server/yard”不能用：只能使用 PostgreSQL 数据库";
        QTest::newRow("kept address unusable")
            << QStringList{"check"} << "yard.db" << 1 << "中的数据库地址“yard.db”不能用";
        QTest::newRow("server out of reach")
            << QStringList{"--store", "postgresql://desk@/yard?host=/nonexistent", "check"}
            << QString() << 1 << "无法连接数据库服务器上的数据 postgresql://desk@/yard";
        QTest::newRow("copy without a store file")
            << QStringList{"copy-store", "--to", "postgresql://desk@/yard?host=/nonexistent"}
            << QString() << 1 << "中没有数据库文件 rental.db，没有可复制的数据";
    }
    void refusals() {
        QFETCH(QStringList, words);
        QFETCH(QString, kept);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        if (!kept.isEmpty()) {
            QFile file(dir.filePath("store.url"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kept.toUtf8());
        }
        const ProgramRun run = inFolder(dir.path(), words);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFile::exists(dir.filePath("rental.db")));
    }

    // A desk without Qt's PostgreSQL driver is told what to install: the program copied beside a
    // qt.conf that gives it no plugins at all.
    void driverMissing() {
        QTemporaryDir dir;
        const QString program = dir.filePath("rental");
        QVERIFY(QFile::copy(programPath(), program));
        QFile conf(dir.filePath("qt.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Paths]\nPlugins = " + dir.filePath("none").toUtf8() + "\n");
        conf.close();
        const ProgramRun run =
            runProgramAt(program, {"--data-dir", dir.path(), "--store",
                                   m_server.createDatabase("nodriver"), "check"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("本机没有安装 Qt 的 PostgreSQL 数据库驱动。请安装它（Debian 的"
                                  "软件包 libqt6sql6-psql）后再试。"),
                 qPrintable(run.err));
    }

  private:
    ThrowawayPostgres m_server;
};

QTEST_GUILESS_MAIN(TestServerStore)
#include "tst_serverstore.moc"
