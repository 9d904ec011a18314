// The program's command line as a user meets it: help, usage errors, refusals, exit statuses.

#include "app/programrun.h"
#include "store/database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Every test runs the program against m_dir. The store in m_dir is made once in initTestCase and
// shared by all tests, so usageErrors compares its checksum before and after each run.
class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
        // The shared store is made here, once, before any test function runs.
        QCOMPARE(runProgram({"--data-dir", m_dir.path(), "init"}).status, 0);
    }

    // The program's help lists its commands and exit statuses, in Chinese and English.
    void programHelp() {
        const ProgramRun run = runProgram({"--help"});
        QCOMPARE(run.status, 0);
        for (const char *text : {"用法", "usage", "--data-dir", "statement", "init", "backup",
                                 "restore", "退出状态", "exit status", "2 用法错误 (usage error)"})
            QVERIFY2(run.out.contains(QString::fromUtf8(text)), text);
    }

    void commandHelp() {
        const ProgramRun run = runProgram({"--data-dir", m_dir.path(), "statement", "--help"});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(QStringLiteral("用法：rental statement")), qPrintable(run.out));
        for (const char *text :
             {"--to", "--from", "--method", "截止日期", "cut-off date", "合同号 / contract number"})
            QVERIFY2(run.out.contains(QString::fromUtf8(text)), text);
    }

    // A usage error exits with 2, says what is wrong and touches no store.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message"); // the start of standard error

        QTest::newRow("unknown option") << QStringList{"--bogus"} << "未知选项";
        // "--data-dir=" gives an empty value. Because the row starts with --data-dir, usageErrors
        // adds no folder in front of it.
        QTest::newRow("empty data folder") << QStringList{"--data-dir=", "init"} << "--data-dir";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "不认识的命令";
        QTest::newRow("no cut-off date") << QStringList{"statement", "HT1"} << "缺少 --to";
        QTest::newRow("two contracts")
            << QStringList{"statement", "HT1", "HT2", "--to", "2024-03-31"} << "需要一个合同号";
        QTest::newRow("unknown statement option")
            << QStringList{"statement", "HT1", "--to", "2024-03-31", "--x", "1"} << "未知选项";
        QTest::newRow("unknown method")
            << QStringList{"statement", "HT1", "--to", "2024-03-31", "--method", "3"}
            << "计算方法只能是";
        QTest::newRow("impossible date")
            << QStringList{"statement", "HT1", "--to", "2024-02-30"} << "--to 的日期无效";
        QTest::newRow("backup without archive") << QStringList{"backup"} << "需要一个备份文件";
        QTest::newRow("restore of two archives")
            << QStringList{"restore", "a.zip", "b.zip"} << "需要一个备份文件";
    }
    // Prefixes --data-dir and m_dir unless the row names its own. It then expects exit status 2,
    // empty standard output, standard error starting with the row's message, and the store's bytes
    // unchanged.
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QByteArray before = storeChecksum();
        QStringList words = arguments;
        if (!arguments.first().startsWith(QStringLiteral("--data-dir")))
            words = QStringList{"--data-dir", m_dir.path()} + arguments;
        const ProgramRun run = runProgram(words);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QCOMPARE(storeChecksum(), before);
    }

    // A refusal exits with 1 and the reason on standard error.
    void refusal() {
        // A statement for contract HT1 from the shared store must exit with 1, with only the
        // reason on standard error.
        const ProgramRun run =
            runProgram({"--data-dir", m_dir.path(), "statement", "HT1", "--to", "2024-03-31"});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.trimmed(), QStringLiteral("没有数据，请重新选择！"));
    }

    void version() {
        const ProgramRun run = runProgram({"--version"});
        QCOMPARE(run.status, 0);
        // The expected version comes from RENTAL_VERSION in the test's environment. When that
        // variable is unset, the expected line is "rental " followed by a newline.
        QCOMPARE(run.out, "rental " + qEnvironmentVariable("RENTAL_VERSION") + '\n');
    }

    // Without --data-dir an installed program keeps its data in the user's data folder, made
    // on the first start.
    void userDataFolderByDefault() {
        QTemporaryDir home;
        // With only HOME set, the default data folder falls under home/.local/share/rental, where
        // init must create rental.db.
        QCOMPARE(runProgram({"init"}, homeAt(home.path())).status, 0);
        QVERIFY(QFileInfo(home.filePath(".local/share/rental/rental.db")).isFile());
    }

    // A copy of the program whose folder holds a store keeps working on that store.
    void portableCopyKeepsItsData() {
        QTemporaryDir copy;
        QTemporaryDir home;
        const QString program = copy.filePath("rental");
        // The copy takes the built program's permissions too, so it stays executable.
        QVERIFY(QFile::copy(programPath(), program));
        QVERIFY(QFile::setPermissions(program, QFile::permissions(programPath())));
        {
            // The store is made in the copy's own folder. Run with an empty HOME, the copy must
            // list that stock and create no data folder under HOME.
            store::Database db(copy.path());
            db.exec("INSERT INTO sp1 (namea, dj, kc) VALUES ('钢管', 0.5, 1200)");
        }
        const ProgramRun run = runProgramAt(program, {"stock"}, homeAt(home.path()));
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(QStringLiteral("钢管,1200")), qPrintable(run.out));
        QVERIFY(!QFileInfo::exists(home.filePath(".local/share/rental")));
    }

  private:
    // XDG_DATA_HOME is removed so the user data folder follows HOME alone, whatever the machine
    // running the test sets.
    static QProcessEnvironment homeAt(const QString &home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        environment.remove("XDG_DATA_HOME");
        return environment;
    }

    // Returns the SHA-256 of the store file's bytes, or an empty array when the file cannot be
    // opened. A store missing both before and after therefore compares equal.
    QByteArray storeChecksum() const {
        QFile file(QDir(m_dir.path()).filePath("rental.db"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    // A single folder for the life of the test object, shared by every test function.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
