// Repair-fee and compensation statements through their real windows.

#include "common/core/session.h"
#include "common/messages.h"
#include "common/modal.h"
#include "entry/chargechooser.h"
#include "entry/chargewindow.h"
#include "fixtures/checkedgrid.h"
#include "fixtures/controls.h"
#include "fixtures/printedcells.h"
#include "fixtures/printedtext.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "print/printers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using common::ScriptedMessagesGuard;
using entry::ChargeKind;

namespace {

// The contract every Screen opens. Its customer, number and flag '否' match the first sp2 row that
// fill inserts, so the window finds that contract and lists only its lines.
const master::Contract kContract{"华建", "C1", "否", {}, {}};

// Turns the bool column of a data row into one of the two kinds. Each data-driven test then runs
// once against the repair table and captions, and once against the compensation ones.
const ChargeKind &kindOf(bool compensation) {
    return compensation ? ChargeKind::compensation() : ChargeKind::repair();
}

// sp1 gets two priced materials, 钢管 first, which newLineProposal expects as the proposed material.
// sp2 gets three contracts, and only the one marked '是' is missing from the chooser's two rows.
void fill(store::Database &db) {
    db.exec("INSERT INTO sp1 (namea, dj) VALUES ('钢管', 0.01), ('扣件', 0.02)");
    db.exec("INSERT INTO sp2 (khm, numa, jz) VALUES ('华建', 'C1', '否'), ('远大', 'D1', '否'),"
            " ('老客户', 'S1', '是')");
}

// The statement screen of contract C1 and its controls.
struct Screen {
    // Shows and activates the window, then waits until it is really active, because the key clicks
    // sent by enter go to the focused widget. If QVERIFY fails here, the failure is recorded and
    // only the constructor returns early.
    Screen(store::Database &db, const ChargeKind &kind) : w(db, kind, kContract) {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    // Counts the rows of the grid's model, which are the lines the window lists for the contract.
    int rows() const { return grid->model()->rowCount(); }
    // Reads a cell's display text. The tests compare column 3 with the reason and column 6 with
    // the amount, and sum columns 4 to 6 as quantity, price and amount.
    QString cell(int row, int column) const {
        return grid->model()->index(row, column).data().toString();
    }
    // Types into a box and leaves it for the next one, as a user does.
    void enter(QLineEdit *box, const QString &text) {
        box->setFocus();
        // Clearing first makes the typed text replace the value shown, which edits of a stored
        // line need.
        box->clear();
        typeInto(box, text);
        // Return commits the box. The amount box is recomputed here, as
        // amountFollowsQuantityAndPrice checks right after entering the price.
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Declared before the control pointers so it is built first: members are initialised in
    // declaration order, and each pointer below looks its child up in this window by object name.
    entry::ChargeWindow w;
    QTableView *grid = checkedGrid(&w, "DBGrid1");
    QComboBox *material = child<QComboBox>(&w, "com1");
    QLineEdit *reason = child<QLineEdit>(&w, "DBEdit1");
    // The number boxes are DBEdit2 (quantity) and DBEdit3 (price); refusedSaves names them as the
    // box that must get the focus.
    QLineEdit *quantity = child<QLineEdit>(&w, "DBEdit2");
    QLineEdit *price = child<QLineEdit>(&w, "DBEdit3");
    // The amount box is computed by the window and stays read-only while adding.
    QLineEdit *amount = child<QLineEdit>(&w, "DBEdit4");
    // edit and add toggle: the first click enters the mode and the second one saves. While in the
    // mode the caption reads 保存(&S); del cancels an add, as refusedSaves shows.
    QPushButton *edit = child<QPushButton>(&w, "btn1_edit");
    QPushButton *add = child<QPushButton>(&w, "btn1_add");
    QPushButton *del = child<QPushButton>(&w, "btn1_del");
    QPushButton *print = child<QPushButton>(&w, "btn1_print");
};

// Selects the seven columns the window writes, in rowid order, so lines come back in the order
// they were saved and compare with literal lists.
QList<store::Row> stored(store::Database &db, const ChargeKind &kind) {
    return db.rows("SELECT khm, numa, namea, a1, a2, a3, a4 FROM " + kind.table +
                   " ORDER BY rowid");
}

} // namespace

class ChargeWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Each test starts logged in with the 录入 right, which shows the edit buttons.
    // noEditButtonsWithoutEntryRight logs in again with other rights.
    void init() { common::Session::logIn("张三", "录入"); }

    // A shared data table: the kind-driven _data slots call it, so each of those tests runs once
    // per kind.
    void kinds_data() {
        QTest::addColumn<bool>("compensation");
        QTest::newRow("repair") << false;
        QTest::newRow("compensation") << true;
    }

    // 3 at 12.5 comes to 37.5 (3 × 12.5) as soon as the box is left, and is stored so; an edit
    // to 4 shows 50 (4 × 12.5) before it is saved.
    void amountFollowsQuantityAndPrice_data() { kinds_data(); }
    void amountFollowsQuantityAndPrice() {
        QFETCH(bool, compensation);
        const ChargeKind &kind = kindOf(compensation);
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db(), kind);
        // The captions come from the kind, so one window class serves both statements.
        QCOMPARE(s.w.windowTitle(), kind.screenCaption);
        QCOMPARE(child<QLabel>(&s.w, "Panel1")->text(), kind.screenCaption);
        QCOMPARE(child<QLabel>(&s.w, "Label1")->text(), kind.reasonCaption);
        // With no stored line there is nothing to edit, so edit starts disabled.
        QVERIFY(!s.edit->isEnabled());
        s.add->click();
        QVERIFY(s.amount->isReadOnly());
        s.enter(s.reason, "损坏");
        s.enter(s.quantity, "3");
        s.enter(s.price, "12.5");
        QCOMPARE(s.amount->text(), QStringLiteral("37.50"));
        // The second click saves. An empty shown list means no refusal message appeared.
        s.add->click();
        QCOMPARE(messages->shown, QStringList());
        QCOMPARE(stored(temp.db(), kind),
                 (QList<store::Row>{{"华建", "C1", "钢管", "损坏", 3.0, 12.5, 37.5}}));
        QCOMPARE(s.cell(0, 3), QStringLiteral("损坏"));
        QCOMPARE(s.cell(0, 6), QStringLiteral("37.50"));

        // Enters edit mode on the only listed line.
        s.edit->click();
        s.enter(s.quantity, "4");
        QCOMPARE(s.amount->text(), QStringLiteral("50.00"));
        // The store still holds 37.5 until the second click, so the recomputed 50 lives only in
        // the box.
        QVERIFY(temp.db().scalar("SELECT a4 FROM " + kind.table).toDouble() == 37.5);
        s.edit->click();
        QCOMPARE(s.edit->text(), QStringLiteral("编辑(&E)"));
        QCOMPARE(stored(temp.db(), kind),
                 (QList<store::Row>{{"华建", "C1", "钢管", "损坏", 4.0, 12.5, 50.0}}));
    }

    // A credit: a negative quantity, and a negative price, give negative amounts.
    void negativeValuesAccepted() {
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db(), ChargeKind::repair());
        s.add->click();
        // Index 1 is the second catalogue material, 扣件, in the order fill inserted them.
        s.material->setCurrentIndex(1);
        s.enter(s.reason, "退还");
        s.enter(s.quantity, "-2");
        s.enter(s.price, "12.5");
        s.add->click();
        // After the save, a further click starts the second line.
        s.add->click();
        s.enter(s.reason, "折让");
        s.enter(s.quantity, "1");
        s.enter(s.price, "-4.2");
        s.add->click();
        QCOMPARE(messages->shown, QStringList());
        // -2 × 12.5 = -25; 1 × -4.2 = -4.2. The second line takes the material last shown.
        QCOMPARE(stored(temp.db(), ChargeKind::repair()),
                 (QList<store::Row>{{"华建", "C1", "扣件", "退还", -2.0, 12.5, -25.0},
                                    {"华建", "C1", "扣件", "折让", 1.0, -4.2, -4.2}}));
        // The grid shows the negative amount with two decimals.
        QCOMPARE(s.cell(0, 6), QStringLiteral("-25.00"));
    }

    // A new line: the first material of the catalogue, no numbers, and the reason of its kind;
    // a compensation line can be saved with it as it stands, a repair line needs one.
    void newLineProposal_data() {
        QTest::addColumn<bool>("compensation");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("shown");
        // Repair proposes an empty reason and is refused for it. Compensation proposes 赔偿费 and
        // saves with it.
        QTest::newRow("repair") << false << "" << QStringList{"没有输入维修原因，无法保存！"};
        QTest::newRow("compensation") << true << "赔偿费" << QStringList{};
    }
    void newLineProposal() {
        QFETCH(bool, compensation);
        QFETCH(QString, reason);
        QFETCH(QStringList, shown);
        const ChargeKind &kind = kindOf(compensation);
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db(), kind);
        s.add->click();
        QCOMPARE(s.material->currentText(), QStringLiteral("钢管"));
        QVERIFY(s.material->isEnabled());
        QCOMPARE(s.reason->text(), reason);
        // Joining the three texts checks in one comparison that all three boxes are empty.
        QCOMPARE(s.quantity->text() + s.price->text() + s.amount->text(), QString());
        s.enter(s.quantity, "1");
        s.enter(s.price, "300");
        s.add->click();
        QCOMPARE(messages->shown, shown);
        // One stored row only when nothing was refused.
        QCOMPARE(temp.db().scalar("SELECT count(*) FROM " + kind.table).toInt(),
                 shown.isEmpty() ? 1 : 0);
        if (shown.isEmpty()) {
            QCOMPARE(temp.db().scalar("SELECT a1 FROM " + kind.table).toString(), reason);
        } else {
            // A refused save stays in add mode and puts the focus on the reason box.
            QCOMPARE(s.add->text(), QStringLiteral("保存(&S)"));
            QCOMPARE(s.w.focusWidget(), s.reason);
        }
    }

    // Each refusal names what is missing or not a number, keeps the add mode with the input,
    // puts the focus on the box at fault and stores nothing.
    void refusedSaves_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fault");
        // fault is the object name of the box expected to hold the focus after the refusal:
        // DBEdit2 for quantity, DBEdit3 for price.
        QTest::newRow("no quantity") << ""
                                     << "12.5"
                                     << "没有输入数量数据，无法保存！"
                                     << "DBEdit2";
        // Zero counts as missing, not as an invalid number.
        QTest::newRow("zero quantity") << "0"
                                       << "12.5"
                                       << "没有输入数量数据，无法保存！"
                                       << "DBEdit2";
        // A minus with no digit is not a number, so it gets the invalid-number message rather than
        // the missing one.
        QTest::newRow("lone minus") << "-"
                                    << "12.5"
                                    << "“数量”中不是有效的数字，请重新输入！"
                                    << "DBEdit2";
        QTest::newRow("minus and point") << "-."
                                         << "12.5"
                                         << "“数量”中不是有效的数字，请重新输入！"
                                         << "DBEdit2";
        QTest::newRow("no price") << "3"
                                  << ""
                                  << "没有输入单价数据，无法保存！"
                                  << "DBEdit3";
        QTest::newRow("zero price") << "3"
                                    << "0.00"
                                    << "没有输入单价数据，无法保存！"
                                    << "DBEdit3";
        QTest::newRow("lone minus price") << "3"
                                          << "-"
                                          << "“单价”中不是有效的数字，请重新输入！"
                                          << "DBEdit3";
        // What shows as an empty box is refused as 0 is: the price shows two decimals, the
        // quantity four.
        QTest::newRow("price shown empty") << "3"
                                           << "0.004"
                                           << "没有输入单价数据，无法保存！"
                                           << "DBEdit3";
        // 0.00004 shows as 0.0000 at four decimals, so it is refused as missing; likewise 0.004 at
        // two decimals shows as 0.00 for the price.
        QTest::newRow("quantity shown empty") << "0.00004"
                                              << "12.5"
                                              << "没有输入数量数据，无法保存！"
                                              << "DBEdit2";
        // 1000000000 has ten integer digits, one more than the nine allowed.
        QTest::newRow("quantity beyond nine digits")
            << "1000000000"
            << "12.5"
            << "“数量”中的数字太大，最多只能输入9位整数，请重新输入！"
            << "DBEdit2";
    }
    void refusedSaves() {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, message);
        QFETCH(QString, fault);
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        // The compensation kind proposes its reason, so only the numbers can cause the refusal.
        Screen s(temp.db(), ChargeKind::compensation());
        s.add->click();
        s.enter(s.quantity, quantity);
        s.enter(s.price, price);
        s.add->click();
        QCOMPARE(messages->shown, QStringList{message});
        QCOMPARE(s.add->text(), QStringLiteral("保存(&S)"));
        // The refused input stays in the box for the user to correct.
        QCOMPARE(s.quantity->text(), quantity);
        QCOMPARE(s.w.focusWidget()->objectName(), fault);
        // czb2 is the table of the compensation kind used here.
        QCOMPARE(temp.db().scalar("SELECT count(*) FROM czb2").toInt(), 0);
        s.del->click(); // 取消(&C)
        QCOMPARE(s.add->text(), QStringLiteral("添加(&A)"));
        // Cancelling a first line leaves the grid as empty as before.
        QCOMPARE(s.rows(), 0);
    }

    // Escape drops the line being entered and keeps the window; from browsing it closes it.
    void escapeDropsTheLine_data() { kinds_data(); }
    void escapeDropsTheLine() {
        QFETCH(bool, compensation);
        const ChargeKind &kind = kindOf(compensation);
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Screen s(temp.db(), kind);
        s.add->click();
        s.enter(s.reason, "损坏");
        s.enter(s.quantity, "3");
        // Escape in a box while adding drops the line.
        QTest::keyClick(s.price, Qt::Key_Escape);
        QVERIFY(s.w.isVisible());
        QCOMPARE(s.add->text(), QStringLiteral("添加(&A)"));
        // Back in browse mode the boxes are read-only again.
        QVERIFY(s.reason->isReadOnly());
        QCOMPARE(temp.db().scalar("SELECT count(*) FROM " + kind.table).toInt(), 0);
        // Escape on the window while browsing closes it.
        QTest::keyClick(&s.w, Qt::Key_Escape);
        QVERIFY(!s.w.isVisible());
        QVERIFY(messages->shown.isEmpty());
    }

    // A point alone gets past the key rule by deleting what stood before it.
    void pointAloneRefused() {
        TempStore temp;
        fill(temp.db());
        // One stored line, so edit is enabled and the price box holds 12.5.
        temp.db().exec("INSERT INTO czb1 (khm, numa, namea, a1, a2, a3, a4)"
                       " VALUES ('华建', 'C1', '钢管', '损坏', 3, 12.5, 37.5)");
        ScriptedMessagesGuard messages;
        Screen s(temp.db(), ChargeKind::repair());
        s.edit->click();
        s.price->setFocus();
        s.price->clear();
        // '-.' is accepted key by key.
        typeInto(s.price, "-.");
        QTest::keyClick(s.price, Qt::Key_Home);
        // Home then Delete removes the leading minus and leaves '.' alone.
        QTest::keyClick(s.price, Qt::Key_Delete);
        QCOMPARE(s.price->text(), QStringLiteral("."));
        s.edit->click();
        QCOMPARE(messages->shown, QStringList{"“单价”中不是有效的数字，请重新输入！"});
        // The refusal keeps edit mode, and the stored price is still 12.5.
        QCOMPARE(s.edit->text(), QStringLiteral("保存(&S)"));
        QCOMPARE(temp.db().scalar("SELECT a3 FROM czb1").toDouble(), 12.5);
    }

    // The boxes show rounded numbers; an edit that leaves them alone stores the same numbers.
    void editKeepsEveryDigit() {
        TempStore temp;
        fill(temp.db());
        // The quantity has five decimals and the price three, more than the boxes show, and 旧材料 is
        // not in sp1. The stored amount of 0 shows that the save recomputes it.
        temp.db().exec("INSERT INTO czb1 (khm, numa, namea, a1, a2, a3, a4)"
                       " VALUES ('华建', 'C1', '旧材料', '损坏', 1.23456, 0.126, 0)");
        ScriptedMessagesGuard messages;
        Screen s(temp.db(), ChargeKind::repair());
        // 1.23456 shows as 1.2346 at four decimals, and 0.126 as 0.13 at two.
        QCOMPARE(s.quantity->text(), QStringLiteral("1.2346"));
        QCOMPARE(s.price->text(), QStringLiteral("0.13"));
        // A material missing from the catalogue appears as the combo's placeholder text, not as a
        // selected item.
        QCOMPARE(s.material->placeholderText(), QStringLiteral("旧材料"));
        s.edit->click();
        // Only the reason changes; quantity and price are left as displayed.
        s.enter(s.reason, "修理");
        s.edit->click();
        // The amount is recomputed from the stored numbers: 1.23456 × 0.126 = 0.15555456. The
        // material that left the catalogue stays.
        QCOMPARE(
            stored(temp.db(), ChargeKind::repair()),
            (QList<store::Row>{{"华建", "C1", "旧材料", "修理", 1.23456, 0.126, 1.23456 * 0.126}}));
    }

    void deletion_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("declined") << false;
        QTest::newRow("confirmed") << true;
    }
    void deletion() {
        QFETCH(bool, answer);
        TempStore temp;
        fill(temp.db());
        temp.db().exec("INSERT INTO czb1 (khm, numa, namea, a1, a2, a3, a4)"
                       " VALUES ('华建', 'C1', '钢管', '损坏', 3, 12.5, 37.5)");
        ScriptedMessagesGuard messages;
        // answers scripts the reply to the confirmation question: false declines it, true confirms
        // it.
        messages->answers = {answer};
        Screen s(temp.db(), ChargeKind::repair());
        s.del->click();
        QCOMPARE(messages->shown, QStringList{"的要删除[华建]这个数据吗？"});
        QCOMPARE(s.rows(), answer ? 0 : 1);
        // Edit stays enabled only while a line remains.
        QCOMPARE(s.edit->isEnabled(), !answer);
        QCOMPARE(temp.db().scalar("SELECT count(*) FROM czb1").toInt(), answer ? 0 : 1);
    }

    void emptyStatement() {
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        // Records every window opened, so the check below proves printing opened no preview.
        common::ScriptedWindowsGuard windows;
        Screen s(temp.db(), ChargeKind::repair());
        QVERIFY(!s.edit->isEnabled());
        s.del->click();
        s.print->click();
        // Both refusals, in the order of the clicks.
        QCOMPARE(messages->shown, (QStringList{"无记录可删除！", "没有数据,无法打印！"}));
        QVERIFY(windows->opened.isEmpty());
    }

    void noEditButtonsWithoutEntryRight_data() {
        QTest::addColumn<bool>("compensation");
        QTest::addColumn<QString>("right");
        QTest::newRow("repair, administrator") << false << "管理";
        QTest::newRow("repair, query") << false << "查询";
        QTest::newRow("compensation, administrator") << true << "管理";
        QTest::newRow("compensation, query") << true << "查询";
    }
    void noEditButtonsWithoutEntryRight() {
        QFETCH(bool, compensation);
        QFETCH(QString, right);
        // Logs in again after init with a right other than 录入. The administrator row shows that
        // this right too lacks the buttons.
        common::Session::logIn("李四", right);
        TempStore temp;
        fill(temp.db());
        Screen s(temp.db(), kindOf(compensation));
        for (QPushButton *button : {s.edit, s.add, s.del})
            QVERIFY(!button->isVisible());
        QVERIFY(s.print->isVisible());
    }

    // A six-digit quantity at a price that comes to eight digits prints whole, each number within
    // its cell: 123456.789 × 123.45 = 15240740.60.
    void largeAmountsPrintWhole() {
        TempStore temp;
        fill(temp.db());
        temp.db().exec("INSERT INTO czb1 (khm, numa, namea, a1, a2, a3, a4)"
                       " VALUES ('华建', 'C1', '钢管', '大修', 123456.789, 123.45, ?)",
                       {123456.789 * 123.45});
        ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        print::FakePrintersGuard printers;
        QString pdf;
        // Runs on the preview dialog when printing opens it, and keeps what printedPdf returns for
        // the text and layout checks.
        windows->steps << [&](QDialog &preview) { pdf = printedPdf(preview, "czb1_large.pdf"); };
        Screen s(temp.db(), ChargeKind::repair());
        s.print->click();
        const QString text = pdfText(pdf);
        // 123456.789 prints as 123456.79 at two decimals.
        QVERIFY2(
            text.contains(QRegularExpression("大修\\s+123456\\.79\\s+123\\.45\\s+15240740\\.60")),
            qPrintable(text));
        // An empty list means no printed number runs outside its cell.
        QCOMPARE(numbersOutsideCells(pdf, 1, ":/entry/templates/charge_statement.json", 0),
                 QStringList());
    }

    // The statement prints the contract's lines under the title of the company settings, with
    // column sums (the unit prices summed too) equal to the sums of the listed lines.
    void printedTotalsAreTheListedSums_data() { kinds_data(); }
    void printedTotalsAreTheListedSums() {
        QFETCH(bool, compensation);
        const ChargeKind &kind = kindOf(compensation);
        TempStore temp;
        fill(temp.db());
        auto &db = temp.db();
        const QString insert = "INSERT INTO " + kind.table +
                               " (khm, numa, namea, a1, a2, a3, a4) VALUES (?, ?, ?, ?, ?, ?, ?)";
        db.exec(insert, {"华建", "C1", "钢管", "损坏", 3, 12.5, 37.5});
        // A line of another contract with large numbers. It must reach neither the grid sums nor
        // the print.
        db.exec(insert, {"远大", "D1", "钢管", "别的合同", 100, 100, 10000});
        // A negative quantity and amount, so the sums must subtract it: 37.5 - 4.2 + 25 = 58.3.
        db.exec(insert, {"华建", "C1", "扣件", "丢失", -1, 4.2, -4.2});
        db.exec(insert, {"华建", "C1", "钢管", "修理", 2.5, 10, 25});
        ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        print::FakePrintersGuard printers; // none installed: straight to the preview
        QString printed;
        windows->steps << [&](QDialog &preview) {
            printed = printedText(preview, kind.table + "_statement.pdf");
        };
        Screen s(temp.db(), kind);
        // Listed: quantities 3 - 1 + 2.5 = 4.5; prices 12.5 + 4.2 + 10 = 26.7;
        // amounts 37.5 - 4.2 + 25 = 58.3.
        QCOMPARE(s.rows(), 3);
        // Sums grid columns 4, 5 and 6 from their display text, in that order.
        double listed[3] = {0, 0, 0};
        for (int row = 0; row < s.rows(); ++row)
            for (int column = 0; column < 3; ++column)
                listed[column] += s.cell(row, 4 + column).toDouble();
        // Compared as two-decimal text so that binary rounding in the sums cannot fail the test.
        QCOMPARE(QString::number(listed[0], 'f', 2), QStringLiteral("4.50"));
        QCOMPARE(QString::number(listed[1], 'f', 2), QStringLiteral("26.70"));
        QCOMPARE(QString::number(listed[2], 'f', 2), QStringLiteral("58.30"));
        s.print->click();
        // Printing opens one preview window.
        QCOMPARE(windows->opened, QStringList{"preview1"});
        const QString title = compensation ? "赔偿结算单" : "维修费结算单";
        QVERIFY2(printed.contains(title), qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression("客户名称:华建\\s+合计号:C1")),
                 qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression("名\\s+称\\s+" + kind.reasonCaption +
                                                     "\\s+数\\s+量\\s+单\\s+价\\s+金\\s+额")),
                 qPrintable(printed));
        QVERIFY2(
            printed.contains(QRegularExpression("扣件\\s+丢失\\s+-1\\.00\\s+4\\.20\\s+-4\\.20")),
            qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression("合\\s+计\\s+4\\.50\\s+26\\.70\\s+58\\.30")),
                 qPrintable(printed));
        // The line of the other contract is not printed.
        QVERIFY2(!printed.contains("别的合同"), qPrintable(printed));
        QVERIFY2(printed.contains("制表人:") && printed.contains("客户签字:"), qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression("第1页\\s+共1页")), qPrintable(printed));
        // The grid is enabled again after printing.
        QVERIFY(s.grid->isEnabled());
    }

    // The chooser lists the open contracts under its own caption and header, and opens the
    // statement of the one confirmed.
    void chooserOpensTheStatement_data() { kinds_data(); }
    void chooserOpensTheStatement() {
        QFETCH(bool, compensation);
        const ChargeKind &kind = kindOf(compensation);
        TempStore temp;
        fill(temp.db());
        // One line each for D1 and C1 in the kind's table. The statement opened later must list
        // only D1's line.
        temp.db().exec("INSERT INTO " + kind.table +
                       " (khm, numa, namea, a1, a2, a3, a4) VALUES ('远大', 'D1', '钢管', '损坏',"
                       " 1, 2, 2), ('华建', 'C1', '钢管', '损坏', 1, 3, 3)");
        common::ScriptedWindowsGuard windows;
        QStringList listed;
        // Runs on the statement window the chooser opens, and collects column 1 of its grid.
        windows->steps << [&](QDialog &statement) {
            auto *grid = checkedGrid(&statement, "DBGrid1");
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                listed << grid->model()->index(row, 1).data().toString();
        };
        entry::ChargeChooser chooser(temp.db(), kind);
        QCOMPARE(chooser.objectName(), kind.chooserName);
        QCOMPARE(chooser.windowTitle(), kind.chooserCaption);
        QCOMPARE(child<QLabel>(&chooser, "Panel1")->text(), kind.chooserHeader);
        auto *contracts = checkedGrid(&chooser, "DBGrid1");
        QCOMPARE(contracts->model()->rowCount(), 2); // the settled contract is not offered
        // The chooser opens with row 1 current. Confirming with btn1_add opens that contract's
        // statement, which lists D1.
        QCOMPARE(contracts->currentIndex().row(), 1);
        child<QPushButton>(&chooser, "btn1_add")->click();
        QCOMPARE(windows->opened, QStringList{kind.screenName});
        QCOMPARE(listed, QStringList{"D1"});
    }
};

RENTAL_TEST_MAIN(ChargeWindowTest)
#include "tst_chargewindow.moc"
