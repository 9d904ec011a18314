// The print-statement command of the program, run as a separate process: it writes the printed
// statement as PDF (read back; hand-worked figures in monthendfixture.h) without any display,
// titled and signed with the company's settings, and refuses as the chooser does.

#include "app/programrun.h"
#include "fixtures/monthendfixture.h"
#include "fixtures/pdftext.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class PrintStatementBinaryTest : public QObject {
    Q_OBJECT

  private slots:
    // Skips the whole test when no program path is given, as happens outside ctest.
    void initTestCase() {
        if (programPath().isEmpty())
            QSKIP("RENTAL_BINARY names no program (run through ctest)");
        store::Database db(m_dir.path());
        monthend::fill(db);
        // The "stored format 1" row passes no --format, so what it prints comes from stored
        // settings; this sets b6 to 1 on every srf row.
        db.exec(QStringLiteral("UPDATE srf SET b6 = 1"));
    }

    void formats_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("lines");

        // These lines are expected in every format. 218.40 − 100 − 50 + 20 + 10.50 + 30 = 128.90
        // is the last figure of the charges line.
        const QStringList summary{"合 计 218.40", "100.00 50.00 20.00 10.50 30.00 128.90",
                                  "客户名称:华兴建筑 合同号:HT100 日期从2024-01-01到2024-01-31止"};
        // Rent is 10 days × 100.50 × 0.0400 = 40.20. Format 0 prints the return as a signed
        // −40.25, format 1 prints it unsigned and adds the running rent, and format 2 adds the
        // period, 2024-01-01 to 2024-01-11.
        QTest::newRow("format 0") << QStringList{"--format", "0"}
                                  << summary + QStringList{
                                                   "2024-01-11 钢管 -40.25 60.25 10 0.0400 40.20"};
        QTest::newRow("format 1")
            << QStringList{"--format", "1"}
            << summary + QStringList{"2024年01月11日 钢管 40.25 60.25 10 0.0400 40.20 40.20"};
        QTest::newRow("format 2") << QStringList{"--format", "2"}
                                  << summary + QStringList{
                                                   "2024年01月11日 钢管 40.25 60.25 2024年01月01日 "
                                                   "2024年01月11日 10 0.0400 40.20"};
        QTest::newRow("stored format 1")
            << QStringList{} << summary + QStringList{"小 计 60.25 88.40 88.40"};
        // 钢管 2 × 4.02 + 20 × 2.41 = 56.24, 扣件 22 × 5 = 110; 166.24 − 89.50 = 76.74
        QTest::newRow("date range")
            << QStringList{"--from", "2024-01-10", "--format", "1"}
            << QStringList{"客户名称:华兴建筑 合同号:HT100 日期从2024-01-10到2024-01-31止",
                           "上期结存 100.50", "合 计 166.24",
                           "100.00 50.00 20.00 10.50 30.00 76.74"};
    }
    void formats() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, lines);
        const QString pdf = m_dir.filePath(QStringLiteral("结算单.pdf"));
        // A file left by an earlier row would otherwise be read back if this run wrote nothing.
        QFile::remove(pdf);
        // No display, and a platform that would need one: the command draws off screen.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const ProgramRun run = runProgram(QStringList{"--data-dir", m_dir.path(), "print-statement",
                                                      "HT100", "--to", "2024-01-31", "--pdf", pdf} +
                                              options,
                                          environment);
        // The error text is printed as the failure message so that a failed run shows why.
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QCOMPARE(run.out, QString());
        const QStringList printed = pdfLines(pdf);
        // Each expected line must appear somewhere among the PDF's lines; their order is not
        // checked.
        for (const QString &line : lines)
            QVERIFY2(printed.contains(line), qPrintable(line + "\nnot in\n" + printed.join(u'\n')));
        // The file is titled as the statement is, for the company of the settings.
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("租赁材料结算表"));
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Author")), QStringLiteral("建筑材料租赁站"));
    }

    // Status 1 marks refusals about the data or the output file, and 2 marks missing or invalid
    // options.
    void refusals_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        QTest::newRow("no such open contract")
            << QStringList{"HT999", "--to", "2024-01-31", "--pdf", "x.pdf"} << 1
            << "没有数据，请重新选择！";
        QTest::newRow("cut-off on the first movement")
            << QStringList{"HT100", "--from", "2023-12-01", "--to", "2024-01-01", "--pdf", "x.pdf"}
            << 1 << "指定日期范围在数据库中没有数据，无法统计！";
        QTest::newRow("folder that does not exist")
            << QStringList{"HT100", "--to", "2024-01-31", "--pdf", "无此目录/x.pdf"} << 1
            << "无法保存文件";
        QTest::newRow("no PDF file")
            << QStringList{"HT100", "--to", "2024-01-31"} << 2 << "缺少 --pdf";
        QTest::newRow("unknown format")
            << QStringList{"HT100", "--to", "2024-01-31", "--format", "3", "--pdf", "x.pdf"} << 2
            << "打印格式只能是 0、1 或 2";
        QTest::newRow("no cut-off date")
            << QStringList{"HT100", "--pdf", "x.pdf"} << 2 << "缺少 --to";
    }
    void refusals() {
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QDir here(m_dir.path());
        // Relative .pdf names are moved into m_dir, so the check at the end looks where the
        // program would have written. 无此目录/x.pdf becomes a path under a subfolder that does not
        // exist.
        for (QString &option : options)
            if (option.endsWith(QStringLiteral(".pdf")))
                option = here.filePath(option);
        const ProgramRun run =
            runProgram(QStringList{"--data-dir", m_dir.path(), "print-statement"} + options);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // No refusal may leave an x.pdf, even a partly written one.
        QVERIFY(!QFile::exists(here.filePath(QStringLiteral("x.pdf"))));
    }

  private:
    // Holds the filled store and receives every PDF these cases write.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(PrintStatementBinaryTest)
#include "tst_printstatementbinary.moc"
