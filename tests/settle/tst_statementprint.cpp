// The printed statement in its three formats, as the statement window and the print-statement
// command prepare it, written as PDF and read back (hand-worked figures: monthendfixture.h).

#include "fixtures/monthendfixture.h"
#include "fixtures/pdftext.h"
#include "fixtures/printedcells.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "print/core/pagepainter.h"
#include "settle/core/statementreport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace settle;

namespace {

OpenedStatement opened(store::Database &db, const QDate &from = {}) {
    const auto result = openStatement(db, {monthend::kContract,
                                           from.isValid() ? from : QDate(2024, 1, 1),
                                           QDate(2024, 1, 31),
                                           from.isValid(),
                                           {}});
    if (const QString *refusal = std::get_if<QString>(&result))
        qFatal("statement refused: %s", qPrintable(*refusal));
    return std::get<OpenedStatement>(result);
}

// Setting RENTAL_SHOTS to a folder keeps the PDF files there, to look at.
QString pdfPath(const QTemporaryDir &dir, const QString &name) {
    const QString shots = qEnvironmentVariable("RENTAL_SHOTS");
    return shots.isEmpty() ? dir.filePath(name + ".pdf") : QDir(shots).filePath(name + ".pdf");
}

// The printed statement's lines, read back from the PDF written for it.
QStringList printedLines(store::Database &db, const OpenedStatement &statement,
                         std::optional<PrintFormat> format, const QString &name) {
    print::Report report = statementReport(db, statement, format);
    QString error;
    const auto pages = report.prepare(&error);
    if (!pages)
        qFatal("statement not prepared: %s", qPrintable(error));
    QTemporaryDir dir;
    const QString path = pdfPath(dir, name);
    if (const QString failed = print::writePdf(*pages, path); !failed.isEmpty())
        qFatal("%s", qPrintable(failed));
    return pdfLines(path);
}

void verifyLines(const QStringList &printed, const QStringList &expected) {
    for (const QString &line : expected)
        QVERIFY2(printed.contains(line), qPrintable(line + "\nnot in\n" + printed.join(u'\n')));
}

} // namespace

class StatementPrintTest : public QObject {
    Q_OBJECT
  private slots:
    // Eight-digit amounts and six-digit quantities with four decimals print whole in every
    // format, each within its cell: no digit is cut.
    // Contract HT900, 钢管 at 30 a day printed with 4 decimals: 123456.789 issued on 01-01
    // (123456 items); 23456.789 returned on 01-11 (23456 items) with 2 stop days; 100000 held.
    // To 01-31 under method 0: 01-11 charges (10 - 2) days × 123456.789 × 30 = 29629629.36; the
    // closing row 20 days × 100000 × 30 = 60000000.00; together 89629629.36. A deposit of
    // 12345678.90: due 89629629.36 - 12345678.90 = 77283950.46.
    void largeAmountsPrintWhole_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("templatePath");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("lines"); // whole printed lines, where pinned
        const QStringList common{"29629629.36", "60000000.00", "89629629.36", "100000.0000",
                                 "123456.7890", "30.0000",     "12345678.90", "77283950.46"};
        // Format 0 with its item counts and stop days pinned: 日期, 名称, 规格日发生量, 规格结余量,
        // 日发生量, 结余量, 租用天数, 报停天数, 单价, 租金 (zeros print empty).
        QTest::newRow("format 0")
            << 0 << ":/settle/templates/statement_items.json"
            << common + QStringList{"-23456.7890", "123456.00", "100000.00"}
            << QStringList{"2024-01-01 钢管 123456.00 123456.00 123456.7890 123456.7890",
                           "2024-01-11 钢管 -23456.00 100000.00 -23456.7890 100000.0000 10 2 "
                           "30.0000 29629629.36",
                           "2024-01-31 钢管 100000.00 100000.0000 20 30.0000 60000000.00",
                           "小 计 100000.00 100000.0000 89629629.36"};
        QTest::newRow("format 1") << 1 << ":/settle/templates/statement_running.json"
                                  << common + QStringList{"23456.7890"} << QStringList{};
        QTest::newRow("format 2") << 2 << ":/settle/templates/statement_periods.json"
                                  << common + QStringList{"23456.7890"} << QStringList{};
    }
    void largeAmountsPrintWhole() {
        QFETCH(int, format);
        QFETCH(QString, templatePath);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, lines);
        TempStore temp;
        store::Database &db = temp.db();
        db.exec("INSERT INTO sp1 (namea, dj, numsb) VALUES ('钢管', 30, 4)");
        db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2)"
                " VALUES ('大华建筑', 'HT900', '否', '2024-01-01', '2024-12-31', '其它', 0)");
        db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10)"
                " VALUES ('大华建筑', 'HT900', '2024-01-01', '钢管', 123456.789, 123456.789, 0, 30,"
                " 0, 123456, 0, 0, 0, 0),"
                " ('大华建筑', 'HT900', '2024-01-11', '钢管', -23456.789, -23456.789, 0, 30, 0,"
                " -23456, 0, 2, 0, 0)");
        db.exec("INSERT INTO sp3 (khm, numa, datea, lx, a1)"
                " VALUES ('大华建筑', 'HT900', '2024-01-01', '银行', 12345678.9)");
        db.exec("UPDATE srf SET b1 = 0");
        const auto result = openStatement(db, {"HT900", {}, QDate(2024, 1, 31), false, {}});
        QVERIFY(std::holds_alternative<OpenedStatement>(result));
        print::Report report =
            statementReport(db, std::get<OpenedStatement>(result), PrintFormat(format));
        const auto pages = report.prepare();
        QVERIFY(pages);
        QTemporaryDir dir;
        const QString path = pdfPath(dir, QStringLiteral("statement_large_%1").arg(format));
        QCOMPARE(print::writePdf(*pages, path), QString());

        const QString text = pdfText(path);
        for (const QString &number : numbers)
            QVERIFY2(
                text.contains(QRegularExpression(
                    QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(number)))),
                qPrintable(number + "\nnot whole in\n" + text));
        // The deposit and the amount due print in the summary block below the grid.
        QCOMPARE(numbersOutsideCells(path, 1, templatePath, 0, {"12345678.90", "77283950.46"}),
                 QStringList());
        verifyLines(pdfLines(path), lines);
    }

    // Columns of each format. Every material prints its quantities with its own decimals (钢管 2,
    // 扣件 none); format 1 splits issues from returns and runs the rent; format 2 prints start,
    // end and days only on rows that bear rent.
    void formats_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("lines");

        const QStringList common{"租赁材料结算表",
                                 "客户名称:华兴建筑 合同号:HT100 日期从2024-01-01到2024-01-31止",
                                 "预收押金 已交租金 维修费 赔偿费 运费 应交租金", "备注 月底结清",
                                 "制表人: 客户签字: 第1页 共1页"};
        QTest::newRow("format 0") << 0 << 0
                                  << common +
                                         QStringList{"日 期 名 称 日发生量 结余量 单价 租 金",
                                                     "2024-01-05 扣件 500 500",
                                                     "2024-01-31 扣件 500 26 0.0100 130.00",
                                                     "小 计 500 130.00",
                                                     "2024-01-01 钢管 100.50 100.50",
                                                     "2024-01-11 钢管 -40.25 60.25 10 0.0400 40.20",
                                                     "2024-01-31 钢管 60.25 20 0.0400 48.20",
                                                     "小 计 60.25 88.40",
                                                     "合 计 218.40",
                                                     "100.00 50.00 20.00 10.50 30.00 128.90"};
        QTest::newRow("format 1")
            << 1 << 0
            << common + QStringList{"日 期 名 称 发出数 回收数 结余量 单价 租 金 累计租金",
                                    "2024年01月05日 扣件 500 500",
                                    "2024年01月31日 扣件 500 26 0.0100 130.00 130.00",
                                    "小 计 500 130.00 130.00",
                                    "2024年01月01日 钢管 100.50 100.50",
                                    "2024年01月11日 钢管 40.25 60.25 10 0.0400 40.20 40.20",
                                    "2024年01月31日 钢管 60.25 20 0.0400 48.20 88.40",
                                    "小 计 60.25 88.40 88.40",
                                    "合 计 218.40",
                                    "100.00 50.00 20.00 10.50 30.00 128.90"};
        QTest::newRow("format 2, rows without rent")
            << 2 << 0
            << common + QStringList{"日 期 名 称 发出数 回收数 结余量 起租日期 截止日期 单价 租 金",
                                    "2024年01月05日 扣件 500 500",
                                    "2024年01月31日 扣件 500 2024年01月05日 2024年01月31日 26 "
                                    "0.0100 130.00",
                                    "2024年01月01日 钢管 100.50 100.50",
                                    "2024年01月11日 钢管 40.25 60.25 2024年01月01日 2024年01月11日 "
                                    "10 0.0400 40.20",
                                    "合 计 218.40"};
        // 扣件 27 days × 5 = 135.00; 钢管 11 × 4.02 = 44.22 and 20 × 2.41 = 48.20; 227.42 − 89.50
        QTest::newRow("format 2, look-ahead")
            << 2 << 2
            << common + QStringList{"2024年01月05日 扣件 500 500 2024年01月05日 2024年01月31日 27 "
                                    "0.0100 135.00",
                                    "2024年01月01日 钢管 100.50 100.50 2024年01月01日 "
                                    "2024年01月11日 11 0.0400 44.22",
                                    "2024年01月11日 钢管 40.25 60.25 2024年01月12日 "
                                    "2024年01月31日 20 0.0400 48.20",
                                    "小 计 60.25 92.42",
                                    "合 计 227.42",
                                    "100.00 50.00 20.00 10.50 30.00 137.92"};
    }
    void formats() {
        QFETCH(int, format);
        QFETCH(int, method);
        QFETCH(QStringList, lines);
        TempStore temp;
        monthend::fill(temp.db(), method);
        const QStringList printed =
            printedLines(temp.db(), opened(temp.db()), PrintFormat(format),
                         QStringLiteral("statement_format%1_method%2").arg(format).arg(method));
        verifyLines(printed, lines);
    }

    // The stored format prints unless another is asked for.
    void storedFormat() {
        TempStore temp;
        monthend::fill(temp.db());
        temp.db().exec(QStringLiteral("UPDATE srf SET b6 = 1"));
        const QStringList printed =
            printedLines(temp.db(), opened(temp.db()), std::nullopt, QStringLiteral("stored"));
        verifyLines(printed, {"日 期 名 称 发出数 回收数 结余量 单价 租 金 累计租金"});
    }

    // Without the charges summary the footer after the total carries the page number and the
    // footnotes; with it, the summary does.
    void chargesSummary_data() {
        QTest::addColumn<bool>("summary");
        QTest::newRow("with the charges summary") << true;
        QTest::newRow("without") << false;
    }
    void chargesSummary() {
        QFETCH(bool, summary);
        TempStore temp;
        monthend::fill(temp.db());
        storeChargesSummary(temp.db(), summary);
        const QStringList printed =
            printedLines(temp.db(), opened(temp.db()), PrintFormat::ItemsAndStops,
                         QStringLiteral("summary_%1").arg(summary));
        const qsizetype total = printed.indexOf(QStringLiteral("合 计 218.40"));
        QVERIFY(total >= 0);
        QCOMPARE(printed.contains(QStringLiteral("预收押金 已交租金 维修费 赔偿费 运费 应交租金")),
                 summary);
        QCOMPARE(printed.contains(QStringLiteral("备注 月底结清")), summary);
        QCOMPARE(printed.value(total + (summary ? 4 : 1)),
                 QStringLiteral("制表人: 客户签字: 第1页 共1页"));
        QCOMPARE(printed.filter(QStringLiteral("第1页 共1页")).size(), 1);
    }

    // 218.40 − 100 − 50 + 20 + 10.5 − 98.90 = 0: the amount due prints as an empty cell.
    void amountDueOfZero() {
        TempStore temp;
        monthend::fill(temp.db());
        temp.db().exec(QStringLiteral("UPDATE sp2 SET a2 = -98.9"));
        const QStringList printed = printedLines(
            temp.db(), opened(temp.db()), PrintFormat::ItemsAndStops, QStringLiteral("due0"));
        verifyLines(printed, {"100.00 50.00 20.00 10.50 -98.90"});
    }

    // A charge that was never named is stored as " 其它 " and titles its column so.
    void unnamedCharge() {
        TempStore temp;
        monthend::fill(temp.db());
        temp.db().exec(QStringLiteral("UPDATE sp2 SET a1 = NULL, a2 = NULL"));
        const QStringList printed = printedLines(
            temp.db(), opened(temp.db()), PrintFormat::ItemsAndStops, QStringLiteral("unnamed"));
        QCOMPARE(temp.db().scalar(QStringLiteral("SELECT a1 FROM sp2")).toString(),
                 QStringLiteral(" 其它 "));
        QCOMPARE(temp.db().scalar(QStringLiteral("SELECT a2 FROM sp2")), QVariant(0.0));
        // 218.40 − 150 + 30.5 = 98.90, with no extra charge
        verifyLines(printed, {"预收押金 已交租金 维修费 赔偿费 其它 应交租金",
                              "100.00 50.00 20.00 10.50 98.90"});
    }

    // A date range prints its opening balances and totals the rows it shows (method 1, from
    // 2024-01-10: 钢管 4.02 + 50.61, 扣件 110.00; 164.63 − 89.50 = 75.13). A remark prints as
    // typed, brackets and all.
    void dateRange() {
        TempStore temp;
        monthend::fill(temp.db(), 1);
        temp.db().exec(QStringLiteral("UPDATE sp2 SET bz = '[PAGE#] 见[合同]'"));
        const QStringList printed = printedLines(temp.db(), opened(temp.db(), QDate(2024, 1, 10)),
                                                 PrintFormat::RunningRent, QStringLiteral("range"));
        verifyLines(printed,
                    {"客户名称:华兴建筑 合同号:HT100 日期从2024-01-10到2024-01-31止",
                     "上期结存 500", "2024年01月10日 扣件 500 22 0.0100 110.00 110.00",
                     "上期结存 100.50", "2024年01月10日 钢管 100.50 1 0.0400 4.02 4.02",
                     "2024年01月11日 钢管 40.25 60.25 21 0.0400 50.61 54.63", "合 计 164.63",
                     "100.00 50.00 20.00 10.50 30.00 75.13", "备注 [PAGE#] 见[合同]"});
    }

    // Rows and subtotals are as high as the settings say.
    void rowHeight() {
        TempStore temp;
        monthend::fill(temp.db());
        storeRowHeight(temp.db(), 32);
        print::Report report = statementReport(temp.db(), opened(temp.db()));
        const auto pages = report.prepare();
        QVERIFY(pages);
        QList<qreal> heights;
        for (const print::PreparedText &box : pages->pages.first().texts)
            if (box.text == QStringLiteral("钢管") || box.text == QStringLiteral("小  计"))
                heights << box.rect.height();
        // three rows of 钢管 and the two subtotals
        QCOMPARE(heights, (QList<qreal>{32, 32, 32, 32, 32}));
    }
};

RENTAL_TEST_MAIN(StatementPrintTest)
#include "tst_statementprint.moc"
