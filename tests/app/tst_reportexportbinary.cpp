// Reports written by the export command, run as a separate process: the statement, the summaries,
// the stock and the balances as sheets whose rows are the printed bands (hand-worked figures in
// monthendfixture.h), numbers as numbers; refusals write nothing.

#include "app/programrun.h"
#include "fixtures/files.h"
#include "fixtures/monthendfixture.h"
#include "fixtures/workbookxml.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

class ReportExportBinaryTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
        store::Database db(m_dir.path());
        monthend::fill(db);
    }

    void asCsv_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("lines");
        // Format 0 of method 0: quantities as each material prints them (扣件 with no decimals,
        // 钢管 with two), the subtotals and the total, then the charges summary's titles over its
        // values, and the remark.
        QTest::newRow("statement")
            << QStringList{"statement", "HT100", "--to", "2024-01-31"}
            << QStringList{"日  期,名  称,规格日发生量,规 格结余量,日发生量,结余量,租用天数,"
                           "报停天数,单价,租  金",
                           "2024-01-05,扣件,,,500,500,,,,",
                           "2024-01-31,扣件,,,,500,26,,0.0100,130.00",
                           "小  计,,,,,500,,,,130.00",
                           "2024-01-01,钢管,,,100.50,100.50,,,,",
                           "2024-01-11,钢管,,,-40.25,60.25,10,,0.0400,40.20",
                           "2024-01-31,钢管,,,,60.25,20,,0.0400,48.20",
                           "小  计,,,,,60.25,,,,88.40",
                           "合  计,,,,,,,,,218.40",
                           "预收押金,已交租金,,维修费,赔偿费,,运费,,应交租金,",
                           "100.00,50.00,,20.00,10.50,,30.00,,128.90,",
                           "备注,月底结清,,,,,,,,"};
        // From 2024-01-10 in format 1: the balances brought forward, then 钢管 2 × 100.5 × 0.04 =
        // 8.04 and 20 × 60.25 × 0.04 = 48.20 (56.24 running), 扣件 22 × 500 × 0.01 = 110.00;
        // total 166.24, due 166.24 − 89.50 = 76.74.
        QTest::newRow("date-range statement, format 1")
            << QStringList{"statement", "HT100",      "--from",   "2024-01-10",
                           "--to",      "2024-01-31", "--format", "1"}
            << QStringList{"日  期,名  称,发出数,回收数,结余量,租用天数,单价,租  金,累计租金",
                           ",上期结存,,,500,,,,",
                           "2024-01-10,扣件,,,500,22,0.0100,110.00,110.00",
                           "小  计,,,,500,,,110.00,110.00",
                           ",上期结存,,,100.50,,,,",
                           "2024-01-10,钢管,,,100.50,2,0.0400,8.04,8.04",
                           "2024-01-11,钢管,,40.25,60.25,20,0.0400,48.20,56.24",
                           "小  计,,,,60.25,,,56.24,56.24",
                           "合  计,,,,,,,166.24,",
                           "预收押金,已交租金,维修费,,赔偿费,,运费,应交租金,",
                           "100.00,50.00,20.00,,10.50,,30.00,76.74,",
                           "备注,月底结清,,,,,,,"};
        // The same range in format 0: signed daily movements, no date on the opening rows.
        QTest::newRow("date-range statement, format 0")
            << QStringList{"statement", "HT100",      "--from",   "2024-01-10",
                           "--to",      "2024-01-31", "--format", "0"}
            << QStringList{"日  期,名  称,规格日发生量,规 格结余量,日发生量,结余量,租用天数,"
                           "报停天数,单价,租  金",
                           ",上期结存,,,,500,,,,",
                           "2024-01-10,扣件,,,,500,22,,0.0100,110.00",
                           "小  计,,,,,500,,,,110.00",
                           ",上期结存,,,,100.50,,,,",
                           "2024-01-10,钢管,,,,100.50,2,,0.0400,8.04",
                           "2024-01-11,钢管,,,-40.25,60.25,20,,0.0400,48.20",
                           "小  计,,,,,60.25,,,,56.24",
                           "合  计,,,,,,,,,166.24",
                           "预收押金,已交租金,,维修费,赔偿费,,运费,,应交租金,",
                           "100.00,50.00,,20.00,10.50,,30.00,,76.74,",
                           "备注,月底结清,,,,,,,,"};
        // The settled flag in a column of its own under 单位名称; receivable 218.40 − 100 − 50 +
        // 20 + 10.5 = 98.90.
        QTest::newRow("fees")
            << QStringList{"summary", "fees", "--to", "2024-01-31"}
            << QStringList{"单  位  名  称,,合同号,租金费,维修费,赔偿费,已交押金 银行,"
                           "已交押金 现金,已交押金 合计,已交租金 银行,已交租金 现金,"
                           "已交租金 合计,应收租金",
                           "华兴建筑,(否),HT100,218.40,20.00,10.50,,100.00,100.00,50.00,,50.00,"
                           "98.90",
                           "合   计,,,218.40,20.00,10.50,,100.00,100.00,50.00,,50.00,98.90"};
        // Daily rent 60.25 × 0.04 + 500 × 0.01 = 7.41; the empty material columns stay.
        QTest::newRow("distribution")
            << QStringList{"summary", "distribution", "--to", "2024-01-31"}
            << QStringList{"单  位  名  称,,维修费,赔偿费,钢管,扣件,,,,,日租金,累计租金,预收押金,"
                           "已收租金,应收租金",
                           "华兴建筑 HT100,(否),20.00,10.50,60.25,500.00,,,,,7.41,218.40,100.00,"
                           "50.00,98.90",
                           "合  计,,20.00,10.50,60.25,500.00,,,,,7.41,218.40,100.00,50.00,98.90"};
        QTest::newRow("stock") << QStringList{"stock"}
                               << QStringList{"材料名称,库存期初数,已租数量,现库存数量",
                                              "钢管,0.00,60.25,-60.25", "扣件,0.00,500.00,-500.00"};
        QTest::newRow("balances") << QStringList{"balances"}
                                  << QStringList{"客户名称,材料名称,发出数量,回收数量,结余数量",
                                                 "华兴建筑 HT100,钢管,100.5000,40.2500,60.2500",
                                                 "华兴建筑 HT100,扣件,500.0000,0.0000,500.0000"};
        QTest::newRow("balances by material")
            << QStringList{"balances", "--order", "material"}
            << QStringList{"客户名称,材料名称,发出数量,回收数量,结余数量",
                           "华兴建筑 HT100,钢管,100.5000,40.2500,60.2500",
                           "小    计,,100.5000,40.2500,60.2500",
                           "华兴建筑 HT100,扣件,500.0000,0.0000,500.0000",
                           "小    计,,500.0000,0.0000,500.0000"};
    }
    void asCsv() {
        QFETCH(QStringList, words);
        QFETCH(QStringList, lines);
        const QString path = m_dir.filePath("report.csv");
        const ProgramRun run = runProgram(QStringList{"--data-dir", m_dir.path(), "export"} +
                                          words + QStringList{"--csv", path});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const QString text = QString::fromUtf8(readFile(path).mid(3));
        QCOMPARE(text.split(u'\n', Qt::SkipEmptyParts), lines);
    }

    // The statement as a workbook: the sheet named by the contract, dates as dates (the first
    // format's short dates too), amounts as numbers with the decimals they print with, the charges
    // under the rows too. Rows: the headings, 扣件's issue and closing (rent 130), its subtotal,
    // 钢管's three rows and subtotal, the total, the charges' titles and, in row 11, their values.
    void statementAsWorkbook_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("rent");
        QTest::addColumn<QString>("due");
        QTest::newRow("format 0") << "0"
                                  << "J"
                                  << "I";
        QTest::newRow("format 1") << "1"
                                  << "H"
                                  << "H";
    }
    void statementAsWorkbook() {
        QFETCH(QString, format);
        QFETCH(QString, rent);
        QFETCH(QString, due);
        const QString path = m_dir.filePath("结算单.xlsx");
        const ProgramRun run =
            runProgram({"--data-dir", m_dir.path(), "export", "statement", "HT100", "--to",
                        "2024-01-31", "--format", format, "--xlsx", path});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const WorkbookXml book(path);
        QVERIFY(book.isValid());
        QVERIFY(book.workbookXml().contains(QStringLiteral("name=\"结算单 HT100\"")));
        QCOMPARE(book.value(rent + "1"), QStringLiteral("租  金"));
        // Dates as dates: 2024-01-31 is Excel's day 45322.
        QVERIFY(book.isNumber("A3"));
        QCOMPARE(book.value("A3"), QStringLiteral("45322"));
        QCOMPARE(book.numberFormat("A3"), QStringLiteral("yyyy-mm-dd"));
        QVERIFY(book.isNumber(rent + "3"));
        QCOMPARE(book.value(rent + "3"), QStringLiteral("130"));
        QCOMPARE(book.numberFormat(rent + "3"), QStringLiteral("#0.00;-#0.00;#0.00"));
        // Deposits 100 in A, the amount due 218.40 − 89.50 = 128.90 under 应交租金.
        QCOMPARE(book.value(due + "10"), QStringLiteral("应交租金"));
        for (const auto &[ref, value] : {std::pair{QString("A11"), "100"}, {due + "11", "128.9"}}) {
            QVERIFY2(book.isNumber(ref), qPrintable(ref));
            QCOMPARE(book.value(ref), QString::fromLatin1(value));
            QCOMPARE(book.numberFormat(ref), QStringLiteral("#0.00;-#0.00;#0.00"));
        }
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such contract")
            << QStringList{"statement", "HT999", "--to", "2024-01-31"} << 1 << "没有数据";
        QTest::newRow("statement without a date")
            << QStringList{"statement", "HT100"} << 2 << "缺少 --to 截止日期";
        QTest::newRow("material of the distribution summary")
            << QStringList{"summary", "distribution", "--to", "2024-01-31", "--material", "钢管"}
            << 2 << "--material 只用于 fees";
        QTest::newRow("no such material")
            << QStringList{"summary", "fees", "--to", "2024-01-31", "--material", "木方"} << 1
            << "材料名称中没有“木方”";
        QTest::newRow("stock with words")
            << QStringList{"stock", "all"} << 2 << "stock 之后不带参数";
        QTest::newRow("no such order")
            << QStringList{"balances", "--order", "date"} << 2 << "排序方式只能是";
    }
    // A refusal writes nothing.
    void refusals() {
        QFETCH(QStringList, words);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString path = m_dir.filePath("refused.csv");
        const ProgramRun run = runProgram(QStringList{"--data-dir", m_dir.path(), "export"} +
                                          words + QStringList{"--csv", path});
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(path));
    }

  private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(ReportExportBinaryTest)
#include "tst_reportexportbinary.moc"
