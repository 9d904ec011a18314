// The stock and customer-balance windows through their real controls, over the store of
// summaryfixture.h: their lists, sorting, search and printed lists read back.

#include "common/core/clock.h"
#include "common/messages.h"
#include "common/modal.h"
#include "fixtures/checkedgrid.h"
#include "fixtures/controls.h"
#include "fixtures/printedcells.h"
#include "fixtures/printedtext.h"
#include "fixtures/summaryfixture.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "print/printers.h"
#include "settle/balancewindow.h"
#include "settle/stockwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using common::ScriptedMessagesGuard;
using settle::BalanceWindow;
using settle::StockWindow;

namespace {

// Every row of a grid, its cells joined by blanks.
QStringList rowsOf(QTableView *view) {
    QStringList rows;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            cells << view->model()->index(row, c).data().toString();
        rows << cells.join(u' ');
    }
    return rows;
}

// The PDF file of what a print button prints.
QString pdfOf(QPushButton *print, const QString &file) {
    ScriptedMessagesGuard messages; // no printer installed: the user is told so
    common::ScriptedWindowsGuard windows;
    print::FakePrintersGuard printers; // none installed: straight to the preview
    QString pdf;
    windows->steps << [&](QDialog &preview) { pdf = printedPdf(preview, file); };
    print->click();
    return pdf;
}

QString printOf(QPushButton *print, const QString &file) {
    return pdfText(pdfOf(print, file));
}

bool has(const QString &text, const QString &pattern) {
    return text.contains(QRegularExpression(pattern));
}

QRadioButton *option(QWidget *window, const QString &text) {
    for (QRadioButton *button : child<QWidget>(window, "check1")->findChildren<QRadioButton *>())
        if (button->text() == text)
            return button;
    qFatal("no option %s", qPrintable(text));
}

} // namespace

class StockBalanceWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        common::Clock::set(QDateTime(QDate(2024, 1, 31), QTime(9, 0)));
        m_temp = std::make_unique<TempStore>();
        summaryfixture::fill(db());
    }
    void cleanup() {
        m_temp.reset();
        common::Clock::set({});
    }

    // Counted on opening, over the open contracts: 钢管 HT05 15 + HT01 50 + HT02 10; 扣件,
    // without an opening stock, HT01 200 + HT06 (30 - 50); 模板 HT03 10 + HT06 1; 方木 never
    // rented, so nothing is out and its stock is the opening stock.
    void stock() {
        StockWindow w(db());
        QCOMPARE(w.objectName(), QStringLiteral("kccx"));
        QCOMPARE(w.windowTitle(), QStringLiteral("租赁材料库存数据查询"));
        const QStringList expected{"钢管 1000.00 75.00 925.00", "扣件  180.00 -180.00",
                                   "模板 50.00 11.00 39.00", "方木 80.00  80.00"};
        QCOMPARE(rowsOf(checkedGrid(&w, "DBGrid1")), expected);

        const QString text = printOf(child<QPushButton>(&w, "btn1_print"), "stock.pdf");
        QVERIFY2(has(text, "租赁材料库存情况表"), qPrintable(text));
        QVERIFY2(has(text, "2024年01月31日"), qPrintable(text));
        QVERIFY2(has(text, "材料名称\\s+库存期初数\\s+已租数量\\s+现库存数量"), qPrintable(text));
        QVERIFY2(has(text, "钢管\\s+1000\\.00\\s+75\\.00\\s+925\\.00"), qPrintable(text));
        QVERIFY2(has(text, "扣件\\s+0\\.00\\s+180\\.00\\s+-180\\.00"), qPrintable(text));
        QVERIFY2(has(text, "方木\\s+80\\.00\\s+0\\.00\\s+80\\.00"), qPrintable(text));
    }

    // An opening stock that is no number: the count is refused with the store's words and the
    // catalogue is listed as it was stored.
    void stockRefusesUnreadableValue() {
        db().exec("UPDATE sp1 SET kc = 'x', kc1 = 9 WHERE namea = '模板'");
        ScriptedMessagesGuard messages;
        StockWindow w(db());
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY2(messages->shown[0].contains("数据表 sp1"), qPrintable(messages->shown[0]));
        // Not counted anew (11 out on rent); the text shows empty in a number column.
        QCOMPARE(rowsOf(checkedGrid(&w, "DBGrid1")).at(2), QStringLiteral("模板  9.00 "));
    }

    // Counted for the listed contracts, sorted by customer and then by material; the hand-worked
    // rows are those of tst_summaryqueries.
    void balance() {
        BalanceWindow w(db());
        QCOMPARE(w.objectName(), QStringLiteral("kccx1"));
        QCOMPARE(w.windowTitle(), QStringLiteral("客户租赁材料结余数据查询"));
        auto *contracts = checkedGrid(&w, "DBGrid2");
        auto *lines = checkedGrid(&w, "DBGrid1");
        auto *print = child<QPushButton>(&w, "btn1_edit");
        QCOMPARE(rowsOf(contracts), (QStringList{"HT05 戊公司", "HT01 甲公司", "HT02 乙公司",
                                                 "HT03 丙公司", "HT06 己\"公司"}));
        QCOMPARE(rowsOf(lines), QStringList());
        QVERIFY(!print->isEnabled());
        QVERIFY(option(&w, "客户名称")->isChecked());

        child<QPushButton>(&w, "btn1_add")->click();
        // By pinyin: 丙 己 甲 戊 乙; 钢管 扣件 模板.
        QCOMPARE(rowsOf(lines),
                 (QStringList{"丙公司 模板 10.00  10.00", "己\"公司 扣件 30.00 50.00 -20.00",
                              "己\"公司 模板 1.00  1.00", "甲公司 钢管 100.00 50.00 50.00",
                              "甲公司 扣件 200.00  200.00", "戊公司 钢管 20.00 5.00 15.00",
                              "乙公司 钢管 10.00  10.00"}));
        QVERIFY(print->isEnabled());
        option(&w, "材料名称")->click();
        QCOMPARE(rowsOf(lines),
                 (QStringList{"戊公司 钢管 20.00 5.00 15.00", "甲公司 钢管 100.00 50.00 50.00",
                              "乙公司 钢管 10.00  10.00", "甲公司 扣件 200.00  200.00",
                              "己\"公司 扣件 30.00 50.00 -20.00", "丙公司 模板 10.00  10.00",
                              "己\"公司 模板 1.00  1.00"}));
    }

    // A search looks through the settled contracts too, and a count covers what it lists.
    void searchIncludesSettled() {
        BalanceWindow w(db());
        auto *search = child<QLineEdit>(&w, "Edit1");
        typeInto(search, "丁");
        QCOMPARE(rowsOf(checkedGrid(&w, "DBGrid2")), QStringList{"HT04 丁公司"});
        child<QPushButton>(&w, "btn1_add")->click();
        QCOMPARE(rowsOf(checkedGrid(&w, "DBGrid1")),
                 QStringList{"丁公司 钢管 7.00  7.00"}); // 扣件 only returned: no row
        search->clear();
        QCOMPARE(checkedGrid(&w, "DBGrid2")->model()->rowCount(), 6);
    }

    void balancePrint_data() {
        QTest::addColumn<bool>("byMaterial");
        QTest::newRow("by customer, no subtotals") << false;
        QTest::newRow("by material, with subtotals") << true;
    }
    void balancePrint() {
        QFETCH(bool, byMaterial);
        BalanceWindow w(db());
        child<QPushButton>(&w, "btn1_add")->click();
        if (byMaterial)
            option(&w, "材料名称")->click();
        const QString text =
            printOf(child<QPushButton>(&w, "btn1_edit"),
                    byMaterial ? QStringLiteral("balance_material.pdf") : "balance_customer.pdf");
        QVERIFY2(has(text, "客户租赁材料结余数量情况表"), qPrintable(text));
        QVERIFY2(has(text, "客户名称\\s+材料名称\\s+发出数量\\s+回收数量\\s+结余数量"),
                 qPrintable(text));
        // Each row names its contract beside its customer.
        QVERIFY2(has(text, "己\"公司\\s+HT06\\s+扣件\\s+30\\.0000\\s+50\\.0000\\s+-20\\.0000"),
                 qPrintable(text));
        QVERIFY2(has(text, "甲公司\\s+HT01\\s+钢管\\s+100\\.0000\\s+50\\.0000\\s+50\\.0000"),
                 qPrintable(text));
        QVERIFY2(has(text, "第1页\\s+共1页"), qPrintable(text));
        // 扣件 200 + 30, 0 + 50, 200 - 20; 模板 10 + 1; 钢管 20 + 100 + 10, 5 + 50, 15 + 50 + 10.
        const QStringList subtotals{"230\\.0000\\s+50\\.0000\\s+180\\.0000",
                                    "11\\.0000\\s+0\\.0000\\s+11\\.0000",
                                    "130\\.0000\\s+55\\.0000\\s+75\\.0000"};
        for (const QString &subtotal : subtotals)
            QVERIFY2(has(text, "小 *计\\s+" + subtotal) == byMaterial, qPrintable(text));
    }

    // Six-digit quantities with four decimals and eight-digit stock print whole, each within its
    // cell: HT900 and HT901 of 大华建筑 each issued 123456.789 of 钢管 and returned 23456.789,
    // 100000 held each, 246913.578 issued in all; the opening stock 12345678.9 leaves 12145678.9.
    void largeAmountsPrintWhole_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("templatePath");
        QTest::addColumn<QStringList>("numbers");
        const QStringList rows{"123456.7890", "23456.7890", "100000.0000"};
        QTest::newRow("balance by customer")
            << "客户名称"
            << ":/settle/templates/balance_by_customer.json" << rows;
        QTest::newRow("balance by material")
            << "材料名称"
            << ":/settle/templates/balance_by_material.json"
            << rows + QStringList{"246913.5780", "46913.5780", "200000.0000"};
        QTest::newRow("stock") << QString() << ":/settle/templates/stock_list.json"
                               << QStringList{"12345678.90", "200000.00", "12145678.90"};
    }
    void largeAmountsPrintWhole() {
        QFETCH(QString, list);
        QFETCH(QString, templatePath);
        QFETCH(QStringList, numbers);
        TempStore temp;
        store::Database &large = temp.db();
        large.exec("INSERT INTO sp1 (namea, dj, kc, numsb) VALUES ('钢管', 1, 12345678.9, 4)");
        large.exec("INSERT INTO sp2 (numa, khm, jz, begina, enda) VALUES"
                   " ('HT900', '大华建筑', '否', '2024-01-01', '2024-12-31'),"
                   " ('HT901', '大华建筑', '否', '2024-01-01', '2024-12-31')");
        for (const char *contract : {"HT900", "HT901"})
            large.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a4, a6, a8) VALUES"
                       " ('大华建筑', ?, '2024-01-01', '钢管', 123456.789, 123456.789, 1, 0, 0),"
                       " ('大华建筑', ?, '2024-01-11', '钢管', -23456.789, -23456.789, 1, 0, 0)",
                       {contract, contract});
        QString pdf;
        if (list.isEmpty()) {
            StockWindow w(large);
            pdf = pdfOf(child<QPushButton>(&w, "btn1_print"), "stock_large.pdf");
        } else {
            BalanceWindow w(large);
            child<QPushButton>(&w, "btn1_add")->click();
            option(&w, list)->click();
            pdf = pdfOf(child<QPushButton>(&w, "btn1_edit"), "balance_large.pdf");
        }
        const QString text = pdfText(pdf);
        for (const QString &number : numbers)
            QVERIFY2(
                has(text,
                    QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(number))),
                qPrintable(number + "\nnot whole in\n" + text));
        QCOMPARE(numbersOutsideCells(pdf, 1, templatePath, 0), QStringList());
    }

  private:
    store::Database &db() { return m_temp->db(); }
    std::unique_ptr<TempStore> m_temp;
};

RENTAL_TEST_MAIN(StockBalanceWindowsTest)
#include "tst_stockbalancewindows.moc"
