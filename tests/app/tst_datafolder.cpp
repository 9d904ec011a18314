// Which data folder the program takes when --data-dir does not name one, and how the program's
// own options are read.
#include "app/datafolder.h"
#include "app/invocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

class DataFolderTest : public QObject {
    Q_OBJECT
  private slots:
    void defaultDataDir_data() {
        QTest::addColumn<bool>("holdsStore");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("portable"); // the program's folder, else the user's
        QTest::newRow("portable copy with its store") << true << true << true;
        QTest::newRow("no store beside the program") << false << true << false;
        QTest::newRow("store in a folder it cannot write") << true << false << false;
    }
    void defaultDataDir() {
        QFETCH(bool, holdsStore);
        QFETCH(bool, writable);
        QFETCH(bool, portable);
        // Root passes permission checks on any folder, so this row could not produce a folder the
        // program cannot write.
        if (!writable && geteuid() == 0)
            QSKIP("root writes into any folder");
        QTemporaryDir program;
        // The store is left empty; only its presence beside the program matters here, not what it
        // holds.
        if (holdsStore) {
            QFile store(program.filePath("rental.db"));
            QVERIFY(store.open(QIODevice::WriteOnly));
        }
        if (!writable)
            QVERIFY(QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner));
        // This folder is never created: when the program's folder is not chosen, the string must
        // come back exactly as given.
        const QString user = QStringLiteral("/home/someone/.local/share/rental");
        const QString chosen = app::defaultDataDir(program.path(), user);
        // Write permission is given back before the comparison, because a failing QCOMPARE returns
        // at once and the temporary folder could then not delete the store inside it.
        QFile::setPermissions(program.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(chosen, portable ? program.path() : user);
    }

    void programDirIsTheRunningFile() {
        // The word passed as the program's name plays no part: the folder must be the one holding
        // the running executable.
        QCOMPARE(app::programDir("rental"), QCoreApplication::applicationDirPath());
    }

    void options_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("dataDir");
        QTest::addColumn<bool>("given");
        QTest::addColumn<bool>("version");
        // Without --data-dir, the default passed in comes back and dataDirGiven stays false.
        QTest::newRow("nothing") << QStringList{} << "/default" << false << false;
        QTest::newRow("data folder")
            << QStringList{"--data-dir", "/srv/租赁"} << "/srv/租赁" << true << false;
        QTest::newRow("version") << QStringList{"--version"} << "/default" << false << true;
    }
    void options() {
        QFETCH(QStringList, words);
        QFETCH(QString, dataDir);
        QFETCH(bool, given);
        QFETCH(bool, version);
        const app::Invocation invocation =
            app::parseInvocation(QStringList{"rental"} + words, "/default");
        QCOMPARE(invocation.problem, QString());
        QCOMPARE(invocation.dataDir, dataDir);
        QCOMPARE(invocation.dataDirGiven, given);
        QCOMPARE(invocation.version, version);
    }
};

QTEST_GUILESS_MAIN(DataFolderTest)
#include "tst_datafolder.moc"
