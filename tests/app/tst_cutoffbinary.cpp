// Rent stops at the cut-off date, through the program itself: a contract issued 100 at 1 a day on
// 2024-01-01 that returns 40 on 2024-02-10, the return entered before January is billed. Its
// statement, its fee summary and its distribution summary to 2024-01-31 charge January only and
// show no February row, under each method.

#include "app/programrun.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

class CutOffBinaryTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
        store::Database db(m_dir.path());
        store::Transaction transaction(db);
        db.exec("INSERT INTO sp1 (namea, dj, numsb) VALUES ('钢管', 1, 0)");
        db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2)"
                " VALUES ('甲公司', 'HT10', '否', '2024-01-01', '2024-12-31', '其它', 0)");
        db.exec(
            "INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10)"
            " VALUES ('甲公司', 'HT10', '2024-01-01', '钢管', 100, 100, 0, 1, 0, 0, 0, 0, 0, 0),"
            " ('甲公司', 'HT10', '2024-02-10', '钢管', -40, -40, 0, 1, 0, 0, 0, 0, 0, 0)");
        transaction.commit();
    }

    void statement_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("rows"); // after the header

        // Method 0: the issue row charges nothing; the closing row the 100 held from 01-01 to
        // 01-31, 30 days at 1: 3000.
        QTest::newRow("method 0")
            << "0"
            << QStringList{
                   "钢管,2024-01-01,钢管,100,100,0,0,0,0,0,0,100,0,甲公司,2024-01-01,2024-01-01",
                   "钢管,2024-01-31,钢管,,100,30,1,3000,,0,,,3000,甲公司,2024-01-01,2024-01-31"};
        // Method 1 counts the closing interval's first day: 31 days, 3100.
        QTest::newRow("method 1")
            << "1"
            << QStringList{
                   "钢管,2024-01-01,钢管,100,100,0,0,0,0,0,0,100,0,甲公司,2024-01-01,2024-01-01",
                   "钢管,2024-01-31,钢管,,100,31,1,3100,,0,,,3100,甲公司,2024-01-01,2024-01-31"};
        // Method 2: the issue runs from 01-01 to the cut-off date, both counted: 31 days, 3100.
        QTest::newRow("method 2") << "2"
                                  << QStringList{"钢管,2024-01-01,钢管,100,100,31,1,3100,0,0,0,100,"
                                                 "3100,甲公司,2024-01-01,2024-01-31"};
    }
    void statement() {
        QFETCH(QString, method);
        QFETCH(QStringList, rows);
        const ProgramRun run =
            program({"statement", "HT10", "--to", "2024-01-31", "--method", method});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.takeFirst(),
                 QStringLiteral("numa,datea,namea,a1,a2,a3,a4,a5,a6,a7,a8,a9,a10,khm,Dbegin,Dend"));
        QCOMPARE(lines, rows);
    }

    void summaries_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("fees");
        QTest::addColumn<QString>("distribution");

        // The rent of the statement above; no payments: the receivable is the rent. 100 held at 1
        // a day.
        const auto line = [](const char *rent) {
            return QStringLiteral("甲公司,HT10,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,100,%1,0,%1,否,0,,0,"
                                  "100,0,0,0,0,0,0,0,0,0,0,0,0,0,0")
                .arg(QLatin1String(rent));
        };
        QTest::newRow("method 0") << 0 << "甲公司,HT10,3000,0,0,0,0,0,0,3000,否,,,,"
                                  << line("3000");
        QTest::newRow("method 1") << 1 << "甲公司,HT10,3100,0,0,0,0,0,0,3100,否,,,,"
                                  << line("3100");
        QTest::newRow("method 2") << 2 << "甲公司,HT10,3100,0,0,0,0,0,0,3100,否,,,,"
                                  << line("3100");
    }
    void summaries() {
        QFETCH(int, method);
        QFETCH(QString, fees);
        QFETCH(QString, distribution);
        {
            store::Database db(m_dir.path());
            db.exec("UPDATE srf SET b1 = ?", {method});
        }
        const ProgramRun feeRun = program({"summary", "fees", "--to", "2024-01-31"});
        QCOMPARE(feeRun.err, QString());
        QCOMPARE(feeRun.status, 0);
        QCOMPARE(feeRun.out.split(u'\n', Qt::SkipEmptyParts).value(1), fees);
        const ProgramRun distributionRun =
            program({"summary", "distribution", "--to", "2024-01-31"});
        QCOMPARE(distributionRun.err, QString());
        QCOMPARE(distributionRun.status, 0);
        QCOMPARE(distributionRun.out.split(u'\n', Qt::SkipEmptyParts).value(1), distribution);
    }

  private:
    ProgramRun program(const QStringList &arguments) {
        return runProgram(QStringList{"--data-dir", m_dir.path()} + arguments);
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(CutOffBinaryTest)
#include "tst_cutoffbinary.moc"
