// Sheets written as Excel workbooks and CSV files, read back as a spreadsheet program reads them:
// numbers stored as numbers with the Excel form of the column's picture (or their own), dates as
// dates, text with its Chinese; files written whole or not at all.

#include "common/core/formats.h"
#include "common/sheets/excelformat.h"
#include "common/sheets/sheetfile.h"
#include "fixtures/files.h"
#include "fixtures/workbookxml.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using namespace exporting;

namespace {

const QString kMoney = QString::fromLatin1(common::format::kMoney);
const QString kDate = QString::fromLatin1(common::format::kDate);
const QString kQuantity = QString::fromLatin1(common::format::kQuantity4);

// A customer's lines: Chinese text with a comma and a quote, a negative, a zero and an empty
// amount, dates and a missing date, quantities to round.
Sheet lines() {
    return {QStringLiteral("租赁费用"),
            {{QStringLiteral("客户名称"), {}},
             {QStringLiteral("金额"), kMoney},
             {QStringLiteral("日期"), kDate},
             {QStringLiteral("数量"), kQuantity}},
            {{QStringLiteral("北京建工,一公司"), -12.5, QDate(2024, 3, 5), 0.0},
             {QStringLiteral("钢管\"甲\""), 0.0, Cell{}, 1234.56789},
             {Cell{}, 1500.0, QDate(2023, 12, 31), -3.0}}};
}

// Lets a write past `bytes` fail as on a full disk, for the lifetime of the guard.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

  private:
    rlimit m_before{};
    void (*m_handler)(int);
};

} // namespace

class SheetFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void excelFormats_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("excel");
        // A zero section that shows nothing stays empty; Excel would show nothing for an empty
        // negative section, so the minus is written out.
        QTest::newRow("money") << kMoney << "#0.00;-#0.00;";
        QTest::newRow("quantity") << kQuantity << "#0.0000;-#0.0000;";
        QTest::newRow("days") << "#0;-#0;#"
                              << "#0;-#0;";
        QTest::newRow("pieces") << "#;"
                                << "#;-#;";
        QTest::newRow("zero shown") << "0.00"
                                    << "0.00;-0.00;0.00";
        QTest::newRow("literal") << "#0.00元;-#0.00元;#"
                                 << "#0.00\\元;-#0.00\\元;";
        QTest::newRow("date") << kDate << "yyyy-mm-dd";
        QTest::newRow("none") << QString() << QString();
    }
    void excelFormats() {
        QFETCH(QString, picture);
        QFETCH(QString, excel);
        QCOMPARE(excelFormat(picture), excel);
    }

    void workbookReadBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("费用.xlsx"));
        QCOMPARE(writeSheet(lines(), path, FileKind::Excel), QString());
        const WorkbookXml book(path);
        QVERIFY(book.isValid());
        QVERIFY(book.workbookXml().contains(QStringLiteral("name=\"租赁费用\"")));

        // The header row: captions as text, frozen above the rows.
        QVERIFY(book.isText("A1"));
        QCOMPARE(book.value("A1"), QStringLiteral("客户名称"));
        QCOMPARE(book.value("D1"), QStringLiteral("数量"));
        QVERIFY(book.sheetXml().contains("<pane ySplit=\"1\" topLeftCell=\"A2\""));
        QVERIFY(book.sheetXml().contains("state=\"frozen\""));

        QVERIFY(book.isText("A2"));
        QCOMPARE(book.value("A2"), QStringLiteral("北京建工,一公司"));
        QCOMPARE(book.value("A3"), QStringLiteral("钢管\"甲\""));
        QVERIFY(book.cell("A4").isEmpty()); // nothing written for an empty cell

        // Amounts are numbers; a zero is stored as 0 and its format shows nothing.
        for (const char *ref : {"B2", "B3", "B4", "D2", "D3", "D4"})
            QVERIFY2(book.isNumber(ref), ref);
        QCOMPARE(book.value("B2"), QStringLiteral("-12.5"));
        QCOMPARE(book.value("B3"), QStringLiteral("0"));
        QCOMPARE(book.value("B4"), QStringLiteral("1500"));
        QCOMPARE(book.numberFormat("B2"), QStringLiteral("#0.00;-#0.00;"));
        // The quantity as the grid shows it, four decimals: 1234.5679.
        QCOMPARE(book.value("D3"), QStringLiteral("1234.5679"));
        QCOMPARE(book.numberFormat("D3"), QStringLiteral("#0.0000;-#0.0000;"));

        // Dates are day numbers counted from 1899-12-30: 2024-01-01 is 45292, so 2024-03-05 is
        // 45292 + 31 + 29 + 4; 2023-12-31 the day before 2024-01-01.
        QVERIFY(book.isNumber("C2"));
        QCOMPARE(book.value("C2").toDouble(), 45356.0);
        QCOMPARE(book.value("C4").toDouble(), 45291.0);
        QCOMPARE(book.numberFormat("C2"), QStringLiteral("yyyy-mm-dd"));
        QVERIFY(book.cell("C3").isEmpty());

        // Widths follow the widest text, a Chinese character counting twice: "北京建工,一公司" is
        // 7 characters of two and one comma (15), the amounts' "-12.50" and "1500.00" 7, their
        // caption 4.
        QVERIFY2(book.columnWidth(1) >= 15 && book.columnWidth(1) < 20,
                 qPrintable(QString::number(book.columnWidth(1))));
        QVERIFY(book.columnWidth(2) >= 7 && book.columnWidth(2) < book.columnWidth(1));
    }

    void csvReadBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("费用.csv"));
        QCOMPARE(writeSheet(lines(), path, FileKind::Csv), QString());
        const QByteArray bytes = readFile(path);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // Cells as the grid shows them: a zero amount empty, a quantity with four decimals;
        // the comma and the quotes quoted.
        QCOMPARE(QString::fromUtf8(bytes.mid(3)),
                 QStringLiteral("客户名称,金额,日期,数量\n"
                                "\"北京建工,一公司\",-12.50,2024-03-05,\n"
                                "\"钢管\"\"甲\"\"\",,,1234.5679\n"
                                ",1500.00,2023-12-31,-3.0000\n"));
    }

    // Numbers that bring their own pictures, as a printed report's column of quantities of
    // materials with different decimals, amounts under them: each shows and is stored as its
    // own picture says, 1.115 as 1.12 (half away from zero on its decimal form).
    void figuresKeepTheirOwnPictures() {
        const Sheet sheet{QStringLiteral("结算单"),
                          {{QStringLiteral("结余量"), {}}},
                          {{Figure{100.5, QStringLiteral("#0.00;-#0.00")}},
                           {Figure{500, QStringLiteral("#0;-#0")}},
                           {Figure{1.115, QStringLiteral("#0.00;-#0.00")}},
                           {Figure{-0.04, QStringLiteral("#0.0000;-#0.0000")}}}};
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("结算单.csv"));
        QCOMPARE(writeSheet(sheet, csv, FileKind::Csv), QString());
        QCOMPARE(QString::fromUtf8(readFile(csv).mid(3)),
                 QStringLiteral("结余量\n100.50\n500\n1.12\n-0.0400\n"));
        const QString xlsx = dir.filePath(QStringLiteral("结算单.xlsx"));
        QCOMPARE(writeSheet(sheet, xlsx, FileKind::Excel), QString());
        const WorkbookXml book(xlsx);
        const QList<std::tuple<const char *, const char *, const char *>> cells{
            {"A2", "100.5", "#0.00;-#0.00;#0.00"},
            {"A3", "500", "#0;-#0;#0"},
            {"A4", "1.12", "#0.00;-#0.00;#0.00"},
            {"A5", "-0.04", "#0.0000;-#0.0000;#0.0000"}};
        for (const auto &[ref, value, format] : cells) {
            QVERIFY2(book.isNumber(ref), ref);
            QCOMPARE(book.value(ref), QString::fromLatin1(value));
            QCOMPARE(book.numberFormat(ref), QString::fromLatin1(format));
        }
    }

    void failedWriteLeavesNoFile_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("excel") << int(FileKind::Excel);
        QTest::newRow("csv") << int(FileKind::Csv);
    }
    // A folder that is not there: nothing written, and the message says which file.
    void failedWriteLeavesNoFile() {
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path =
            dir.filePath(QStringLiteral("没有的文件夹/费用") + suffixOf(FileKind(kind)));
        const QString error = writeSheet(lines(), path, FileKind(kind));
        QVERIFY(error.startsWith(QStringLiteral("无法保存文件“%1”").arg(path)));
        QVERIFY(!QFileInfo::exists(path));
    }

    // A disk that fills up halfway through: the file that was there stays as it was, and no
    // half-written file is left beside it.
    void fullDiskKeepsTheOldFile_data() { failedWriteLeavesNoFile_data(); }
    void fullDiskKeepsTheOldFile() {
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("费用") + suffixOf(FileKind(kind)));
        QVERIFY(writeFile(path, "上个月的文件"));
        Sheet many = lines();
        for (int i = 0; i < 2000; ++i)
            many.rows.append(lines().rows);
        QString error;
        {
            const FileSizeLimit full(4096);
            error = writeSheet(many, path, FileKind(kind));
        }
        QVERIFY2(error.startsWith(QStringLiteral("无法保存文件")), qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("上个月的文件"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(path).fileName()});
        // With room again the same write replaces it.
        QCOMPARE(writeSheet(many, path, FileKind(kind)), QString());
        QVERIFY(readFile(path).size() > 4096);
    }
};

QTEST_GUILESS_MAIN(SheetFilesTest)
#include "tst_sheetfiles.moc"
