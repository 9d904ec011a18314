// The export command of the program, run as a separate process: a stored table written as an
// Excel workbook and as CSV with the captions and formats of the grid that shows it, read back
// with the system's unzip; usage errors and a failed write.

#include "app/programrun.h"
#include "fixtures/files.h"
#include "fixtures/workbookxml.h"
#include "store/database.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class ExportBinaryTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // programPath() is empty when the variable is not set, so every test skips; init runs
        // again before each data row.
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
        // Each row gets a new folder and store, so rows and exported files never carry over into
        // the next row.
        m_dir = std::make_unique<QTemporaryDir>();
        store::Database db(m_dir->path());
        // The first material has a price below one cent; the second has a zero price and a
        // negative fractional stock. Number formats are thus tested on a small value, on zero and
        // on a negative value.
        db.exec("INSERT INTO sp1 (namea, dj, kc, numsb) VALUES ('钢管', 0.015, 1000, 2), "
                "('扣件', 0, -20.5, 4)");
        // -120.456 has a third decimal, so the CSV's two-decimal rounding shows as -120.46; of
        // these columns only the date, type and amount reach the export.
        db.exec("INSERT INTO sp3 (khm, numa, datea, lx, a1) VALUES "
                "('甲公司', 'HT01', '2024-01-15', '银行', 500), "
                "('甲公司', 'HT01', '2024-02-01', '现金', -120.456)");
    }

    // The material window's grid: 材料名称, 单价 (four decimals), 库存期初数 (two), 小数位数.
    void tableAsWorkbook() {
        const QString path = m_dir->filePath("材料.xlsx");
        const ProgramRun run = exportTo({"sp1", "--xlsx", path});
        QCOMPARE(run.status, 0);
        QCOMPARE(
            run.out.trimmed(),
            QStringLiteral("已导出 2 行到 %1 (rows written)").arg(QDir::toNativeSeparators(path)));
        const WorkbookXml book(path);
        QVERIFY(book.isValid());
        QCOMPARE(
            QStringList({book.value("A1"), book.value("B1"), book.value("C1"), book.value("D1")}),
            (QStringList{"材料名称", "单价", "库存期初数", "小数位数"}));
        // An empty E1 shows that only the grid's four columns are written, not every column of
        // sp1.
        QVERIFY(book.cell("E1").isEmpty());
        QCOMPARE(book.value("A2"), QStringLiteral("钢管"));
        QVERIFY(book.isNumber("B2") && book.isNumber("C3") && book.isNumber("B3"));
        QCOMPARE(book.value("B2"), QStringLiteral("0.015"));
        // The cell keeps the raw 0.015 while the format shows four decimals; the empty third
        // section makes a zero, as in B3, display as blank.
        QCOMPARE(book.numberFormat("B2"), QStringLiteral("#0.0000;-#0.0000;"));
        QCOMPARE(book.value("B3"), QStringLiteral("0"));
        QCOMPARE(book.value("C3"), QStringLiteral("-20.5"));
        QCOMPARE(book.numberFormat("C3"), QStringLiteral("#0.00;-#0.00;"));
        QCOMPARE(book.value("D3"), QStringLiteral("4"));
        // This column carries no number format, so its integers are written plain.
        QCOMPARE(book.numberFormat("D3"), QString());
    }

    // The deposit window's grid: dates, the payment type, amounts with two decimals.
    void tableAsCsv() {
        const QString path = m_dir->filePath("押金.csv");
        QCOMPARE(exportTo({"sp3", "--csv", path}).status, 0);
        // The expected bytes start with the UTF-8 byte order mark EF BB BF, then the header row
        // and one line per row in insertion order.
        QCOMPARE(readFile(path), "\xEF\xBB\xBF" + QStringLiteral("日期,交费类型,金额\n"
                                                                 "2024-01-15,银行,500.00\n"
                                                                 "2024-02-01,现金,-120.46\n")
                                                      .toUtf8());
    }

    // Tables that no grid shows keep their column names; the summaries' columns are titled by
    // the catalogue, the materials beyond it left out.
    void captions_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("header");
        QTest::newRow("settings") << "srf"
                                  << "srf,a2,a4,b1,b3,b5,b6,b7,b8,b9,b10,lqsoftnow";
        QTest::newRow("distribution") << "czbhz"
                                      << "单位名称,合同号,维修费,赔偿费,押金,钢管,扣件,日租金,"
                                         "累计租金,已交租金,应收租金,是否结账";
        QTest::newRow("accounts") << "sbpass"
                                  << "姓名,权限";
    }
    void captions() {
        QFETCH(QString, table);
        QFETCH(QString, header);
        const QString path = m_dir->filePath(table + ".csv");
        QCOMPARE(exportTo({table, "--csv", path}).status, 0);
        // mid(3) drops the three-byte byte order mark, so the first line can be compared as plain
        // text.
        const QString text = QString::fromUtf8(readFile(path).mid(3));
        QCOMPARE(text.section(u'\n', 0, 0), header);
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such table")
            << QStringList{"SP1", "--xlsx", "out.xlsx"} << 2 << "不能导出“SP1”";
        QTest::newRow("no file") << QStringList{"sp1"} << 2 << "需要 --xlsx 文件 或 --csv 文件";
        QTest::newRow("both files") << QStringList{"sp1", "--xlsx", "out.xlsx", "--csv", "out.csv"}
                                    << 2 << "需要 --xlsx 文件 或 --csv 文件";
        QTest::newRow("folder missing")
            << QStringList{"sp1", "--xlsx", "没有/out.xlsx"} << 1 << "无法保存文件";
    }
    // A refusal writes nothing.
    void refusals() {
        QFETCH(QStringList, words);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Output names become paths under the test's folder, so any file a refusal did write would
        // be caught by the checks below.
        for (QString &word : words)
            if (word.startsWith(u"out") || word.startsWith(u"没有"))
                word = m_dir->filePath(word);
        const ProgramRun run = exportTo(words);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(m_dir->filePath("out.xlsx")));
        QVERIFY(!QFileInfo::exists(m_dir->filePath("out.csv")));
    }

  private:
    ProgramRun exportTo(const QStringList &words) {
        // Every export reads the test's temporary store through --data-dir; the words that follow
        // go after the export command.
        return runProgram(QStringList{"--data-dir", m_dir->path(), "export"} + words);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(ExportBinaryTest)
#include "tst_exportbinary.moc"
