// Stores damaged or edited outside the program, tried through the program itself: it refuses
// each with a sentence that names what is wrong, exits with 1, and leaves the store's bytes as
// they were. The check command lists every fault once.

#include "app/programrun.h"
#include "fixtures/files.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

// A sound store: contract HT100 of 乙公司 with two materials, a deposit, a repair and a
// compensation.
void fill(const QString &dir) {
    store::Database db(dir);
    store::Transaction transaction(db);
    db.exec("INSERT INTO sp1 (namea, dj, numsb) VALUES ('钢管', 0.35, 2), ('模板', 12.5, 0)");
    db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2) VALUES "
            "('乙公司', 'HT100', '否', '2024-01-01', '2024-12-31', '其它', 0)");
    db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10)"
            " VALUES ('乙公司', 'HT100', '2024-03-01', '钢管', 100, 100, 0, 1, 0, 0, 0, 0, 0, 0),"
            " ('乙公司', 'HT100', '2024-03-11', '钢管', -40, -40, 0, 1, 0, 0, 0, 0, 0, 0),"
            " ('乙公司', 'HT100', '2024-03-05', '模板', 8, 8, 0, 1, 0, 0, 0, 0, 0, 0)");
    db.exec("INSERT INTO sp3 (khm, numa, datea, lx, a1) VALUES "
            "('乙公司', 'HT100', '2024-03-01', '现金', 500)");
    db.exec("INSERT INTO czb1 (khm, numa, namea, a1, a2, a3, a4) VALUES "
            "('乙公司', 'HT100', '钢管', '弯曲', 4, 30, 120)");
    db.exec("INSERT INTO czb2 (khm, numa, namea, a1, a2, a3, a4) VALUES "
            "('乙公司', 'HT100', '模板', '赔偿费', 7, 6.5, 45.5)");
    transaction.commit();
}

// Runs SQL on the store file directly, as a tool outside the program would.
void damage(const QString &dir, const QString &sql) {
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", name);
        raw.setDatabaseName(QDir(dir).filePath("rental.db"));
        QVERIFY(raw.open());
        for (const QString &statement : sql.split(u';', Qt::SkipEmptyParts)) {
            QSqlQuery query(raw);
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        }
        raw.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void overwrite(const QString &dir, const QByteArray &bytes) {
    QFile file(QDir(dir).filePath("rental.db"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QString fileOf(const QString &dir) {
    return QDir::toNativeSeparators(QDir(dir).filePath("rental.db"));
}

// The sentence that refuses an unreadable value of a row of HT100 in a table with materials;
// `shown` is the value as the sentence quotes it.
QString badValue(const QString &table, int row, const QString &material, const QString &column,
                 const QString &shown, bool date, const QString &dir) {
    return QStringLiteral("数据表 %1 第 %2 行（合同 HT100，材料 %3）的 %4 值%5%6，无法计算。"
                          "数据库已被程序以外的方式改动过：请从备份恢复数据，或用 rental "
                          "--data-dir \"%7\" check 查出所有这样的数据。")
        .arg(table)
        .arg(row)
        .arg(material, column, shown,
             date ? QStringLiteral("不是有效的日期（应为 1900 至 2200 年间的 yyyy-MM-dd）")
                  : QStringLiteral("不是有效的数字"),
             QDir::toNativeSeparators(dir));
}

// The same for a movement of HT100.
QString badMovement(int row, const QString &material, const QString &column, const QString &value,
                    bool date, const QString &dir) {
    return badValue(QStringLiteral("czb"), row, material, column, u'“' + value + u'”', date, dir);
}

QString unusable(const QString &what, const QString &dir) {
    return QStringLiteral("数据库文件 %1 %2，程序无法使用。请从备份恢复数据，或用 rental "
                          "--data-dir \"%3\" check 检查。")
        .arg(fileOf(dir), what, QDir::toNativeSeparators(dir));
}

} // namespace

class DamagedStoresTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
    }

    void refused_data() {
        QTest::addColumn<QString>("sql");      // the damage, as SQL on the file
        QTest::addColumn<QByteArray>("bytes"); // or the file's new bytes
        QTest::addColumn<QString>("message");  // %1 stands for the data folder

        const auto movement = [](int row, const char *material, const char *column,
                                 const char *value, bool date) {
            return badMovement(row, QString::fromUtf8(material), QLatin1String(column),
                               QString::fromUtf8(value), date, QStringLiteral("%DIR%"));
        };
        const QByteArray none;
        QTest::newRow("text in a quantity") << "UPDATE czb SET a1 = 'abc' WHERE rowid = 2" << none
                                            << movement(2, "钢管", "a1", "abc", false);
        QTest::newRow("grouped digits") << "UPDATE czb SET a1 = '1,000' WHERE rowid = 1" << none
                                        << movement(1, "钢管", "a1", "1,000", false);
        QTest::newRow("infinite quantity") << "UPDATE czb SET a1 = 9e999 WHERE rowid = 3" << none
                                           << movement(3, "模板", "a1", "inf", false);
        for (const char *date :
             {"2023-02-30", "20230201", "2023-2-1", "2023/01/05", "", "0001-03-01", "9999-03-01"})
            QTest::addRow("date %s", *date ? date : "empty")
                << QStringLiteral("UPDATE czb SET datea = '%1' WHERE rowid = 2")
                       .arg(QString::fromLatin1(date))
                << none << movement(2, "钢管", "datea", date, true);
        QTest::newRow("no quantity") << "UPDATE czb SET a1 = NULL WHERE rowid = 2" << none
                                     << badValue("czb", 2, "钢管", "a1", "（空）", false, "%DIR%");
        QTest::newRow("text amount in a repair line")
            << "UPDATE czb1 SET a4 = 'abc'" << none
            << badValue("czb1", 1, "钢管", "a4", "“abc”", false, "%DIR%");
        QTest::newRow("text amount in a compensation line")
            << "UPDATE czb2 SET a4 = '四十五'" << none
            << badValue("czb2", 1, "模板", "a4", "“四十五”", false, "%DIR%");
        QTest::newRow("empty price") << "UPDATE sp1 SET dj = NULL WHERE namea = '钢管'" << none
                                     << "材料单价不能为空,请重新输入！（材料：钢管，单价：空）";
        QTest::newRow("text price") << "UPDATE sp1 SET dj = 'abc' WHERE namea = '模板'" << none
                                    << "材料单价不能为空,请重新输入！（材料：模板，单价：“abc”）";
        QTest::newRow("negative price")
            << "UPDATE sp1 SET dj = -1 WHERE namea = '钢管'" << none
            << "材料单价不能为空,请重新输入！（材料：钢管，单价：“-1”）";
        QTest::newRow("text deposit")
            << "UPDATE sp3 SET a1 = '五百'" << none
            << QStringLiteral("数据表 sp3 第 1 行（合同 HT100）的 a1 值“五百”不是有效的数字，"
                              "无法计算。数据库已被程序以外的方式改动过：请从备份恢复数据，或用 "
                              "rental --data-dir \"%DIR%\" check 查出所有这样的数据。");
        QTest::newRow("missing catalogue")
            << "DROP TABLE sp1" << none << unusable("缺少数据表 sp1", "%DIR%");
        QTest::newRow("zero-byte file")
            << QString() << QByteArray("") << unusable("是空文件", "%DIR%");
        QTest::newRow("random bytes")
            << QString() << QByteArray(4096, '\x5a')
            << unusable("不是本程序的数据库（file is not a database）", "%DIR%");
    }
    void refused() {
        QFETCH(QString, sql);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        fill(dir.path());
        if (!sql.isEmpty())
            damage(dir.path(), sql);
        else
            overwrite(dir.path(), bytes);
        const QByteArray before = storeChecksum(dir.path());

        const ProgramRun run =
            runProgram({"--data-dir", dir.path(), "statement", "HT100", "--to", "2024-03-31"});
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.trimmed(),
                 QString(message).replace("%DIR%", QDir::toNativeSeparators(dir.path())));
        QCOMPARE(run.status, 1);
        QCOMPARE(storeChecksum(dir.path()), before);
    }

    void checkOfASoundStore() {
        QTemporaryDir dir;
        fill(dir.path());
        const ProgramRun run = runProgram({"--data-dir", dir.path(), "check"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.trimmed(), QStringLiteral("没有发现问题 (no problems found)"));
    }

    // One fault of each kind, each listed once.
    void checkListsEveryFault() {
        QTemporaryDir dir;
        fill(dir.path());
        damage(dir.path(), "DROP TABLE sp4;"
                           "UPDATE czb SET a1 = 'abc' WHERE rowid = 2;"
                           "UPDATE sp2 SET enda = '2024-02-30';"
                           "INSERT INTO czb (khm, numa, datea, namea, a1) VALUES "
                           "('乙公司', 'HT999', '2024-03-02', '模板', 1);"
                           "INSERT INTO czb (khm, numa, datea, namea, a1) VALUES "
                           "('乙公司', 'HT100', '2024-03-02', '扣件', 1);"
                           "UPDATE czb SET khm = '乙公司集团' WHERE rowid = 3;"
                           // A table of someone else's whose row breaks its own constraint:
                           // SQLite's integrity check finds it.
                           "CREATE TABLE notes (n REAL);"
                           "INSERT INTO notes VALUES (NULL);"
                           "PRAGMA writable_schema = ON;"
                           "UPDATE sqlite_master SET sql = 'CREATE TABLE notes (n REAL NOT NULL)'"
                           " WHERE name = 'notes'");
        const QByteArray before = storeChecksum(dir.path());
        const ProgramRun run = runProgram({"--data-dir", dir.path(), "check"});
        QCOMPARE(run.status, 1);
        QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.takeFirst(), QStringLiteral("问题\t数据表\t行\t字段\t值"));
        QCOMPARE(lines.size(), 7);
        QVERIFY2(lines[0].startsWith(QStringLiteral("数据库文件损坏\t\t\t\t")),
                 qPrintable(lines[0]));
        QCOMPARE(lines.mid(1),
                 (QStringList{
                     "缺少数据表\tsp4\t\t\t",
                     "数字无效\tczb\t2\ta1\tabc",
                     "日期无效\tsp2\t1\tenda\t2024-02-30",
                     "合同不存在\tczb\t4\tnuma\tHT999",
                     "材料不存在\tczb\t5\tnamea\t扣件",
                     "客户名与出入库数据不一致\tsp2\t1\tkhm\tHT100：乙公司 / 乙公司集团",
                 }));
        QCOMPARE(storeChecksum(dir.path()), before);
    }

    // The store holds the passwords: a new one is readable by its owner only.
    void newStoreIsPrivate() {
        QTemporaryDir dir;
        QCOMPARE(runProgram({"--data-dir", dir.path(), "init"}).status, 0);
        const QFile::Permissions permissions =
            QFile::permissions(QDir(dir.path()).filePath("rental.db"));
        QCOMPARE(permissions & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }

    void missingDataFolderIsAUsageError() {
        QTemporaryDir dir;
        const QString missing = QDir(dir.path()).filePath("typo");
        const ProgramRun run = runProgram({"--data-dir", missing, "init"});
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.startsWith(QStringLiteral("数据文件夹不存在")));
        QVERIFY(!QFileInfo::exists(missing));
    }
};

QTEST_GUILESS_MAIN(DamagedStoresTest)
#include "tst_damagedstores.moc"
