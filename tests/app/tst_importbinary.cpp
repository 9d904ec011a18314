// import-tables through the program: a yard's Paradox files brought into a new data folder, the
// summary it prints, statements equal to those of the same rows entered into the program's own
// store, and refusals that say why and leave the data folder as it was.

#include "app/programrun.h"
#include "fixtures/files.h"
#include "fixtures/paradoxwriter.h"
#include "fixtures/tablearchive.h"
#include "fixtures/yardrecords.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Every case runs the program as its own process through runProgram and checks its exit status,
// standard output and standard error. Three folders live as long as the test object: m_tables
// holds the yard's Paradox files, m_entered a store holding the same rows entered directly, and
// m_imported the store the import makes.
class ImportBinaryTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before any case. It writes the table files and fills the entered store, and every
    // later comparison reads both.
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
        REQUIRE_PARADOX_WRITER();
        QVERIFY(writeParadoxTables(m_tables.path(), yardrecords::yard()));
        // entered goes out of scope when initTestCase returns, so no case's program run overlaps
        // this object.
        store::Database entered(m_entered.path());
        yardrecords::enter(entered, yardrecords::yard());
    }

    // Into a folder without a store: the store is made and the yard's records are its data.
    void importPrintsTheSummary() {
        // Qt runs the slots in the order they are declared, so this import normally makes the
        // store that the statement cases then read.
        const ProgramRun run = importInto(m_imported.path());
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // SkipEmptyParts drops blank lines. The list is compared in order, so the table rows must
        // come in this order and with these counts, followed by the contract counts, the date
        // range, the fields left out and the one problem row.
        QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{
                     QStringLiteral("已从 %1 导入数据表：").arg(m_tables.path()),
                     QStringLiteral("数据表\t行数"), "czb\t8", "czb1\t1", "czb2\t1", "dwm\t1",
                     "sbpass\t2", "sp1\t3", "sp2\t3", "sp3\t2", "sp4\t2", "srf\t1",
                     QStringLiteral("合同：未结帐 2 个，已结帐 1 个"),
                     QStringLiteral("出入库日期：2000-02-29 至 2024-03-31"),
                     QStringLiteral("未导入的字段（本程序不用）：sp2.dh"),
                     QStringLiteral("检查：发现 1 个问题，请核对："),
                     QStringLiteral("问题\t数据表\t行\t字段\t值"),
                     QStringLiteral(
                         "客户名与出入库数据不一致\tsp2\t3\tkhm\tHT003：乙公司 / 乙建设公司")}));
    }

    // Each row holds the words that follow "statement". Together they cover the stored method,
    // methods 0 and 1, a leap-year February ending on the 29th, a renamed customer and a settled
    // contract.
    void statementsEqualThoseOfTheEnteredRows_data() {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("HT001, stored method") << QStringList{"HT001", "--to", "2024-12-31"};
        QTest::newRow("HT001, method 0, February of a leap year")
            << QStringList{"HT001", "--from", "2024-02-01", "--to", "2024-02-29", "--method", "0"};
        QTest::newRow("HT001, method 1, to a month end")
            << QStringList{"HT001", "--to", "2024-03-31", "--method", "1"};
        QTest::newRow("HT003, renamed customer") << QStringList{"HT003", "--to", "2024-06-30"};
        QTest::newRow("HT002, settled") << QStringList{"HT002", "--to", "2000-12-31"};
    }
    void statementsEqualThoseOfTheEnteredRows() {
        QFETCH(QStringList, words);
        // Importing here only when rental.db is absent lets this case run on its own, without
        // importPrintsTheSummary running first.
        if (!QFile::exists(QDir(m_imported.path()).filePath("rental.db")))
            QCOMPARE(importInto(m_imported.path()).status, 0);
        const ProgramRun imported = statement(m_imported.path(), words);
        const ProgramRun entered = statement(m_entered.path(), words);
        // Status, error and output must all match, so even a refusal must read word for word the
        // same for both stores.
        QCOMPARE(imported.status, entered.status);
        QCOMPARE(imported.err, entered.err);
        QCOMPARE(imported.out, entered.out);
        // Two empty, equal outputs would also pass the comparisons above, so for HT001 success and
        // some content are required.
        if (words.first() == "HT001") {
            QCOMPARE(imported.status, 0);
            // More than two newlines means at least three lines were printed.
            QVERIFY(imported.out.count(u'\n') > 2); // a header and rows
        }
    }

    // how selects what is broken before the import, and said is a fragment the error message must
    // contain.
    void refusalLeavesTheDataFolderAsItWas_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("said");
        QTest::newRow("table file missing, no store yet") << "missing"
                                                          << "sp3.db";
        QTest::newRow("file pxlib cannot read") << "unreadable"
                                                << "sp4.db";
        QTest::newRow("text not GBK") << "not gbk" << QStringLiteral("第 2 行字段 khm");
        QTest::newRow("store holds movements") << "movements" << QStringLiteral("出入库记录 1 条");
    }
    void refusalLeavesTheDataFolderAsItWas() {
        QFETCH(QString, how);
        QFETCH(QString, said);
        // This copy of the yard is changed only for the "not gbk" row, so m_tables stays intact
        // for the other cases.
        QList<yardrecords::Table> tables = yardrecords::yard();
        if (how == "not gbk")
            yardrecords::table(tables, "sp2").rows[1][0] = QByteArray("\xd2\xd2\x81\x20");
        // Each case gets fresh table and data folders, so no damage carries over to another row.
        const QTemporaryDir files;
        QVERIFY(writeParadoxTables(files.path(), tables));
        const QDir dir(files.path());
        if (how == "missing")
            QVERIFY(QFile::remove(dir.filePath("sp3.db")));
        if (how == "unreadable")
            QVERIFY(writeFile(dir.filePath("sp4.db"), QByteArray(4096, '\x5a')));
        const QTemporaryDir data;
        // For "missing" no store is made, so the folder starts empty and the check at the end can
        // show that it stays empty.
        if (how != "missing") {
            store::Database db(data.path());
            // A single czb row is enough for the import to refuse; the message is expected to
            // count it as 1 条.
            if (how == "movements")
                db.exec("INSERT INTO czb (khm, numa, datea, namea, a1) VALUES ('丙', 'HT9', "
                        "'2024-01-02', '钢管', 5)");
        }
        // The checksum is taken after db is destroyed at the end of the block above, so it covers
        // everything the setup wrote.
        const QByteArray before = storeChecksum(data.path());

        const ProgramRun run = runProgram({"--data-dir", data.path(), "import-tables", dir.path()});
        // Status 1 with nothing on standard output separates a refusal from a success; argument
        // errors give 2, as folderIsNeeded shows.
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(QStringLiteral("无法导入：")), qPrintable(run.err));
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // trimmed() drops the trailing newline before the closing sentence is checked.
        QVERIFY2(run.err.trimmed().endsWith(QStringLiteral("没有写入任何数据。")),
                 qPrintable(run.err));
        QCOMPARE(storeChecksum(data.path()), before);
        if (how == "missing") // nothing made in a folder that had no store
            QCOMPARE(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList());
    }

    // An archive of the table files restores as an import does: the store's records are the yard's
    // and its statements those of the same rows entered; the table files are not left in the
    // folder. Into a new folder, and over a store the program refuses to open.
    void tableArchiveRestores_data() {
        QTest::addColumn<bool>("damagedStore");
        QTest::newRow("into a new folder") << false;
        QTest::newRow("over a damaged store") << true;
    }
    void tableArchiveRestores() {
        QFETCH(bool, damagedStore);
        const QTemporaryDir work;
        // The archive goes in a folder of its own, so the check at the end sees only what the
        // restore put into data.
        const QString archive = QDir(work.path()).filePath("yard.zip");
        QVERIFY(zipTableFiles(m_tables.path(), archive));
        const QTemporaryDir data;
        // A file named rental.db that is not a store lets the same case check a restore over one.
        if (damagedStore)
            QVERIFY(writeFile(QDir(data.path()).filePath("rental.db"), "not a store"));

        const ProgramRun run = runProgram({"--data-dir", data.path(), "restore", archive});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(QStringLiteral("数据已恢复完毕！")), qPrintable(run.out));
        QVERIFY2(run.out.contains(QStringLiteral("合同：未结帐 2 个，已结帐 1 个")),
                 qPrintable(run.out));
        const QStringList words{"HT001", "--to", "2024-12-31"};
        const ProgramRun restored = statement(data.path(), words);
        QCOMPARE(restored.status, 0);
        QCOMPARE(restored.out, statement(m_entered.path(), words).out);
        // Both letter cases are listed so that upper-case Paradox table names left behind would
        // also be caught.
        QCOMPARE(QDir(data.path()).entryList({"*.db", "*.DB"}, QDir::Files),
                 QStringList{"rental.db"});
    }

    // Records come in only where there are none, and a refused restore changes nothing.
    void tableArchiveRefusedOverRecords() {
        const QTemporaryDir work;
        const QString archive = QDir(work.path()).filePath("yard.zip");
        QVERIFY(zipTableFiles(m_tables.path(), archive));
        const QTemporaryDir data;
        {
            store::Database db(data.path());
            // A single open contract (jz '否') is enough to refuse, and the message is expected to
            // count it as 合同 1 个.
            db.exec("INSERT INTO sp2 (khm, numa, jz) VALUES ('丙', 'HT9', '否')");
        }
        const QByteArray before = storeChecksum(data.path());

        const ProgramRun run = runProgram({"--data-dir", data.path(), "restore", archive});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("合同 1 个")), qPrintable(run.err));
        QCOMPARE(storeChecksum(data.path()), before);
        // Besides the store, nothing from the archive may be left in the folder.
        QCOMPARE(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"rental.db"});
    }

    void folderIsNeeded() {
        const QTemporaryDir data;
        const ProgramRun run = runProgram({"--data-dir", data.path(), "import-tables"});
        // A missing argument exits with 2, not the 1 of refusals about data.
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.contains(QStringLiteral("需要一个文件夹")));
    }

  private:
    ProgramRun importInto(const QString &data) {
        return runProgram({"--data-dir", data, "import-tables", m_tables.path()});
    }
    // The words are appended after the command, so the tests can pass options exactly as a user
    // would type them.
    static ProgramRun statement(const QString &data, const QStringList &words) {
        return runProgram(QStringList{"--data-dir", data, "statement"} + words);
    }

    QTemporaryDir m_tables;
    QTemporaryDir m_entered;
    QTemporaryDir m_imported;
};

// The test runs without a GUI application; the program it runs is a separate process.
QTEST_GUILESS_MAIN(ImportBinaryTest)
#include "tst_importbinary.moc"
