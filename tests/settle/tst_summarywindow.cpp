// The distribution and fee summary windows through their real controls, over the store of
// summaryfixture.h with today 2024-01-31: the lines of a run, when printing is open, the printed
// pages read back, and a run that fails or is cancelled.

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
#include "settle/summarywindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

using common::ScriptedMessagesGuard;
using settle::SummaryWindowKind;

namespace {

const SummaryWindowKind &kindOf(bool fees) {
    return fees ? SummaryWindowKind::fees() : SummaryWindowKind::distribution();
}

// A summary window and its controls.
struct Screen {
    Screen(store::Database &db, const SummaryWindowKind &kind) : w(db, kind) { w.show(); }

    // The shown texts of the column titled so.
    QStringList column(QTableView *view, const QString &title) const {
        for (int c = 0; c < view->model()->columnCount(); ++c)
            if (view->model()->headerData(c, Qt::Horizontal).toString() == title) {
                QStringList texts;
                for (int row = 0; row < view->model()->rowCount(); ++row)
                    texts << view->model()->index(row, c).data().toString();
                return texts;
            }
        qFatal("no column titled %s", qPrintable(title));
    }
    QStringList shownTitles() const {
        QStringList titles;
        for (int c = 0; c < lines->model()->columnCount(); ++c)
            if (!lines->isColumnHidden(c))
                titles << lines->model()->headerData(c, Qt::Horizontal).toString();
        return titles;
    }
    QRadioButton *materialMode(const QString &text) const {
        for (QRadioButton *button : child<QWidget>(&w, "check2")->findChildren<QRadioButton *>())
            if (button->text() == text)
                return button;
        qFatal("no choice %s", qPrintable(text));
    }

    settle::SummaryWindow w;
    QTableView *contracts = checkedGrid(&w, "DBGrid100");
    QTableView *lines = checkedGrid(&w, "DBGrid2");
    QLineEdit *search = child<QLineEdit>(&w, "Edit1");
    QDateEdit *date = child<QDateEdit>(&w, "d1");
    QLabel *customer = child<QLabel>(&w, "DBText1");
    QSpinBox *rowHeight = child<QSpinBox>(&w, "UpDown5");
    QLineEdit *rowHeightText = child<QLineEdit>(&w, "Edit7");
    QPushButton *print = child<QPushButton>(&w, "BitBtn1");
    QPushButton *run = child<QPushButton>(&w, "btn1_add");
};

// The printed report of the print button: its text as poppler reads it, its page count and the
// PDF file it was written to (kept in RENTAL_SHOTS when that names a folder).
struct Printed {
    QString text;
    qsizetype pages = 0;
    QString pdf;
};

Printed printOf(Screen &s, const QString &file) {
    ScriptedMessagesGuard messages; // no printer installed: the user is told so
    common::ScriptedWindowsGuard windows;
    print::FakePrintersGuard printers; // none installed: straight to the preview
    Printed printed;
    windows->steps << [&](QDialog &preview) {
        printed.pages = static_cast<print::PreviewWindow &>(preview).view()->report().pages.size();
        printed.pdf = printedPdf(preview, file);
        printed.text = pdfText(printed.pdf);
    };
    s.print->click();
    return printed;
}

void addMaterials(store::Database &db, const QStringList &names) {
    for (const QString &name : names)
        db.exec("INSERT INTO sp1 (namea, dj, kc, numsb) VALUES (?, 1, 0, 4)", {name});
}

bool has(const QString &text, const QString &pattern) {
    return text.contains(QRegularExpression(pattern));
}

} // namespace

class SummaryWindowTest : public QObject {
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

    void kinds_data() {
        QTest::addColumn<bool>("fees");
        QTest::newRow("distribution") << false;
        QTest::newRow("fees") << true;
    }

    // The window opens on today with the open contracts and an empty grid; the distribution
    // summary titles its material columns by the catalogue and hides the others.
    void opens_data() { kinds_data(); }
    void opens() {
        QFETCH(bool, fees);
        Screen s(db(), kindOf(fees));
        QCOMPARE(s.w.objectName(), fees ? QString("czbhz1") : QString("czbhz"));
        QCOMPARE(s.w.windowTitle(),
                 fees ? QString("数据汇总(租赁费用结算表)") : QString("数据汇总(租赁材料分布表)"));
        QCOMPARE(child<QLabel>(&s.w, "Panel1")->text(), QStringLiteral("数据汇总系统"));
        QCOMPARE(s.column(s.contracts, "合同号"),
                 (QStringList{"HT05", "HT01", "HT02", "HT03", "HT06"}));
        QCOMPARE(s.date->date(), QDate(2024, 1, 31));
        QCOMPARE(s.lines->model()->rowCount(), 0);
        QVERIFY(!s.lines->isEnabled());
        QVERIFY(!s.print->isEnabled());
        QCOMPARE(s.rowHeightText->text(), QStringLiteral("20"));
        const QStringList titles =
            fees ? QStringList{"客户名称",       "合同号",         "租金费",
                               "维修费",         "赔偿费",         "已交押金(银行)",
                               "已交押金(现金)", "已交租金(银行)", "已交租金(现金)",
                               "应收租金",       "是否结帐"}
                 : QStringList{"单位名称", "合同号",   "维修费",   "赔偿费",  "押金",
                               "钢管",     "扣件",     "模板",     "方木",    "日租金",
                               "累计租金", "已交租金", "应收租金", "是否结账"};
        QCOMPARE(s.shownTitles(), titles);
    }

    // One line per listed open contract with a movement by the cut-off date, by contract number;
    // the figures are those worked out in tst_summarylines.
    void runShowsLines_data() { kinds_data(); }
    void runShowsLines() {
        QFETCH(bool, fees);
        Screen s(db(), kindOf(fees));
        s.run->click();
        QCOMPARE(s.column(s.lines, "合同号"), (QStringList{"HT01", "HT03", "HT05", "HT06"}));
        QVERIFY(s.lines->isEnabled());
        QVERIFY(s.print->isEnabled());
        QCOMPARE(s.customer->text(), QStringLiteral("甲公司"));
        s.lines->setCurrentIndex(s.lines->model()->index(3, 1));
        QCOMPARE(s.customer->text(), QStringLiteral("己\"公司"));
        // HT01's receivable differs: the fee summary counts its rent of 旧料 too.
        const QStringList receivable{fees ? "3615.50" : "2865.50", "-800.00", "450.00", "151.01"};
        QCOMPARE(s.column(s.lines, "应收租金"), receivable);
        if (fees) {
            QCOMPARE(s.column(s.lines, "已交押金(银行)"),
                     (QStringList{"500.00", "", "100.00", ""}));
            QCOMPARE(s.column(s.lines, "已交押金(现金)"),
                     (QStringList{"1200.00", "1000.00", "", ""}));
        } else {
            QCOMPARE(s.column(s.lines, "钢管"), (QStringList{"60.00", "", "15.00", ""}));
            QCOMPARE(s.column(s.lines, "扣件"), (QStringList{"200.00", "", "", "-20.00"}));
            QCOMPARE(s.column(s.lines, "累计租金"),
                     (QStringList{"4800.00", "200.00", "550.00", "151.01"}));
        }
    }

    // Printing follows the lines shown: a change of the search text or the date closes it until
    // the next run; the fee summary's material choice does not.
    void printEnabled_data() { kinds_data(); }
    void printEnabled() {
        QFETCH(bool, fees);
        Screen s(db(), kindOf(fees));
        s.run->click();
        QVERIFY(s.print->isEnabled());
        s.date->setFocus();
        QTest::keyClick(s.date, Qt::Key_Return); // moves on; the date stays as it was
        QVERIFY(s.print->isEnabled());
        typeInto(s.search, "HT0");
        QVERIFY(!s.print->isEnabled());
        s.run->click();
        QVERIFY(s.print->isEnabled());
        s.date->setDate(QDate(2024, 1, 30));
        QVERIFY(!s.print->isEnabled());
        s.date->setDate(QDate(2024, 1, 31));
        QVERIFY(!s.print->isEnabled());
        s.run->click();
        if (fees) {
            s.materialMode("分类材料")->click();
            child<QComboBox>(&s.w, "box1")->setCurrentIndex(2);
            QVERIFY(s.print->isEnabled());
        }
        typeInto(s.search, "无此合同");
        QCOMPARE(s.contracts->model()->rowCount(), 0);
        s.run->click(); // nothing listed: no line, nothing to print
        QCOMPARE(s.lines->model()->rowCount(), 0);
        QVERIFY(!s.lines->isEnabled());
        QVERIFY(!s.print->isEnabled());
    }

    // A double quote in the search is a character like any other; a double click in the list
    // runs the summary over the whole list.
    void searchWithQuoteAndDoubleClick() {
        Screen s(db(), SummaryWindowKind::distribution());
        typeInto(s.search, "\"");
        QCOMPARE(s.column(s.contracts, "合同号"), QStringList{"HT06"});
        s.search->clear();
        typeInto(s.search, "公司");
        QCOMPARE(s.contracts->model()->rowCount(), 5);
        emit s.contracts->doubleClicked(s.contracts->model()->index(1, 0));
        QCOMPARE(s.column(s.lines, "合同号"), (QStringList{"HT01", "HT03", "HT05", "HT06"}));
    }

    void enterInTheListCloses() {
        Screen s(db(), SummaryWindowKind::distribution());
        s.contracts->setFocus();
        QTest::keyClick(s.contracts, Qt::Key_Return);
        QVERIFY(!s.w.isVisible());
        QCOMPARE(s.w.result(), int(QDialog::Rejected));
    }

    // The arrows store the printed row height at once; typed keys change nothing.
    void rowHeight_data() { kinds_data(); }
    void rowHeight() {
        QFETCH(bool, fees);
        db().exec("UPDATE srf SET b9 = 11, b10 = 998");
        Screen s(db(), kindOf(fees));
        const QString column = fees ? "b10" : "b9";
        QCOMPARE(s.rowHeight->value(), fees ? 998 : 11);
        typeInto(s.rowHeightText, "5");
        QCOMPARE(s.rowHeight->value(), fees ? 998 : 11);
        s.rowHeight->stepUp();
        s.rowHeight->stepUp();
        QCOMPARE(s.rowHeightText->text(), fees ? QString("999") : QString("13"));
        QCOMPARE(db().scalar("SELECT " + column + " FROM srf").toInt(), fees ? 999 : 13);
        QCOMPARE(db().scalar("SELECT " + QString(fees ? "b9" : "b10") + " FROM srf").toInt(),
                 fees ? 11 : 998);
    }

    // 分类材料 limits the rent to the material picked, or to the first when none is.
    void materialChoice_data() {
        QTest::addColumn<int>("picked"); // index in box1, -1 for none
        QTest::addColumn<QStringList>("contracts");
        QTest::addColumn<QStringList>("rent");
        // 钢管: HT01 1000 + 1200 (worked out in tst_summarylines), HT05 400 + 150.
        QTest::newRow("none picked: 钢管")
            << -1 << QStringList{"HT01", "HT05"} << QStringList{"2200.00", "550.00"};
        // 模板: HT03 10 × 10 days × 2; HT06 1 × 1 day × 1.005, rounded from 15 digits.
        QTest::newRow("模板") << 2 << QStringList{"HT03", "HT06"} << QStringList{"200.00", "1.01"};
    }
    void materialChoice() {
        QFETCH(int, picked);
        QFETCH(QStringList, contracts);
        QFETCH(QStringList, rent);
        Screen s(db(), SummaryWindowKind::fees());
        auto *box = child<QComboBox>(&s.w, "box1");
        QCOMPARE(box->count(), 4);
        QCOMPARE(box->currentText(), QString());
        QVERIFY(!box->isEnabled());
        QVERIFY(s.materialMode("全部材料")->isChecked());
        s.materialMode("分类材料")->click();
        QVERIFY(box->isEnabled());
        box->setCurrentIndex(picked);
        s.run->click();
        QCOMPARE(s.column(s.lines, "合同号"), contracts);
        QCOMPARE(s.column(s.lines, "租金费"), rent);
        s.materialMode("全部材料")->click();
        QVERIFY(!box->isEnabled());
    }

    // 6 materials print on one page; a seventh brings the continuation page, whose headings of
    // absent materials stay empty.
    void distributionPrint_data() {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<int>("pages");
        QTest::newRow("6 materials: one page") << QStringList{"顶托", "底座"} << 1;
        QTest::newRow("7 materials: two pages") << QStringList{"顶托", "底座", "跳板"} << 2;
    }
    void distributionPrint() {
        QFETCH(QStringList, added);
        QFETCH(int, pages);
        addMaterials(db(), added);
        // HT06's 模板 at 1.5 rather than 1.005: a daily-rent total that needs no rounding.
        db().exec("UPDATE czb SET a4 = 1.5 WHERE numa = 'HT06' AND namea = '模板'");
        Screen s(db(), SummaryWindowKind::distribution());
        s.run->click();
        const Printed printed =
            printOf(s, QStringLiteral("distribution_%1.pdf").arg(added.size() + 4));
        const QString &text = printed.text;
        QCOMPARE(printed.pages, pages);
        QVERIFY2(has(text, "材料分布汇总表\\s"), qPrintable(text));
        QVERIFY2(has(text, "结帐类型:未结帐\\s+截止日期:2024年1月31日\\s+2024年01月31日"),
                 qPrintable(text));
        QVERIFY2(has(text,
                     "单 *位 *名 *称\\s+维修费\\s+赔偿费\\s+钢管\\s+扣件\\s+模板\\s+方木\\s+"
                     "顶托\\s+底座\\s+日租金\\s+累计租金\\s+预收押金\\s+已收租金\\s+应收租金"),
                 qPrintable(text));
        // Each line names its contract. HT01: 钢管 60 and 扣件 200 held, the other materials
        // empty; 60 × 1 + 200 × 0.5 a day.
        QVERIFY2(has(text, "甲公司\\s+HT01\\s*\\(否\\)\\s+120\\.00\\s+45\\.50\\s+60\\.00\\s+"
                           "200\\.00\\s+160\\.00\\s+4800\\.00\\s+1700\\.00\\s+400\\.00\\s+"
                           "2865\\.50"),
                 qPrintable(text));
        // 钢管 60 + 15, 扣件 200 - 20, 模板 10 + 1; a day 160 + 20 + 15 + (-20 × 0.5 + 1.5);
        // rent 4800 + 200 + 550 + 151.50 (扣件 150 and 模板 1 day × 1.5); deposits 1700 + 1000
        // + 100; receivable 2865.5 - 800 + 450 + 151.5.
        QVERIFY2(has(text, "合 *计\\s+120\\.00\\s+45\\.50\\s+75\\.00\\s+180\\.00\\s+11\\.00\\s+"
                           "186\\.50\\s+5701\\.50\\s+2800\\.00\\s+400\\.00\\s+2667\\.00"),
                 qPrintable(text));
        QVERIFY2(has(text, QStringLiteral("第1页\\s+共%1页").arg(pages)), qPrintable(text));
        if (pages == 1) {
            QVERIFY2(!text.contains("续表"), qPrintable(text));
            return;
        }
        QVERIFY2(has(text, "材料分布汇总表\\(续表\\)"), qPrintable(text));
        // The eighth to fifteenth headings are empty: 跳板 stands right before 日租金.
        QVERIFY2(has(text, "单位名称\\(是否结账\\)\\s+维修费\\s+赔偿费\\s+跳板\\s+日租金"),
                 qPrintable(text));
        QVERIFY2(has(text, "甲公司\\s+HT01\\(否\\)\\s+120\\.00\\s+45\\.50\\s+160\\.00\\s+"
                           "4800\\.00\\s+1700\\.00\\s+400\\.00\\s+2865\\.50"),
                 qPrintable(text));
        // The continuation's totals: the same sums as the first page's, 跳板 held by nobody.
        QVERIFY2(has(text, "合 *计\\s+120\\.00\\s+45\\.50\\s+186\\.50\\s+5701\\.50\\s+"
                           "2800\\.00\\s+400\\.00\\s+2667\\.00"),
                 qPrintable(text));
        QVERIFY2(has(text, "第2页\\s+共2页"), qPrintable(text));
    }

    // One page with the spanning headings, each line's totals of deposits and rent paid and
    // the sums of every column.
    void feePrint() {
        Screen s(db(), SummaryWindowKind::fees());
        s.run->click();
        const Printed printed = printOf(s, QStringLiteral("fees.pdf"));
        const QString &text = printed.text;
        QCOMPARE(printed.pages, 1);
        QVERIFY2(has(text, "租赁费汇总表\\s"), qPrintable(text));
        QVERIFY2(has(text, "结帐类型:未结帐,全部材料\\s+截止日期:2024年1月31日\\s+2024年01月31日"),
                 qPrintable(text));
        QVERIFY2(has(text, "已交押金\\s+已交租金"), qPrintable(text));
        QVERIFY2(has(text, "银行\\s+现金\\s+合计\\s+银行\\s+现金\\s+合计"), qPrintable(text));
        // HT01: deposits 500 + 1200, rent paid 300 + 100.
        QVERIFY2(has(text, "甲公司\\s+\\(否\\)\\s+HT01\\s+5550\\.00\\s+120\\.00\\s+45\\.50\\s+"
                           "500\\.00\\s+1200\\.00\\s+1700\\.00\\s+300\\.00\\s+100\\.00\\s+"
                           "400\\.00\\s+3615\\.50"),
                 qPrintable(text));
        QVERIFY2(has(text, "丙公司\\s+\\(否\\)\\s+HT03\\s+200\\.00\\s+1000\\.00\\s+1000\\.00\\s+"
                           "-800\\.00"),
                 qPrintable(text));
        // Rent 5550 + 200 + 550 + 151.01; deposits by bank 500 + 100, in cash 1200 + 1000;
        // receivable 3615.5 - 800 + 450 + 151.01.
        QVERIFY2(has(text, "合 *计\\s+6451\\.01\\s+120\\.00\\s+45\\.50\\s+600\\.00\\s+2200\\.00\\s+"
                           "2800\\.00\\s+300\\.00\\s+100\\.00\\s+400\\.00\\s+3416\\.51"),
                 qPrintable(text));
        QVERIFY2(has(text, "第1页\\s+共1页"), qPrintable(text));
    }

    // The printed heading follows the controls as they stand when 打印 is pressed, also when
    // the material choice changed after the run.
    void feeHeadingFollowsTheControls() {
        Screen s(db(), SummaryWindowKind::fees());
        s.run->click();
        s.materialMode("分类材料")->click();
        QVERIFY(s.print->isEnabled());
        QVERIFY2(has(printOf(s, QStringLiteral("fees_heading.pdf")).text,
                     "结帐类型:未结帐,钢管\\s+截止日期:2024年1月31日"),
                 "none picked: the first material");
        child<QComboBox>(&s.w, "box1")->setCurrentIndex(2);
        QVERIFY2(has(printOf(s, QStringLiteral("fees_heading.pdf")).text,
                     "结帐类型:未结帐,模板\\s+截止日期:2024年1月31日"),
                 "模板 picked");
    }

    // Whenever the window becomes active again (after the preview, a message), it runs its
    // activation anew: today's date and all open contracts, the search text kept.
    void activationRunsAgain_data() { kinds_data(); }
    void activationRunsAgain() {
        QFETCH(bool, fees);
        Screen s(db(), kindOf(fees));
        s.run->click();
        typeInto(s.search, "HT01");
        QCOMPARE(s.contracts->model()->rowCount(), 1);
        s.date->setDate(QDate(2024, 1, 15));
        db().exec("UPDATE srf SET b9 = 30, b10 = 40");
        QEvent activated(QEvent::WindowActivate);
        QApplication::sendEvent(&s.w, &activated);
        QCOMPARE(s.date->date(), QDate(2024, 1, 31));
        QCOMPARE(s.column(s.contracts, "合同号"),
                 (QStringList{"HT05", "HT01", "HT02", "HT03", "HT06"}));
        QCOMPARE(s.search->text(), QStringLiteral("HT01"));
        QCOMPARE(s.rowHeight->value(), fees ? 40 : 30);
    }

    // Eight-digit amounts, a negative one among them, and six-digit quantities print whole on
    // both pages of the distribution summary and on the fee summary: no digit is cut by its
    // cell. Seven materials at 2 a day, so that the seventh prints on the continuation page.
    //   HT900 大华建筑: 123456.78 of the first and of the seventh material issued on 01-01, held
    //     30 days to 01-31: 30 × 123456.78 × 2 = 7407406.80 each, 14814813.60 in all, a day
    //     493827.12; deposit 12345678.90 by bank, rent paid 1000000.00 by bank, repairs
    //     12345678.90, compensation 23456789.01; receivable 14814813.60 - 1000000 - 12345678.90
    //     + 12345678.90 + 23456789.01 = 37271602.61.
    //   HT901 小华: 1 of the first material issued on 01-31, no rent yet, 2 a day; deposit
    //     12345678.90: receivable -12345678.90.
    // Totals: the first material 123457.78, a day 493829.12, deposits 24691357.80,
    // receivable 24925923.71.
    void largeAmountsPrintWhole_data() {
        QTest::addColumn<bool>("fees");
        QTest::addColumn<QStringList>("numbers");
        const QStringList both{"14814813.60",  "12345678.90", "23456789.01", "37271602.61",
                               "-12345678.90", "24691357.80", "24925923.71", "1000000.00"};
        QTest::newRow("distribution, both pages")
            << false << both + QStringList{"123456.78", "123457.78", "493827.12", "493829.12"};
        QTest::newRow("fees") << true << both;
    }
    void largeAmountsPrintWhole() {
        QFETCH(bool, fees);
        QFETCH(QStringList, numbers);
        TempStore temp;
        store::Database &large = temp.db();
        for (int i = 1; i <= 7; ++i)
            large.exec("INSERT INTO sp1 (namea, dj, kc, numsb) VALUES (?, 2, 0, 4)",
                       {QStringLiteral("材料%1").arg(i)});
        large.exec("INSERT INTO sp2 (numa, khm, jz, begina, enda) VALUES"
                   " ('HT900', '大华建筑', '否', '2024-01-01', '2024-12-31'),"
                   " ('HT901', '小华', '否', '2024-01-01', '2024-12-31')");
        large.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a4, a6, a8) VALUES"
                   " ('大华建筑', 'HT900', '2024-01-01', '材料1', 123456.78, 123456.78, 2, 0, 0),"
                   " ('大华建筑', 'HT900', '2024-01-01', '材料7', 123456.78, 123456.78, 2, 0, 0),"
                   " ('小华', 'HT901', '2024-01-31', '材料1', 1, 1, 2, 0, 0)");
        large.exec("INSERT INTO sp3 (khm, numa, datea, lx, a1) VALUES"
                   " ('大华建筑', 'HT900', '2024-01-01', '银行', 12345678.9),"
                   " ('小华', 'HT901', '2024-01-01', '银行', 12345678.9)");
        large.exec("INSERT INTO sp4 (khm, numa, datea, lx, a1)"
                   " VALUES ('大华建筑', 'HT900', '2024-01-15', '银行', 1000000)");
        large.exec("INSERT INTO czb1 (khm, numa, namea, a1, a2, a3, a4)"
                   " VALUES ('大华建筑', 'HT900', '材料1', '修理', 1, 12345678.9, 12345678.9)");
        large.exec("INSERT INTO czb2 (khm, numa, namea, a1, a2, a3, a4)"
                   " VALUES ('大华建筑', 'HT900', '材料7', '赔偿费', 1, 23456789.01, 23456789.01)");
        large.exec("UPDATE srf SET b1 = 0");

        Screen s(large, kindOf(fees));
        s.run->click();
        const Printed printed =
            printOf(s, fees ? QStringLiteral("fees_large.pdf") : "distribution_large.pdf");
        QCOMPARE(printed.pages, fees ? 1 : 2);
        for (const QString &number : numbers)
            QVERIFY2(
                has(printed.text,
                    QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(number))),
                qPrintable(number + "\nnot whole in\n" + printed.text));
        for (int page = 1; page <= printed.pages; ++page)
            QCOMPARE(numbersOutsideCells(printed.pdf, int(page), kindOf(fees).templatePath,
                                         int(page - 1)),
                     QStringList());
    }

    // A stored amount that is no number stops the run with the store's words; the lines of the
    // previous run stay, in the table and on the screen, and can still be printed.
    void unreadableValueKeepsPreviousLines_data() { kinds_data(); }
    void unreadableValueKeepsPreviousLines() {
        QFETCH(bool, fees);
        const QString table = kindOf(fees).name;
        Screen s(db(), kindOf(fees));
        s.run->click();
        const QStringList before = tableRows(db(), table);
        db().exec("UPDATE sp3 SET a1 = '一千' WHERE numa = 'HT03'");
        ScriptedMessagesGuard messages;
        s.run->click();
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY2(messages->shown[0].contains("数据表 sp3") &&
                     messages->shown[0].contains("的 a1 值") &&
                     messages->shown[0].contains("不是有效的数字"),
                 qPrintable(messages->shown[0]));
        QCOMPARE(tableRows(db(), table), before);
        QCOMPARE(s.column(s.lines, "合同号"), (QStringList{"HT01", "HT03", "HT05", "HT06"}));
        QVERIFY(s.lines->isEnabled());
        QVERIFY(s.print->isEnabled());
    }

    // A run over many contracts shows its progress; 取消 leaves the previous lines in place.
    void cancelKeepsPreviousLines() {
        for (int i = 1; i <= 60; ++i) {
            const QString number = QStringLiteral("P%1").arg(i, 3, 10, QChar(u'0'));
            db().exec("INSERT INTO sp2 (numa, khm, jz) VALUES (?, '批量公司', '否')", {number});
            db().exec("INSERT INTO czb (khm, numa, datea, namea, a1, a4, a6, a8)"
                      " VALUES ('批量公司', ?, '2024-01-10', '钢管', 1, 1, 0, 0)",
                      {number});
        }
        Screen s(db(), SummaryWindowKind::distribution());
        s.run->click();
        QCOMPARE(s.lines->model()->rowCount(), 64);
        const QStringList before = tableRows(db(), "czbhz");

        db().exec("DELETE FROM czb WHERE numa = 'HT01'");
        bool cancelled = false;
        QTimer::singleShot(0, &s.w, [&] {
            if (auto *progress = s.w.findChild<QProgressDialog *>("progress")) {
                cancelled = progress->isVisible();
                progress->cancel();
            }
        });
        s.run->click();
        QVERIFY(cancelled);
        QCOMPARE(tableRows(db(), "czbhz"), before);
        QCOMPARE(s.lines->model()->rowCount(), 64);
        QCOMPARE(s.column(s.lines, "合同号").first(), QStringLiteral("HT01"));
        QVERIFY(s.lines->isEnabled());
        QVERIFY(s.print->isEnabled());

        s.run->click(); // not cancelled: HT01 has no movement left
        QCOMPARE(s.lines->model()->rowCount(), 63);
    }

  private:
    store::Database &db() { return m_temp->db(); }
    std::unique_ptr<TempStore> m_temp;
};

RENTAL_TEST_MAIN(SummaryWindowTest)
#include "tst_summarywindow.moc"
