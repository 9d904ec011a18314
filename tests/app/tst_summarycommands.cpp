// The summary and stock commands of the program, run as a separate process on the store of
// summaryfixture.h: the lines worked out by hand in tst_summarylines and tst_summaryqueries as
// CSV, usage errors and refusals.

#include "app/programrun.h"
#include "fixtures/files.h"
#include "fixtures/summaryfixture.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

class TestSummaryCommands : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
        m_dir = std::make_unique<QTemporaryDir>();
        store::Database db(m_dir->path());
        summaryfixture::fill(db);
    }

    void lines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected"); // the header, then the lines in order

        // The stored method is the first; deposits and rent paid of HT01 by bank and in cash as
        // worked out in tst_summarylines.
        QTest::newRow("fees") << QStringList{"summary", "fees", "--to", "2024-01-31"}
                              << QStringList{
                                     "khm,numa,a1,a2,a3,a4,a5,a6,a7,a8,a9,tem1,tem2,tem3,tem4",
                                     "甲公司,HT01,5550,120,45.5,500,1200,300,100,3615.5,否,,,,",
                                     "丙公司,HT03,200,0,0,0,1000,0,0,-800,否,,,,",
                                     "戊公司,HT05,550,0,0,100,0,0,0,450,否,,,,",
                                     "\"己\"\"公司\",HT06,151.01,0,0,0,0,0,0,151.01,否,,,,"};
        // 模板 only: HT03 10 × 10 days × 2; HT06 1 × 1 day × 1.005; their payments in full.
        QTest::newRow("fees of one material")
            << QStringList{"summary", "fees", "--to", "2024-01-31", "--material", "模板"}
            << QStringList{"khm,numa,a1,a2,a3,a4,a5,a6,a7,a8,a9,tem1,tem2,tem3,tem4",
                           "丙公司,HT03,200,0,0,0,1000,0,0,-800,否,,,,",
                           "\"己\"\"公司\",HT06,1.01,0,0,0,0,0,0,1.01,否,,,,"};
        // By 2024-01-02 only HT01 and HT05 have moved, each an issue of 钢管 on 01-01; nothing
        // later counts. HT01: the closing row charges the 100 held for 1 day at 1: 100; held 100
        // at 1 a day; 100 - 400 - 1700 + 120 + 45.5 = -1834.5. HT05: 20 held 1 day at 1: 20;
        // 20 - 100 = -80.
        QTest::newRow("distribution")
            << QStringList{"summary", "distribution", "--to", "2024-01-02"}
            << QStringList{"khm,numa,a0,b1,b2,b3,b4,b5,b6,b7,b8,b9,b10,b11,b12,b13,b14,b15,a20,"
                           "a21,a22,a23,tem1,tem2,tem3,tem4,a1,a2,a3,a4,a5,a6,a7,a8,a9,a10,a11,"
                           "a12,a13,a14,a15",
                           "甲公司,HT01,1700,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,100,"
                           "100,400,-1834.5,否,120,,45.5,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                           "戊公司,HT05,100,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,20,"
                           "20,0,-80,否,0,,0,20,0,0,0,0,0,0,0,0,0,0,0,0,0,0"};
        // Open contracts only: 钢管 HT05 15 + HT01 50 + HT02 10; 扣件 HT01 200 + HT06 (30 - 50)
        // without an opening stock; 模板 HT03 10 + HT06 1; 方木 never rented.
        QTest::newRow("stock") << QStringList{"stock"}
                               << QStringList{"namea,kc,kc1,nowkc", "钢管,1000,75,925",
                                              "扣件,0,180,-180", "模板,50,11,39", "方木,80,0,80"};
    }
    void lines() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        const ProgramRun run = program(arguments);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts), expected);
    }

    void usage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no summary named")
            << QStringList{"summary", "--to", "2024-01-31"} << "需要 distribution 或 fees";
        QTest::newRow("unknown summary") << QStringList{"summary", "weekly", "--to", "2024-01-31"}
                                         << "需要 distribution 或 fees";
        QTest::newRow("no cut-off date") << QStringList{"summary", "fees"} << "缺少 --to";
        QTest::newRow("no date") << QStringList{"summary", "fees", "--to", "2024-02-30"}
                                 << "--to 的日期无效";
        QTest::newRow("a material for the distribution summary")
            << QStringList{"summary", "distribution", "--to", "2024-01-31", "--material", "钢管"}
            << "--material 只用于 fees";
        QTest::newRow("stock with an argument") << QStringList{"stock", "钢管"} << "stock 不带参数";
    }
    // Usage errors exit with 2 and write nothing to the store.
    void usage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QByteArray before = storeChecksum(m_dir->path());
        const ProgramRun run = program(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        QCOMPARE(storeChecksum(m_dir->path()), before);
    }

    void refused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("a material not in the catalogue")
            << QStringList{"summary", "fees", "--to", "2024-01-31", "--material", "旧料"} << ""
            << "材料名称中没有“旧料”";
        QTest::newRow("a deposit that is no number")
            << QStringList{"summary", "distribution", "--to", "2024-01-31"}
            << "UPDATE sp3 SET a1 = '五百' WHERE numa = 'HT03'"
            << "数据表 sp3";
        QTest::newRow("a quantity that is no number")
            << QStringList{"stock"} << "UPDATE czb SET a1 = 'abc' WHERE numa = 'HT02'"
            << "数据表 czb";
    }
    // Refusals exit with 1, say why and write nothing to the store.
    void refused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, damage);
        QFETCH(QString, message);
        if (!damage.isEmpty()) {
            store::Database db(m_dir->path());
            db.exec(damage);
        }
        const QByteArray before = storeChecksum(m_dir->path());
        const ProgramRun run = program(arguments);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        QCOMPARE(storeChecksum(m_dir->path()), before);
    }

  private:
    ProgramRun program(const QStringList &arguments) {
        return runProgram(QStringList{"--data-dir", m_dir->path()} + arguments);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestSummaryCommands)
#include "tst_summarycommands.moc"
