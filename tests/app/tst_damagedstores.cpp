// Stores damaged or edited outside the program, tried through the program itself: it refuses
// each with a sentence that names what is wrong, exits with 1, and leaves the store's bytes as
// they were. The check command lists every fault once.

#include "app/programrun.h"
#include "fixtures/files.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <unistd.h>

namespace {

// A sound store: contract HT100 of 乙公司 with two materials, a deposit, a repair and a
// compensation.
void fill(const QString &dir) {
    // All rows go in one transaction: two materials in sp1, contract HT100 in sp2, three movements
    // in czb, one deposit in sp3, one repair line in czb1 and one compensation line in czb2.
    store::Database db(dir);
    store::Transaction transaction(db);
    db.exec("INSERT INTO sp1 (namea, dj, numsb) VALUES ('钢管', 0.35, 2), ('模板', 12.5, 0)");
    db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2) VALUES "
            "('乙公司', 'HT100', '否', '2024-01-01', '2024-12-31', '其它', 0)");
    // The insert order fixes czb's rowids: 1 is the 钢管 issue of 100, 2 its return of 40, and 3 the
    // 模板 issue of 8. The damage rows elsewhere name these rows by rowid.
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
    // A unique connection name lets each call add and remove its own connection without clashing
    // with another one still registered.
    const QString name = QUuid::createUuid().toString();
    {
        // The connection lives inside this block, so no QSqlDatabase or QSqlQuery still refers to
        // it when removeDatabase runs below.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", name);
        raw.setDatabaseName(QDir(dir).filePath("rental.db"));
        QVERIFY(raw.open());
        // A trigger's statements end with ";" too: its text runs from BEGIN to END.
        QString statement;
        // Pieces are joined until BEGIN and END balance. Take "CREATE TRIGGER t ... BEGIN DELETE
        // FROM a; DELETE FROM b; END". The first two pieces have one more BEGIN than END, so each
        // gets its ";" back and waits. The third piece balances the count, and the whole trigger
        // then runs as one statement.
        for (const QString &piece : sql.split(u';', Qt::SkipEmptyParts)) {
            statement += piece;
            if (statement.count("BEGIN") > statement.count("END")) {
                statement += u';';
                continue;
            }
            QSqlQuery query(raw);
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
            statement.clear();
        }
        raw.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Truncates the store file and writes `bytes`. Empty bytes leave a zero-byte file.
void overwrite(const QString &dir, const QByteArray &bytes) {
    QFile file(QDir(dir).filePath("rental.db"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Native separators, as the program's messages show the file's path.
QString fileOf(const QString &dir) {
    return QDir::toNativeSeparators(QDir(dir).filePath("rental.db"));
}

// The sentence that refuses an unreadable value of a row of HT100 in a table with materials;
// `shown` is the value as the sentence quotes it.
QString badValue(const QString &table, int row, const QString &material, const QString &column,
                 const QString &shown, bool date, const QString &dir) {
    // The first .arg fills %1 with the table and the second fills %2 with the row. The last call
    // fills %3 to %7 in order: the material, the column, the shown value, the reason chosen by
    // `date`, and the folder for the check command.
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
    // Wraps the value in quotation marks, as the program quotes stored text. badValue is called
    // directly where the shown value has no quotes, as for a NULL.
    return badValue(QStringLiteral("czb"), row, material, column, u'“' + value + u'”', date, dir);
}

// The lines of check's list below its heading.
QStringList checkLines(const QString &dir) {
    // Only standard output is used. The header row is dropped when it comes first, leaving the
    // fault lines, or the single line the check prints when nothing is found.
    const ProgramRun run = runProgram({"--data-dir", dir, "check"});
    QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    if (!lines.isEmpty() && lines.first() == QStringLiteral("问题\t数据表\t行\t字段\t值"))
        lines.removeFirst();
    return lines;
}

int rowCount(const QString &dir, const QString &table) {
    store::Database db(dir, store::Database::Mode::Inspect);
    // The table name is joined into the SQL, so callers pass only the store's known table names.
    return db.scalar("SELECT count(*) FROM " + table).toInt();
}

// The program run by a shell script: "$0" is the program, "$@" its words.
ProgramRun runScripted(const QString &script, const QStringList &arguments) {
    QProcess process;
    // sh -c takes the word after the script as $0, so the program's path becomes $0 and the
    // arguments become $@. status stays -1 when the shell does not finish within 60 seconds or
    // exits abnormally. Both outputs are read either way.
    process.start("sh", QStringList{"-c", script, programPath()} + arguments);
    ProgramRun run;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The refusal for a store the program cannot use at all: the store file's path, `what` is wrong
// with it, and the folder to pass to check.
QString unusable(const QString &what, const QString &dir) {
    return QStringLiteral("数据库文件 %1 %2，程序无法使用。请从备份恢复数据，或用 rental "
                          "--data-dir \"%3\" check 检查。")
        .arg(fileOf(dir), what, QDir::toNativeSeparators(dir));
}

} // namespace

// Each test builds its own store with fill and damages it, either by SQL through a separate SQLite
// connection or by overwriting the file. It then runs the program and checks the exit status, the
// exact text on standard error, and that the store's checksum did not change.
class DamagedStoresTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
    }

    // A row damages the store by SQL, or, when its sql is empty, by replacing the file with
    // `bytes`. Messages carry %DIR% in place of the data folder, which refused replaces once the
    // temporary folder exists.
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
        // A literal this large does not fit a real, so SQLite stores an infinite value, which the
        // message quotes as "inf".
        QTest::newRow("infinite quantity") << "UPDATE czb SET a1 = 9e999 WHERE rowid = 3" << none
                                           << movement(3, "模板", "a1", "inf", false);
        // Seven bad dates on rowid 2: an impossible day, no separators, unpadded month and day,
        // slashes, an empty string, and two years outside 1900 to 2200. addRow names the empty
        // case "date empty".
        for (const char *date :
             {"2023-02-30", "20230201", "2023-2-1", "2023/01/05", "", "0001-03-01", "9999-03-01"})
            QTest::addRow("date %s", *date ? date : "empty")
                << QStringLiteral("UPDATE czb SET datea = '%1' WHERE rowid = 2")
                       .arg(QString::fromLatin1(date))
                << none << movement(2, "钢管", "datea", date, true);
        // A NULL is shown unquoted, so badValue is called directly instead of through movement.
        QTest::newRow("no quantity") << "UPDATE czb SET a1 = NULL WHERE rowid = 2" << none
                                     << badValue("czb", 2, "钢管", "a1", "（空）", false, "%DIR%");
        QTest::newRow("text amount in a repair line")
            << "UPDATE czb1 SET a4 = 'abc'" << none
            << badValue("czb1", 1, "钢管", "a4", "“abc”", false, "%DIR%");
        QTest::newRow("text amount in a compensation line")
            << "UPDATE czb2 SET a4 = '四十五'" << none
            << badValue("czb2", 1, "模板", "a4", "“四十五”", false, "%DIR%");
        // An empty, a text and a negative price all get the same price sentence, differing only in
        // the value quoted at its end.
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
        QTest::newRow("missing column") << "ALTER TABLE sp2 DROP COLUMN jz" << none
                                        << unusable("的数据表 sp2 缺少字段 jz", "%DIR%");
        // The sql column is empty, so refused calls overwrite with these empty bytes and leaves a
        // zero-byte file.
        QTest::newRow("zero-byte file")
            << QString() << QByteArray("") << unusable("是空文件", "%DIR%");
        QTest::newRow("random bytes")
            << QString() << QByteArray(4096, '\x5a')
            << unusable("不是本程序的数据库（file is not a database）", "%DIR%");
    }
    // Each row is refused through a statement of HT100: no standard output, exactly the row's
    // message, exit status 1, and the same bytes as after the damage.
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
        // Taken after the damage, so only changes the program itself makes would show.
        const QByteArray before = storeChecksum(dir.path());

        const ProgramRun run =
            runProgram({"--data-dir", dir.path(), "statement", "HT100", "--to", "2024-03-31"});
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.trimmed(),
                 QString(message).replace("%DIR%", QDir::toNativeSeparators(dir.path())));
        QCOMPARE(run.status, 1);
        QCOMPARE(storeChecksum(dir.path()), before);
    }

    // Someone else's trigger or view would run with the program's writes: the store is refused
    // when it opens, naming it, and every row stays; the check lists it.
    void foreignObjectsAreRefused_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("object");
        QTest::newRow("trigger on the catalogue, stock")
            << "CREATE TRIGGER wipe AFTER UPDATE ON sp1 BEGIN DELETE FROM czb; END"
            << QStringList{"stock"} << "触发器 wipe";
        // The trigger body holds two statements separated by ";", which damage rejoins before
        // running the trigger as a whole.
        QTest::newRow("trigger on the movements, statement")
            << "CREATE TRIGGER wipe AFTER UPDATE ON czb BEGIN DELETE FROM sp3; DELETE FROM sp4; "
               "END"
            << QStringList{"statement", "HT100", "--to", "2024-03-31"} << "触发器 wipe";
        QTest::newRow("view, summary")
            << "CREATE VIEW everything AS SELECT * FROM czb"
            << QStringList{"summary", "fees", "--to", "2024-03-31"} << "视图 everything";
        QTest::newRow("table of someone else's, stock")
            << "CREATE TABLE notes (n REAL)" << QStringList{"stock"} << "数据表 notes";
    }
    void foreignObjectsAreRefused() {
        QFETCH(QString, sql);
        QFETCH(QStringList, command);
        QFETCH(QString, object);
        QTemporaryDir dir;
        fill(dir.path());
        // A price that differs from the catalogue's makes the statement write its movements.
        damage(dir.path(), "UPDATE sp1 SET dj = dj + 1;" + sql);
        const QByteArray before = storeChecksum(dir.path());

        // The refusal must name the object. The file's bytes must stay the same, czb must keep its
        // 3 rows and sp3 its 1, and check must list exactly one line for the object.
        const ProgramRun run = runProgram(QStringList{"--data-dir", dir.path()} + command);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.trimmed(),
                 unusable(QStringLiteral("含有本程序以外的数据库对象 %1（它们会随程序的写入运行）")
                              .arg(object),
                          dir.path()));
        QCOMPARE(storeChecksum(dir.path()), before);
        QCOMPARE(rowCount(dir.path(), "czb"), 3);
        QCOMPARE(rowCount(dir.path(), "sp3"), 1);
        QCOMPARE(checkLines(dir.path()), QStringList{"本程序以外的数据库对象\t\t\t\t" + object});
    }

    // What a computation would refuse or get wrong, refused by it with a sentence that points to
    // the check, and listed by the check; the refusal leaves the store's bytes as they were, even
    // where the store lacked an index that the command's start adds.
    void refusedAndListed_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("refusal"); // the sentence's first part, up to "，无法计算"
        QTest::addColumn<QStringList>("listed");
        const QStringList statement{"statement", "HT100", "--to", "2024-03-31"};
        // The PDF path is left off here. refusedAndListed appends it inside each test's own
        // temporary folder.
        const QStringList printed{"print-statement", "HT100", "--to", "2024-03-31", "--pdf"};
        QTest::newRow("no quantity, stock")
            << "UPDATE czb SET a1 = NULL WHERE rowid = 2" << QStringList{"stock"}
            << "数据表 czb 第 2 行（合同 HT100，材料 钢管）的 a1 值（空）不是有效的数字"
            << QStringList{"数字无效\tczb\t2\ta1\t（空）"};
        // Both sp2 rows carrying HT100 are listed, one line each.
        QTest::newRow("contract number twice, fee summary")
            << "INSERT INTO sp2 (khm, numa, jz, begina, enda) VALUES "
               "('乙公司', 'HT100', '否', '2024-01-01', '2024-12-31')"
            << QStringList{"summary", "fees", "--to", "2024-03-31"}
            << "数据表 sp2 中合同号“HT100”不止一个（第 1、2 行），无法分清这些合同"
            << QStringList{"合同号重复\tsp2\t1\tnuma\tHT100", "合同号重复\tsp2\t2\tnuma\tHT100"};
        QTest::newRow("contract number twice, statement")
            << "INSERT INTO sp2 (khm, numa, jz, begina, enda) VALUES "
               "('乙公司', 'HT100', '否', '2024-01-01', '2024-12-31')"
            << statement << "数据表 sp2 中合同号“HT100”不止一个（第 1、2 行），无法分清这些合同"
            << QStringList{"合同号重复\tsp2\t1\tnuma\tHT100", "合同号重复\tsp2\t2\tnuma\tHT100"};
        QTest::newRow("material name twice, stock")
            << "INSERT INTO sp1 (namea, dj, numsb) VALUES ('钢管', 1, 2)" << QStringList{"stock"}
            << "数据表 sp1 中材料名称“钢管”不止一个（第 1、3 行），同一种材料会被计算两次"
            << QStringList{"材料名称重复\tsp1\t1\tnamea\t钢管",
                           "材料名称重复\tsp1\t3\tnamea\t钢管"};
        // Adds M3 to M16, fourteen rows, to fill's two materials, for sixteen in all. The refusal
        // therefore names row 16, M16, as the first one past 15.
        QString materials = "INSERT INTO sp1 (namea, dj, numsb) VALUES ('M3', 1, 2)";
        for (int i = 4; i <= 16; ++i)
            materials += QStringLiteral(", ('M%1', 1, 2)").arg(i);
        QTest::newRow("sixteen materials, distribution summary")
            << materials << QStringList{"summary", "distribution", "--to", "2024-03-31"}
            << "数据表 sp1 中的材料多于 15 种（从“M16”起的第 16 行），汇总表只能列出 15 种"
            << QStringList{"材料多于 15 种\tsp1\t16\tnamea\tM16"};
        QTest::newRow("stop days below 0, statement")
            << "UPDATE czb SET a8 = -5 WHERE rowid = 2" << statement
            << "数据表 czb 第 2 行（合同 HT100，材料 钢管）的 a8 值“-5”不能是负数"
            << QStringList{"数字无效\tczb\t2\ta8\t-5"};
        // The command is empty, so no command runs. Only the check's line is compared, with its
        // table-row and field columns empty.
        QTest::newRow("no account") << "DELETE FROM sbpass" << QStringList() << QString()
                                    << QStringList{"没有用户帐户\tsbpass\t\t\t"};
        QTest::newRow("text charge amount, printed statement")
            << "UPDATE sp2 SET a2 = 'abc'" << printed
            << "数据表 sp2 第 1 行（合同 HT100）的 a2 值“abc”不是有效的数字"
            << QStringList{"数字无效\tsp2\t1\ta2\tabc"};
        QTest::newRow("method that is none, statement")
            << "UPDATE srf SET b1 = 1.5" << statement
            << "数据表 srf 第 1 行的 b1 值“1.5”只能是 0、1 或 2"
            << QStringList{"数字无效\tsrf\t1\tb1\t1.5"};
        QTest::newRow("text method, statement") << "UPDATE srf SET b1 = 'x'" << statement
                                                << "数据表 srf 第 1 行的 b1 值“x”不是有效的数字"
                                                << QStringList{"数字无效\tsrf\t1\tb1\tx"};
        QTest::newRow("text decimals, printed statement")
            << "UPDATE sp1 SET numsb = 'two' WHERE namea = '钢管'" << printed
            << "数据表 sp1 第 1 行（材料 钢管）的 numsb 值“two”不是有效的数字"
            << QStringList{"数字无效\tsp1\t1\tnumsb\ttwo"};
        QTest::newRow("text print option, printed statement")
            << "UPDATE srf SET b5 = 'yes'" << printed
            << "数据表 srf 第 1 行的 b5 值“yes”不是有效的数字"
            << QStringList{"数字无效\tsrf\t1\tb5\tyes"};
        QTest::newRow("index missing, text quantity, statement")
            << "DROP INDEX czb_contract; UPDATE czb SET a1 = 'abc' WHERE rowid = 2" << statement
            << "数据表 czb 第 2 行（合同 HT100，材料 钢管）的 a1 值“abc”不是有效的数字"
            << QStringList{"数字无效\tczb\t2\ta1\tabc"};
    }
    // Damages a fresh store, runs the command unless the row has none, and compares standard error
    // with the refusal followed by the shared sentence that points to check. The store's bytes and
    // check's list are compared in every case.
    void refusedAndListed() {
        QFETCH(QString, sql);
        QFETCH(QStringList, command);
        QFETCH(QString, refusal);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        fill(dir.path());
        damage(dir.path(), sql);
        const QByteArray before = storeChecksum(dir.path());
        if (!command.isEmpty()) {
            if (command.first() == "print-statement")
                command << QDir(dir.path()).filePath("statement.pdf");
            const ProgramRun run = runProgram(QStringList{"--data-dir", dir.path()} + command);
            QCOMPARE(run.out, QString());
            // Qt's own note of a program that draws pages is no part of the refusal.
            QStringList err = run.err.split(u'\n', Qt::SkipEmptyParts);
            err.removeIf([](const QString &line) { return line.startsWith("QStandardPaths:"); });
            QCOMPARE(err.join(u'\n'),
                     refusal + QStringLiteral("，无法计算。数据库已被程序以外的方式改动过：请从备份"
                                              "恢复数据，或用 rental --data-dir \"%1\" check 查出"
                                              "所有这样的数据。")
                                   .arg(QDir::toNativeSeparators(dir.path())));
            QCOMPARE(run.status, 1);
            // A refused print must leave no PDF file behind.
            QVERIFY(!QFile::exists(QDir(dir.path()).filePath("statement.pdf")));
        }
        // Compared even when no command ran, since check too must not change the store.
        QCOMPARE(storeChecksum(dir.path()), before);
        QCOMPARE(checkLines(dir.path()), listed);
    }

    // Two quantities of 1e308 are each a number, their sum is not: every computation refuses and
    // writes nothing, and the check lists the numbers no entry of the program makes.
    void overflowingFigures_data() {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("statement") << QStringList{"statement", "HT100", "--to", "2024-03-31"};
        QTest::newRow("distribution summary")
            << QStringList{"summary", "distribution", "--to", "2024-03-31"};
        QTest::newRow("fee summary") << QStringList{"summary", "fees", "--to", "2024-03-31"};
        QTest::newRow("stock") << QStringList{"stock"};
    }
    void overflowingFigures() {
        QFETCH(QStringList, command);
        QTemporaryDir dir;
        fill(dir.path());
        // Rows 1 and 2 both hold 钢管, so adding their quantities gives 2e308. That is beyond a
        // double's largest finite value, though each quantity alone is finite.
        damage(dir.path(), "UPDATE czb SET a1 = 1e308, a2 = 1e308 WHERE rowid IN (1, 2)");
        const QByteArray before = storeChecksum(dir.path());
        const ProgramRun run = runProgram(QStringList{"--data-dir", dir.path()} + command);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.trimmed(),
                 QStringLiteral("计算结果超出了数字能表示的范围，没有写入任何结果：数据库中有过大的"
                                "数量、单价或金额，它已被程序以外的方式改动过。请从备份恢复数据，"
                                "或用 rental --data-dir \"%1\" check 查出所有这样的数据。")
                     .arg(QDir::toNativeSeparators(dir.path())));
        QCOMPARE(run.status, 1);
        QCOMPARE(storeChecksum(dir.path()), before);
        // The list runs column by column, a1 for both rows then a2 for both, and shows 1e308 as
        // 1e+308.
        QCOMPARE(checkLines(dir.path()),
                 (QStringList{"数字过大\tczb\t1\ta1\t1e+308", "数字过大\tczb\t2\ta1\t1e+308",
                              "数字过大\tczb\t1\ta2\t1e+308", "数字过大\tczb\t2\ta2\t1e+308"}));
    }

    // kill -9 in the middle of a write leaves its journal: the check reads the store as the next
    // open finds it, the write undone, without changing the file.
    void checkAfterAWriteCutShort() {
        QTemporaryDir dir;
        fill(dir.path());
        const QString file = QDir(dir.path()).filePath("rental.db");
        QProcess writer;
        // sqlite3 runs each argument in turn: it opens a transaction, makes an update that fills
        // the journal, then waits in a shell sleep. Killing it while it waits leaves the write
        // unfinished, with its journal beside the store.
        writer.start("sqlite3",
                     {file, "BEGIN", "UPDATE czb SET a1 = 'half written'", ".shell sleep 60"});
        QVERIFY(writer.waitForStarted());
        // Waits up to 20 seconds for the journal to hold bytes before the kill.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file + "-journal").size() > 0, 20000);
        writer.kill();
        writer.waitForFinished();
        // Both files are read now, so the check can be shown to change neither of them.
        const QByteArray store = readFile(file);
        const QByteArray journal = readFile(file + "-journal");
        QVERIFY(!journal.isEmpty());

        const ProgramRun run = runProgram({"--data-dir", dir.path(), "check"});
        QCOMPARE(run.err, QString());
        QCOMPARE(
            run.out.split(u'\n', Qt::SkipEmptyParts),
            (QStringList{"数据库有一次没有写完的改动（程序曾被中断），下次打开时会被撤销；以下是"
                         "撤销以后的检查结果。 (an unfinished write is undone at the next "
                         "open; checked as it will be then)",
                         "没有发现问题 (no problems found)"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(readFile(file), store);
        QCOMPARE(readFile(file + "-journal"), journal);

        // A command that opens the store for writing rolls the unfinished write back, and the
        // journal disappears.
        const ProgramRun statement =
            runProgram({"--data-dir", dir.path(), "statement", "HT100", "--to", "2024-03-31"});
        QCOMPARE(statement.status, 0);
        QVERIFY(!QFile::exists(file + "-journal"));
    }

    // A disk too full for the new store: no store file is left that would block the folder.
    void initOnAFullDisk() {
        QTemporaryDir dir;
        // Files may not grow beyond a few kilobytes, as on a full disk.
        const ProgramRun full = runScripted("trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\"",
                                            {"--data-dir", dir.path(), "init"});
        QCOMPARE(full.status, 1);
        QVERIFY2(full.err.contains(QStringLiteral("磁盘")), qPrintable(full.err));
        // After the failed init, the folder must hold no entries at all, hidden ones included. A
        // later init without the limit then succeeds and makes the one sbpass row.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(runProgram({"--data-dir", dir.path(), "init"}).status, 0);
        QCOMPARE(rowCount(dir.path(), "sbpass"), 1);
    }

    // A store that cannot be written is read by the commands that need not write it; the others
    // say so.
    void readOnlyStore() {
        QTemporaryDir dir;
        QTemporaryDir out;
        fill(dir.path());
        const QStringList statement{"--data-dir", dir.path(), "statement",
                                    "HT100",      "--to",     "2024-03-31"};
        const QStringList summary{"--data-dir", dir.path(), "summary",
                                  "fees",       "--to",     "2024-03-31"};
        // Both outputs are recorded while the store is still writable, for comparison with the
        // read-only runs.
        const ProgramRun writable = runProgram(statement);
        QCOMPARE(writable.status, 0);
        const ProgramRun writableSummary = runProgram(summary);
        QCOMPARE(writableSummary.status, 0);
        QVERIFY(QFile::setPermissions(QDir(dir.path()).filePath("rental.db"),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // The folder loses its write bits as well, so nothing new can be created beside the store.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        // out is made writable by others, so the backup can still write there when the program
        // runs as user 65534.
        QVERIFY(QFile::setPermissions(out.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::WriteOther | QFile::ExeOther));
        // The owner of a file may write it whatever its mode when that owner is root: the program
        // then runs as nobody.
        QString script = QStringLiteral("exec \"$0\" \"$@\"");
        // QProcess::execute returns a value other than 0 when setpriv fails or cannot be started,
        // and then the test is skipped.
        if (::geteuid() == 0) {
            if (QProcess::execute("setpriv", {"--version"}) != 0)
                QSKIP("running as root without setpriv: no user to whom the store is read-only");
            script = QStringLiteral("exec setpriv --reuid=65534 --regid=65534 --clear-groups "
                                    "\"$0\" \"$@\"");
        }
        const QByteArray before = storeChecksum(dir.path());

        // Reading commands must give exactly the output they gave on the writable store.
        const ProgramRun read = runScripted(script, statement);
        QCOMPARE(read.err, QString());
        QCOMPARE(read.status, 0);
        QCOMPARE(read.out, writable.out);
        const ProgramRun readSummary = runScripted(script, summary);
        QCOMPARE(readSummary.status, 0);
        QCOMPARE(readSummary.out, writableSummary.out);

        // stock must refuse with exit status 1 and say that the store cannot be written.
        const ProgramRun stock = runScripted(script, {"--data-dir", dir.path(), "stock"});
        QCOMPARE(stock.status, 1);
        QVERIFY2(stock.err.contains(QStringLiteral("数据库文件是只读的，不能写入")),
                 qPrintable(stock.err));

        // The backup still succeeds. Its standard output starts with the success line, followed by
        // a note naming the read-only store.
        const ProgramRun backup =
            runScripted(script, {"--data-dir", dir.path(), "backup", out.filePath("ro.zip")});
        QCOMPARE(backup.status, 0);
        QVERIFY2(backup.out.startsWith(QStringLiteral("数据已备份完毕！\n这次未能压缩数据库：数据库"
                                                      "文件是只读的")),
                 qPrintable(backup.out));
        QCOMPARE(storeChecksum(dir.path()), before);
        // Gives the folder back its owner's write bit, so that QTemporaryDir can remove it.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A folder without its store but with what one left makes no new, empty store: the user
    // would take the data for lost.
    void noNewStoreBesideSignsOfOne_data() {
        QTest::addColumn<QString>("left");
        // Named in the rental.db.damaged-* pattern that a restore keeps beside a replaced store.
        QTest::newRow("a kept damaged store") << "rental.db.damaged-20240301120000";
        QTest::newRow("the store's journal") << "rental.db-journal";
    }
    void noNewStoreBesideSignsOfOne() {
        QFETCH(QString, left);
        QTemporaryDir dir;
        QVERIFY(writeFile(QDir(dir.path()).filePath(left), "left by the store"));
        // Both stock and init must refuse with the same sentence. Afterwards the folder must still
        // hold only the leftover file, with no rental.db made.
        for (const char *command : {"stock", "init"}) {
            const ProgramRun run = runProgram({"--data-dir", dir.path(), command});
            QCOMPARE(run.status, 1);
            QCOMPARE(
                run.err.trimmed(),
                QStringLiteral("数据文件夹 %1 中没有数据库文件 rental.db，但有以前的数据库留下"
                               "的 %2：可能有一次数据恢复没有完成。为免用一个空的数据库代替原来"
                               "的数据，程序没有建立新的数据库。请用 rental --data-dir \"%1\" "
                               "restore 从备份恢复数据，或把 %2 移走后再试。")
                    .arg(QDir::toNativeSeparators(dir.path()), left));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{left});
        }
    }

    void checkOfASoundStore() {
        QTemporaryDir dir;
        fill(dir.path());
        const ProgramRun run = runProgram({"--data-dir", dir.path(), "check"});
        QCOMPARE(run.status, 0);
        // A store with no faults prints only the no-problems line and exits with 0.
        QCOMPARE(run.out.trimmed(), QStringLiteral("没有发现问题 (no problems found)"));
    }

    // One fault of each kind, each listed once.
    void checkListsEveryFault() {
        QTemporaryDir dir;
        fill(dir.path());
        // The two inserted movements get rowids 4 and 5: one names contract HT999, which does not
        // exist, and the other names material 扣件, which is not in sp1. Renaming the customer of
        // row 3 makes czb disagree with sp2 for HT100.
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
        // Eight faults in all: the damaged-file line first, then seven in the fixed order compared
        // below.
        QCOMPARE(lines.size(), 8);
        // Only the start of this line is compared, since the rest is SQLite's own integrity
        // report.
        QVERIFY2(lines[0].startsWith(QStringLiteral("数据库文件损坏\t\t\t\t")),
                 qPrintable(lines[0]));
        QCOMPARE(lines.mid(1),
                 (QStringList{
                     "缺少数据表\tsp4\t\t\t",
                     "本程序以外的数据库对象\t\t\t\t数据表 notes",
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
        // Clears the current user's bits before comparing. What is left must be exactly owner read
        // and write: no group, other or execute bits.
        QCOMPARE(permissions & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }

    // A folder that does not exist is a usage error, exit status 2, and the program must not
    // create the folder.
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
