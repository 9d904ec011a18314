// Deposits and rent payments through their real windows.

#include "common/core/clock.h"
#include "common/core/session.h"
#include "common/messages.h"
#include "common/modal.h"
#include "entry/paymentwindow.h"
#include "fixtures/checkedgrid.h"
#include "fixtures/controls.h"
#include "fixtures/printedcells.h"
#include "fixtures/printedtext.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "print/printers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using common::ScriptedMessagesGuard;
using entry::PaymentKind;

namespace {

// Drives the real PaymentWindow for deposits and for rent over a TempStore that fill has stocked,
// and checks both what the screen shows and what lands in the kind's table. Screen finds the
// controls by object name, and the tests work the window only through them. init logs in with the
// entry right and fixes the clock before every test, so new payments and printed dates are
// predictable; cleanup clears the clock. ScriptedMessagesGuard records each message shown and
// supplies the confirmation answers. ScriptedWindowsGuard and FakePrintersGuard let the print
// tests capture the preview as PDF or text. kindOf maps the rent flag of the data rows to its
// PaymentKind.
const PaymentKind &kindOf(bool rent) {
    return rent ? PaymentKind::rent() : PaymentKind::deposits();
}

// An open and a settled contract of one customer, and another customer's; payments for the
// first two.
void fill(store::Database &db, const PaymentKind &kind) {
    // Three contracts: C1 and S1 of one khm, with jz '否' and '是', and D1 of another khm. C1 gets
    // one payment and S1 gets three, one of them a refund, all in the given kind's table.
    db.exec("INSERT INTO sp2 (khm, numa, jz) VALUES ('华建', 'C1', '否'), ('华建', 'S1', '是'),"
            " ('远大', 'D1', '否')");
    // One parameterised insert serves every row, so all of them land in kind.table in the same
    // column order that stored reads back.
    const QString insert =
        "INSERT INTO " + kind.table + " (khm, numa, datea, lx, a1) VALUES (?, ?, ?, ?, ?)";
    db.exec(insert, {"华建", "C1", "2024-03-05", "现金", 800});
    db.exec(insert, {"华建", "S1", "2024-03-05", "现金", 500});
    db.exec(insert, {"华建", "S1", "2024-04-10", "银行", -150.5});
    db.exec(insert, {"华建", "S1", "2024-05-20", "银行", 1200.25});
}

// A payment screen and its controls.
struct Screen {
    // The window is shown at once so that visibility, enabling and focus checks see a live screen.
    // The control pointers below are set after w, because members are initialised in declaration
    // order.
    Screen(store::Database &db, const PaymentKind &kind) : w(db, kind) { w.show(); }
    // Gathers the display text of one column over all rows of a view's model, so amounts come back
    // as formatted, for example "-150.50".
    QStringList column(QTableView *view, int column) const {
        QStringList texts;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            texts << view->model()->index(row, column).data().toString();
        return texts;
    }
    // The tests rely on the window reloading its payment grid when the current contract changes
    // this way.
    void selectContract(int row) { contracts->setCurrentIndex(contracts->model()->index(row, 0)); }
    entry::PaymentWindow w;
    // checkedGrid and child look controls up by object name, so renaming a control in the window
    // breaks these lookups.
    QTableView *contracts = checkedGrid(&w, "DBGrid2");
    QTableView *payments = checkedGrid(&w, "DBGrid1");
    QLineEdit *search = child<QLineEdit>(&w, "Edit1");
    QDateEdit *date = child<QDateEdit>(&w, "d1");
    QComboBox *type = child<QComboBox>(&w, "box1");
    QLineEdit *amount = child<QLineEdit>(&w, "DBEdit3");
    QPushButton *edit = child<QPushButton>(&w, "btn1_edit");
    QPushButton *add = child<QPushButton>(&w, "btn1_add");
    QPushButton *del = child<QPushButton>(&w, "btn1_del");
    QPushButton *print = child<QPushButton>(&w, "btn1_print");
};

// Returns one contract number's payments in rowid order, so rows the screen writes come after
// those from fill.
QList<store::Row> stored(store::Database &db, const PaymentKind &kind, const QString &number) {
    return db.rows("SELECT khm, numa, datea, lx, a1 FROM " + kind.table +
                       " WHERE numa = ? ORDER BY rowid",
                   {number});
}

} // namespace

class PaymentWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        common::Session::logIn("张三", "录入");
        common::Clock::set(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    }
    void cleanup() { common::Clock::set({}); }

    void kinds_data() {
        QTest::addColumn<bool>("rent");
        QTest::newRow("deposits") << false;
        QTest::newRow("rent") << true;
    }

    // Every contract is listed, the settled one too; choosing it shows its payments, the last
    // one current.
    void paymentsOfASettledContract_data() { kinds_data(); }
    void paymentsOfASettledContract() {
        QFETCH(bool, rent);
        const PaymentKind &kind = kindOf(rent);
        TempStore temp;
        fill(temp.db(), kind);
        Screen s(temp.db(), kind);
        // The window takes its object name, title and amount label from the kind, so one window
        // class serves both tables.
        QCOMPARE(s.w.objectName(), kind.table);
        QCOMPARE(s.w.windowTitle(), kind.caption);
        QCOMPARE(child<QLabel>(&s.w, "Label5")->text(), kind.amountCaption);
        QCOMPARE(s.column(s.contracts, 1), (QStringList{"C1", "S1", "D1"}));
        // On opening, the first contract is current and its single payment shows with two
        // decimals.
        QCOMPARE(s.contracts->currentIndex().row(), 0);
        QCOMPARE(s.column(s.payments, 2), QStringList{"800.00"});
        s.selectContract(1);
        QCOMPARE(s.column(s.payments, 0), (QStringList{"2024-03-05", "2024-04-10", "2024-05-20"}));
        QCOMPARE(s.column(s.payments, 1), (QStringList{"现金", "银行", "银行"}));
        QCOMPARE(s.column(s.payments, 2), (QStringList{"500.00", "-150.50", "1200.25"}));
        // Choosing S1 makes its last payment current and fills the date, type and amount editors
        // from it; the amount editor drops the trailing zeros.
        QCOMPARE(s.payments->currentIndex().row(), 2);
        QCOMPARE(s.date->date(), QDate(2024, 5, 20));
        QCOMPARE(s.type->currentText(), QStringLiteral("银行"));
        QCOMPARE(s.amount->text(), QStringLiteral("1200.25"));
        QCOMPARE(child<QLabel>(&s.w, "DBText2")->text(), QStringLiteral("S1"));
        QVERIFY(s.edit->isEnabled());
        // D1 has no payments, so the grid is empty and editing is disabled.
        s.selectContract(2);
        QCOMPARE(s.column(s.payments, 2), QStringList());
        QVERIFY(!s.edit->isEnabled());
    }

    // A search lists the contracts it finds, the first one selected; one that finds nothing
    // leaves the full list in place.
    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("amounts");
        // "S" matches only the number S1. The customer row finds D1, which has no payments, so no
        // amounts are listed.
        QTest::newRow("number of the settled contract")
            << "S" << QStringList{"S1"} << QStringList{"500.00", "-150.50", "1200.25"};
        QTest::newRow("customer") << "远大" << QStringList{"D1"} << QStringList{};
        // With no match the full list stays, and the first contract, C1, becomes current again
        // with its 800.00.
        QTest::newRow("nothing matches")
            << "无此客户" << QStringList{"C1", "S1", "D1"} << QStringList{"800.00"};
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, amounts);
        TempStore temp;
        fill(temp.db(), PaymentKind::deposits());
        Screen s(temp.db(), PaymentKind::deposits());
        // Choosing the last contract first shows that a search moves the current row back to the
        // first one listed.
        s.selectContract(2);
        typeInto(s.search, text);
        QCOMPARE(s.column(s.contracts, 1), listed);
        QCOMPARE(s.contracts->currentIndex().row(), 0);
        QCOMPARE(s.column(s.payments, 2), amounts);
    }

    // A new payment is dated today and in cash whatever payments exist; a refund is entered
    // with a leading minus. An edit changes date, kind and amount, never the contract.
    void newPaymentsAndEdits_data() { kinds_data(); }
    void newPaymentsAndEdits() {
        QFETCH(bool, rent);
        const PaymentKind &kind = kindOf(rent);
        TempStore temp;
        fill(temp.db(), kind);
        ScriptedMessagesGuard messages;
        Screen s(temp.db(), kind);
        s.selectContract(1);
        // The first click enters add mode. It locks both grids and the search box, and unlocks the
        // editors with today's date, cash and an empty amount.
        s.add->click();
        QVERIFY(!s.contracts->isEnabled() && !s.payments->isEnabled() && !s.search->isEnabled());
        QVERIFY(s.date->isEnabled() && s.type->isEnabled() && !s.amount->isReadOnly());
        QCOMPARE(s.date->date(), QDate(2024, 6, 1));
        QCOMPARE(s.type->currentText(), QStringLiteral("现金"));
        QCOMPARE(s.amount->text(), QString());
        typeInto(s.amount, "300");
        // This click saves 300. The next click starts another new payment, which again defaults to
        // cash, so the type is set to bank before the refund is typed.
        s.add->click();
        s.add->click();
        s.type->setCurrentText("银行");
        typeInto(s.amount, "-20.5");
        s.add->click();
        // Neither save shows a message. S1 now has 3 + 2 = 5 payments, and the last one added, at
        // index 4, is current.
        QCOMPARE(messages->shown, QStringList());
        QCOMPARE(s.payments->currentIndex().row(), 4);
        // mid(3) skips the three payments from fill, leaving the two rows the screen wrote, both
        // under S1's khm and numa.
        QCOMPARE(stored(temp.db(), kind, "S1").mid(3),
                 (QList<store::Row>{{"华建", "S1", "2024-06-01", "现金", 300.0},
                                    {"华建", "S1", "2024-06-01", "银行", -20.5}}));

        // Editing the first S1 payment shows its amount as 500 in the editor, although the grid
        // shows 500.00.
        s.payments->setCurrentIndex(s.payments->model()->index(0, 0));
        s.edit->click();
        QCOMPARE(s.amount->text(), QStringLiteral("500"));
        s.date->setDate(QDate(2024, 3, 6));
        s.type->setCurrentText("银行");
        s.amount->clear();
        typeInto(s.amount, "550");
        // The second click saves and restores the button caption. The edited row keeps S1's khm
        // and numa, and C1 still holds only its own payment.
        s.edit->click();
        QCOMPARE(s.edit->text(), QStringLiteral("编辑(&E)"));
        QCOMPARE(stored(temp.db(), kind, "S1").first(),
                 (store::Row{"华建", "S1", "2024-03-06", "银行", 550.0}));
        QCOMPARE(stored(temp.db(), kind, "C1").size(), 1);
    }

    // A missing, zero or non-numeric amount is refused by name; the screen stays in its mode
    // with the focus on the amount, and nothing is stored.
    void refusedAmounts_data() {
        QTest::addColumn<bool>("rent");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << false << ""
                               << "没有输入金额，无法保存！";
        QTest::newRow("zero") << true << "0.00"
                              << "没有输入金额，无法保存！";
        QTest::newRow("lone minus") << false << "-"
                                    << "“押金”中不是有效的数字，请重新输入！";
        QTest::newRow("minus and point") << true << "-."
                                         << "“租金”中不是有效的数字，请重新输入！";
        // Less than a cent shows as an empty box: refused as 0 is.
        QTest::newRow("shown empty") << false << "0.004"
                                     << "没有输入金额，无法保存！";
        // Ten integer digits, not counting the minus sign, exceed the nine allowed, so the value
        // is refused with the kind's caption.
        QTest::newRow("beyond nine digits")
            << true << "-1234567890"
            << "“租金”中的数字太大，最多只能输入9位整数，请重新输入！";
    }
    void refusedAmounts() {
        QFETCH(bool, rent);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const PaymentKind &kind = kindOf(rent);
        TempStore temp;
        fill(temp.db(), kind);
        ScriptedMessagesGuard messages;
        Screen s(temp.db(), kind);
        s.add->click();
        typeInto(s.amount, typed);
        // The failed save shows exactly one message and keeps the save caption and the typed text.
        // The focus goes back to the amount, and C1 still has only its payment from fill.
        s.add->click();
        QCOMPARE(messages->shown, QStringList{message});
        QCOMPARE(s.add->text(), QStringLiteral("保存(&S)"));
        QCOMPARE(s.w.focusWidget(), s.amount);
        QCOMPARE(s.amount->text(), typed);
        QCOMPARE(stored(temp.db(), kind, "C1").size(), 1);

        s.del->click(); // 取消(&C)
        // Cancelling returns to browsing. The same text is then tried in edit mode, which must
        // refuse it the same way and leave the stored 800 unchanged.
        QCOMPARE(s.add->text(), QStringLiteral("添加(&A)"));
        s.edit->click();
        s.amount->clear();
        typeInto(s.amount, typed);
        s.edit->click();
        QCOMPARE(messages->shown.last(), message);
        QCOMPARE(s.edit->text(), QStringLiteral("保存(&S)"));
        QCOMPARE(stored(temp.db(), kind, "C1").first().last(), QVariant(800.0));
    }

    // Escape drops the payment being entered and keeps the window; from browsing it closes it.
    void escapeDropsThePayment_data() { kinds_data(); }
    void escapeDropsThePayment() {
        QFETCH(bool, rent);
        const PaymentKind &kind = kindOf(rent);
        TempStore temp;
        fill(temp.db(), kind);
        ScriptedMessagesGuard messages;
        Screen s(temp.db(), kind);
        s.add->click();
        typeInto(s.amount, "300");
        // Escape in the amount box drops the pending payment and keeps the window open. A second
        // Escape, sent to the window while browsing, closes it, and neither one shows a message.
        QTest::keyClick(s.amount, Qt::Key_Escape);
        QVERIFY(s.w.isVisible());
        QCOMPARE(s.add->text(), QStringLiteral("添加(&A)"));
        QCOMPARE(stored(temp.db(), kind, "C1").size(), 1);
        QTest::keyClick(&s.w, Qt::Key_Escape);
        QVERIFY(!s.w.isVisible());
        QVERIFY(messages->shown.isEmpty());
    }

    void deletion_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("declined") << false;
        QTest::newRow("confirmed") << true;
    }
    void deletion() {
        QFETCH(bool, answer);
        TempStore temp;
        fill(temp.db(), PaymentKind::rent());
        ScriptedMessagesGuard messages;
        // The one scripted answer decides the delete confirmation, which names the selected
        // contract's khm.
        messages->answers = {answer};
        Screen s(temp.db(), PaymentKind::rent());
        s.del->click();
        QCOMPARE(messages->shown, QStringList{"的要删除[华建]这个数据吗？"});
        QCOMPARE(stored(temp.db(), PaymentKind::rent(), "C1").size(), answer ? 0 : 1);
        // Edit stays enabled only while C1 still has a payment.
        QCOMPARE(s.edit->isEnabled(), !answer);
        if (!answer)
            return;
        // With C1 emptied, delete and print each refuse with a message instead of acting, and both
        // messages follow the confirmation.
        s.del->click();
        s.print->click();
        QCOMPARE(messages->shown.mid(1), (QStringList{"无记录可删除！", "没有数据,无法打印！"}));
    }

    void noEditButtonsWithoutEntryRight_data() {
        QTest::addColumn<bool>("rent");
        QTest::addColumn<QString>("right");
        QTest::newRow("deposits, administrator") << false << "管理";
        QTest::newRow("deposits, query") << false << "查询";
        QTest::newRow("rent, administrator") << true << "管理";
        QTest::newRow("rent, query") << true << "查询";
    }
    void noEditButtonsWithoutEntryRight() {
        QFETCH(bool, rent);
        QFETCH(QString, right);
        common::Session::logIn("李四", right);
        TempStore temp;
        fill(temp.db(), kindOf(rent));
        Screen s(temp.db(), kindOf(rent));
        // Administrator and query rights alike hide all three editing buttons but leave print, and
        // the focus starts in the search box.
        for (QPushButton *button : {s.edit, s.add, s.del})
            QVERIFY(!button->isVisible());
        QVERIFY(s.print->isVisible());
        QCOMPARE(s.w.focusWidget(), s.search);
    }

    // An eight-digit payment and total print whole, within their cells: 800 + 12345678.90.
    void largeAmountsPrintWhole() {
        TempStore temp;
        fill(temp.db(), PaymentKind::deposits());
        // The extra C1 payment makes the contract's total 800 + 12345678.9 = 12346478.90, which
        // has eight digits before the point.
        temp.db().exec("INSERT INTO sp3 (khm, numa, datea, lx, a1)"
                       " VALUES ('华建', 'C1', '2024-03-06', '银行', 12345678.9)");
        ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        print::FakePrintersGuard printers;
        QString pdf;
        // The one scripted step runs when the preview opens and saves it as a PDF for the text and
        // layout checks.
        windows->steps << [&](QDialog &preview) { pdf = printedPdf(preview, "sp3_large.pdf"); };
        Screen s(temp.db(), PaymentKind::deposits());
        s.print->click();
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QRegularExpression("银行\\s+12345678\\.90")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("合\\s+计\\s+12346478\\.90")), qPrintable(text));
        // An empty list means that no printed number crosses the cell borders set by the
        // payment_list template.
        QCOMPARE(numbersOutsideCells(pdf, 1, ":/entry/templates/payment_list.json", 0),
                 QStringList());
    }

    // The list prints the selected contract's payments under the title of the company
    // settings, with their total; the screen then starts afresh from the first listed contract.
    void printedTotalIsTheListedSum_data() { kinds_data(); }
    void printedTotalIsTheListedSum() {
        QFETCH(bool, rent);
        const PaymentKind &kind = kindOf(rent);
        TempStore temp;
        fill(temp.db(), kind);
        ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        print::FakePrintersGuard printers; // none installed: straight to the preview
        QString printed;
        // The step keeps the preview's printed text; the preview must be the only window that
        // opens.
        windows->steps <<
            [&](QDialog &preview) { printed = printedText(preview, kind.table + "_list.pdf"); };
        Screen s(temp.db(), kind);
        s.selectContract(1);
        // Listed: 500 - 150.5 + 1200.25 = 1549.75.
        double listed = 0;
        for (const QString &amount : s.column(s.payments, 2))
            listed += amount.toDouble();
        // The total of the grid's own displayed amounts is the figure the printed total must
        // match.
        QCOMPARE(QString::number(listed, 'f', 2), QStringLiteral("1549.75"));
        s.print->click();
        QCOMPARE(windows->opened, QStringList{"preview1"});
        const QString title = rent ? "已交租金明细表" : "押金明细表";
        QVERIFY2(printed.contains(title), qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression("客户名称:华建\\s+合计号:S1")),
                 qPrintable(printed));
        // The print date comes from the clock fixed in init and is printed in the long
        // year-month-day form.
        QVERIFY2(printed.contains("2024年06月01日"), qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression("日\\s+期\\s+交费类型\\s+金\\s+额")),
                 qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression("2024年04月10日\\s+银行\\s+-150\\.50")),
                 qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression("合\\s+计\\s+1549\\.75")),
                 qPrintable(printed));
        // C1's 800.00 is absent, so only the selected contract's payments are printed.
        QVERIFY2(!printed.contains("800.00"), qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression("第1页\\s+共1页")), qPrintable(printed));
        // After printing, the screen reloads from the first contract, C1, with its one payment.
        QCOMPARE(s.contracts->currentIndex().row(), 0);
        QCOMPARE(s.column(s.payments, 2), QStringList{"800.00"});
    }
};

RENTAL_TEST_MAIN(PaymentWindowTest)
#include "tst_paymentwindow.moc"
