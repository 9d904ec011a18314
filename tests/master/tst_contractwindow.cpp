/*
 * Drives the contract window through its named child controls against a temporary store, checking
 * what each action writes to sp2 and its dependent tables and which messages it shows. Each test
 * logs in a user (init gives the entry right; the search and print tests switch to a browsing
 * right), fills the store, wraps the window in Window, which shows it and looks up its controls by
 * object name, then clicks buttons while a scripted guard records and answers message boxes. The
 * add and edit buttons toggle: the first click starts editing, the second saves, and the button's
 * text tells which state the window is left in. Counts over kDependents check that renames and
 * deletions reach every dependent table.
 */
#include "common/core/clock.h"
#include "common/core/session.h"
#include "common/messages.h"
#include "common/modal.h"
#include "fixtures/checkedgrid.h"
#include "fixtures/controls.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "master/contractwindow.h"
#include "print/previewview.h"
#include "print/previewwindow.h"
#include "print/printers.h"
#include "settle/core/openstatement.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <functional>
#include <utility>

using common::ScriptedMessagesGuard;

namespace {

// Message boxes answered OK, while another desk writes to the store during the first question.
struct SecondDeskMessages : common::ScriptedMessages {
    // std::exchange empties whileAsking before calling it, so only the first question brings the
    // other desk's write; every later question is answered as the scripted base answers it.
    bool confirm(const QString &text) override {
        if (whileAsking)
            std::exchange(whileAsking, {})();
        return ScriptedMessages::confirm(text);
    }
    std::function<void()> whileAsking;
};

} // namespace

// Contracts through their real controls: checks, cascades, deletion and search.
class ContractWindowTest : public QObject {
    Q_OBJECT
  private:
    // Shows the window before looking up its children, so that visibility and focus checks see the
    // shown state; grid goes through checkedGrid rather than a plain findChild.
    struct Window {
        explicit Window(store::Database &db) : w(db) {
            w.show();
            customer = w.findChild<QLineEdit *>("DBEdit1");
            number = w.findChild<QLineEdit *>("DBEdit2");
            search = w.findChild<QLineEdit *>("Edit1");
            settled = w.findChild<QComboBox *>("box1");
            begin = w.findChild<QDateEdit *>("d1");
            end = w.findChild<QDateEdit *>("d2");
            edit = w.findChild<QPushButton *>("btn1_edit");
            add = w.findChild<QPushButton *>("btn1_add");
            del = w.findChild<QPushButton *>("btn1_del");
            print = w.findChild<QPushButton *>("btn1_print");
            grid = checkedGrid(&w, "DBGrid1");
        }
        void select(int row) { grid->setCurrentIndex(grid->model()->index(row, 0)); }
        int rows() const { return grid->model()->rowCount(); }
        master::ContractWindow w;
        QLineEdit *customer, *number, *search;
        QComboBox *settled;
        QDateEdit *begin, *end;
        QPushButton *edit, *add, *del, *print;
        QTableView *grid;
    };

    // Two contracts of one customer and one of another, with a line in every dependent table.
    static void fill(store::Database &db) {
        // C1 is open, C2 and D1 are settled; in rowid order the grid shows C1, C2, D1 as rows 0,
        // 1, 2, which select() relies on.
        db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2) VALUES "
                "('华建', 'C1', '否', '2024-03-01', '2024-12-31', '其它', 0),"
                "('华建', 'C2', '是', '2024-01-01', '2024-06-30', '其它', 0),"
                "('远大', 'D1', '是', '2024-01-01', '2024-06-30', '其它', 0)");
        // Each contract gets two czb movements, one in and one out, and one row in each of the
        // other dependent tables, so czb counts come out twice the others.
        for (const char *numa : {"C1", "C2", "D1"}) {
            // The customer follows the first letter of the number: D1 belongs to 远大, C1 and C2 to
            // 华建.
            const QString customer = QString::fromLatin1(numa).startsWith('D') ? "远大" : "华建";
            db.exec("INSERT INTO czb (khm, numa, datea, namea, a1) VALUES (?, ?, '2024-03-05', "
                    "'钢管', 10)",
                    {customer, numa});
            db.exec("INSERT INTO czb (khm, numa, datea, namea, a1) VALUES (?, ?, '2024-05-20', "
                    "'钢管', -10)",
                    {customer, numa});
            for (const char *table : {"czb1", "czb2"})
                db.exec(QStringLiteral("INSERT INTO %1 (khm, numa, namea) VALUES (?, ?, '钢管')")
                            .arg(table),
                        {customer, numa});
            for (const char *table : {"sp3", "sp4"})
                db.exec(QStringLiteral("INSERT INTO %1 (khm, numa, datea, lx, a1) VALUES (?, ?, "
                                       "'2024-03-05', '现金', 100)")
                            .arg(table),
                        {customer, numa});
        }
    }

    static int count(store::Database &db, const QString &sql, const QVariantList &binds = {}) {
        return db.scalar(sql, binds).toInt();
    }

    // The tables that carry khm and numa of a contract, besides sp2 itself.
    static const inline QStringList kDependents = {"czb", "czb1", "czb2", "sp3", "sp4"};

  private slots:
    void init() { common::Session::logIn("张三", "录入"); }

    void addNewContract() {
        TempStore temp;
        ScriptedMessagesGuard messages;
        Window w(temp.db());
        // With no contract stored there is nothing to edit.
        QVERIFY(!w.edit->isEnabled());
        w.add->click();
        QVERIFY(!w.print->isEnabled());
        QVERIFY(w.begin->isEnabled());
        // Quotes in the name must be stored as typed, and the trailing space of the number is
        // dropped on save, as the stored row shows.
        w.customer->setText("O'Neil \"大\"");
        w.number->setText("A-1 ");
        w.begin->setDate(QDate(2024, 3, 1));
        // A period whose start equals its end is refused; the button still reads save, so the
        // window stays in editing for a corrected date.
        w.end->setDate(QDate(2024, 3, 1));
        w.add->click();
        QCOMPARE(messages->shown, QStringList({"开始日期不应该大于等于截止日期，请重新输入！"}));
        QCOMPARE(w.add->text(), QStringLiteral("保存(&S)"));
        w.end->setDate(QDate(2024, 9, 30));
        w.add->click();
        // A new contract is stored open (否), with 其它 and 0 for a1 and a2.
        QCOMPARE(temp.db().rows("SELECT khm, numa, jz, begina, enda, a1, a2 FROM sp2"),
                 (QList<store::Row>{
                     {"O'Neil \"大\"", "A-1", "否", "2024-03-01", "2024-09-30", "其它", 0.0}}));
        QVERIFY(w.edit->isEnabled());

        w.add->click();
        w.customer->setText("别人");
        w.number->setText("A-1");
        w.add->click();
        // The number A-1 is taken, even under another customer; the button returns to add, so a
        // failed duplicate save leaves editing and the grid keeps its single row.
        QCOMPARE(messages->shown.last(), QStringLiteral("有重复的数据存在，无法保存！"));
        QCOMPARE(w.add->text(), QStringLiteral("添加(&A)"));
        QCOMPARE(w.rows(), 1);
    }

    void periodMustCoverMovements_data() {
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("message");
        // C1's movements fall on two days; a start on the first of them or an end on the last is
        // accepted, while one day beyond either side is refused.
        QTest::newRow("start on first movement") << QDate(2024, 3, 5) << QDate(2024, 12, 31) << "";
        QTest::newRow("end on last movement") << QDate(2024, 3, 1) << QDate(2024, 5, 20) << "";
        QTest::newRow("start after first movement")
            << QDate(2024, 3, 6) << QDate(2024, 12, 31)
            << "您输入的开始日期大于数据库中已保存数据的日期，无法保存！";
        QTest::newRow("end before last movement")
            << QDate(2024, 3, 1) << QDate(2024, 5, 19)
            << "您输入的截止日期小于数据库中已保存数据的日期，无法保存！";
    }

    void periodMustCoverMovements() {
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QFETCH(QString, message);
        TempStore temp;
        fill(temp.db());
        ScriptedMessagesGuard messages;
        Window w(temp.db());
        w.select(0);
        w.edit->click();
        QVERIFY(w.begin->isEnabled());
        w.begin->setDate(begin);
        w.end->setDate(end);
        w.edit->click();
        // value(0) gives an empty string when nothing was shown, which matches the empty message
        // of the accepted rows.
        QCOMPARE(messages->shown.value(0), message);
        QCOMPARE(w.edit->text(),
                 message.isEmpty() ? QStringLiteral("编辑(&E)") : QStringLiteral("保存(&S)"));
        // On a refusal begina keeps its stored value.
        QCOMPARE(temp.db().scalar("SELECT begina FROM sp2 WHERE numa='C1'").toString(),
                 message.isEmpty() ? begin.toString(Qt::ISODate) : QStringLiteral("2024-03-01"));
    }

    void settledContractKeepsItsPeriod() {
        TempStore temp;
        fill(temp.db());
        Window w(temp.db());
        w.select(1);
        w.edit->click();
        // A settled contract's dates stay locked until the settled box is set back to 否.
        QVERIFY(!w.begin->isEnabled());
        w.settled->setCurrentText("否");
        QVERIFY(w.begin->isEnabled());
    }

    void customerRenameCoversAllHisContracts() {
        TempStore temp;
        auto &db = temp.db();
        fill(db);
        ScriptedMessagesGuard messages;
        Window w(db);
        w.select(0);
        w.edit->click();
        w.customer->setText("华建集团");
        w.edit->click();
        // Renaming the customer through C1 also renames C2, the other contract of the same
        // customer, and the message counts that one contract.
        QCOMPARE(messages->shown, QStringList{"客户“华建”的另外 1 个合同也已改为“华建集团”。"});
        for (const QString &table : kDependents) {
            // 华建 had C1 and C2 with two czb rows each, so 4 czb rows and 2 of every other table
            // now carry the new name, while D1's rows under 远大 stay as they were.
            QCOMPARE(count(db, "SELECT count(*) FROM " + table + " WHERE khm='华建集团'"),
                     table == "czb" ? 4 : 2);
            QCOMPARE(count(db, "SELECT count(*) FROM " + table + " WHERE khm='远大'"),
                     table == "czb" ? 2 : 1);
        }
        QCOMPARE(db.rows("SELECT khm FROM sp2 ORDER BY rowid"),
                 (QList<store::Row>{{"华建集团"}, {"华建集团"}, {"远大"}}));
    }

    // Two open contracts of one customer: renamed through one of them, both still settle, and
    // their statements are the same as before apart from the name.
    void renamedCustomerStillSettles() {
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp1 (namea, dj, numsb) VALUES ('钢管', 0.5, 2)");
        db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda, a1, a2) VALUES "
                "('华建', 'C1', '否', '2024-01-01', '2024-12-31', '其它', 0),"
                "('华建', 'C3', '否', '2024-01-01', '2024-12-31', '其它', 0)");
        for (const char *numa : {"C1", "C3"})
            for (const auto &[date, quantity] :
                 {std::pair{"2024-03-05", 10.0}, std::pair{"2024-05-20", -4.0}})
                db.exec("INSERT INTO czb (khm, numa, datea, namea, a1, a2, a3, a4, a5, a6, a7, a8,"
                        " a9, a10) VALUES ('华建', ?, ?, '钢管', ?, ?, 0, 0.5, 0, 0, 0, 0, 0, 0)",
                        {numa, date, quantity, quantity});
        // Opens a statement of the given contract up to a fixed end date; when it cannot be
        // opened, the error text comes back as a one-element list, so a comparison still fails
        // with the reason shown.
        const auto statement = [&](const char *numa) {
            const auto opened =
                settle::openStatement(db, {numa, {}, QDate(2024, 6, 30), false, std::nullopt});
            if (!std::holds_alternative<settle::OpenedStatement>(opened))
                return QStringList{std::get<QString>(opened)};
            QStringList rows;
            for (const settle::StatementRow &row :
                 std::get<settle::OpenedStatement>(opened).result.rows)
                rows << QStringLiteral("%1 %2 %3 %4")
                            .arg(row.material, row.date.toString(Qt::ISODate))
                            .arg(row.balance)
                            .arg(row.rent);
            return rows;
        };
        const QStringList c1 = statement("C1"), c3 = statement("C3");
        // Two movements and a closing row.
        QCOMPARE(c1.size(), 3); // two movements and the closing row

        ScriptedMessagesGuard messages;
        Window w(db);
        w.select(0);
        w.edit->click();
        w.customer->setText("华建集团");
        w.edit->click();
        QCOMPARE(statement("C1"), c1);
        QCOMPARE(statement("C3"), c3);
        // After both statements czbtem holds three rows under the new name, as many as one
        // statement has.
        QCOMPARE(count(db, "SELECT count(*) FROM czbtem WHERE khm = '华建集团'"), 3);
    }

    void numberRenameReachesFiveTables() {
        TempStore temp;
        auto &db = temp.db();
        fill(db);
        ScriptedMessagesGuard messages;
        Window w(db);
        w.select(0);
        w.edit->click();
        w.number->setText("C9");
        w.edit->click();
        for (const QString &table : kDependents) {
            QCOMPARE(count(db, "SELECT count(*) FROM " + table + " WHERE numa='C9'"),
                     table == "czb" ? 2 : 1);
            // No row of any dependent table is left under the old number.
            QCOMPARE(count(db, "SELECT count(*) FROM " + table + " WHERE numa='C1'"), 0);
        }
        QCOMPARE(count(db, "SELECT count(*) FROM sp2 WHERE numa='C9'"), 1);
    }

    void renameToAnotherContractRefused() {
        TempStore temp;
        auto &db = temp.db();
        fill(db);
        ScriptedMessagesGuard messages;
        Window w(db);
        w.select(0);
        w.edit->click();
        w.customer->setText("新名");
        w.number->setText("D1");
        // D1 already exists, so the rename is refused before any cascade: every dependent row of
        // C1 keeps both its old customer and its old number, and the number box shows C1 again.
        w.edit->click();
        QCOMPARE(messages->shown, QStringList({"有重复的数据，无法保存！"}));
        QCOMPARE(w.edit->text(), QStringLiteral("编辑(&E)"));
        for (const QString &table : kDependents)
            QCOMPARE(count(db, "SELECT count(*) FROM " + table + " WHERE numa='C1' AND khm='华建'"),
                     table == "czb" ? 2 : 1);
        QCOMPARE(w.number->text(), QStringLiteral("C1"));
    }

    // answers are consumed in order by the scripted confirmations; shown lists every message in
    // the order it appeared.
    void deletion_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("open contract")
            << 0 << QList<bool>{} << QStringList{"该客户还未结帐,无法删除!"} << false;
        QTest::newRow("first question declined")
            << 1 << QList<bool>{false} << QStringList{"真的要删除[华建]这个数据吗？"} << false;
        QTest::newRow("second question declined")
            << 1 << QList<bool>{true, false}
            << QStringList{"真的要删除[华建]这个数据吗？",
                           "数据库中有数据，如果您选择确定删除，将删除当前客户的所有数据"}
            << false;
        QTest::newRow("settled with movements")
            << 1 << QList<bool>{true, true}
            << QStringList{"真的要删除[华建]这个数据吗？",
                           "数据库中有数据，如果您选择确定删除，将删除当前客户的所有数据"}
            << true;
    }

    void deletion() {
        QFETCH(int, row);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, shown);
        QFETCH(bool, deleted);
        TempStore temp;
        auto &db = temp.db();
        fill(db);
        ScriptedMessagesGuard messages;
        messages->answers = answers;
        Window w(db);
        w.select(row);
        // Row 0 is C1 and row 1 is C2, in the order fill() inserts them.
        const QString numa = row == 0 ? "C1" : "C2";
        w.del->click();
        QCOMPARE(messages->shown, shown);
        QCOMPARE(count(db, "SELECT count(*) FROM sp2 WHERE numa=?", {numa}), deleted ? 0 : 1);
        for (const QString &table : kDependents) {
            // A confirmed deletion clears czb, sp3 and sp4 but leaves czb1 and czb2, and D1's rows
            // stay in every table.
            const bool kept = !deleted || table == "czb1" || table == "czb2";
            QCOMPARE(count(db, "SELECT count(*) FROM " + table + " WHERE numa=?", {numa}) > 0,
                     kept);
            QVERIFY(count(db, "SELECT count(*) FROM " + table + " WHERE numa='D1'") > 0);
        }
        // The grid is reloaded after a deletion, so it shows one row fewer.
        QCOMPARE(w.rows(), deleted ? 2 : 3);
    }

    void settledWithoutMovementsGoesAlone() {
        TempStore temp;
        auto &db = temp.db();
        fill(db);
        // With C2's movements gone, only the first question is asked; the contract row goes while
        // its sp3 row stays.
        db.exec("DELETE FROM czb WHERE numa='C2'");
        ScriptedMessagesGuard messages;
        Window w(db);
        w.select(1);
        w.del->click();
        QCOMPARE(messages->shown.size(), 1);
        QCOMPARE(count(db, "SELECT count(*) FROM sp2 WHERE numa='C2'"), 0);
        QCOMPARE(count(db, "SELECT count(*) FROM sp3 WHERE numa='C2'"), 1);
    }

    // Another desk reopens the contract while the user is asked: the deletion looks at the row
    // again where it writes, finds it changed, is refused, and every row of the contract stays.
    void contractReopenedMeanwhileStays() {
        TempStore temp;
        auto &db = temp.db();
        fill(db);
        const QStringList before = tableRows(db, "sp2") + tableRows(db, "czb");
        common::SeamGuard<SecondDeskMessages> messages;
        // The other desk opens its own connection on the store's folder and reopens C2 while the
        // first question is on screen.
        messages->whileAsking = [&] {
            store::Database secondDesk(temp.dir());
            secondDesk.exec("UPDATE sp2 SET jz = ? WHERE numa = 'C2'", {master::kOpen});
        };
        Window w(db);
        w.select(1);
        w.del->click();
        QCOMPARE(messages->shown,
                 (QStringList{"真的要删除[华建]这个数据吗？",
                              "数据库中有数据，如果您选择确定删除，将删除当前客户的所有数据",
                              "这条数据刚被另一台电脑改过，没有删除：现在显示的是改过的数据，"
                              "请看过以后再删除。"}));
        // Undoes the other desk's write, so that the comparison shows the deletion itself changed
        // nothing.
        db.exec("UPDATE sp2 SET jz = ? WHERE numa = 'C2'", {master::kSettled});
        QCOMPARE(tableRows(db, "sp2") + tableRows(db, "czb"), before);
        QCOMPARE(w.rows(), 3);
    }

    void searchForBrowsingUsers() {
        common::Session::logIn("李四", "查询");
        TempStore temp;
        auto &db = temp.db();
        fill(db);
        // A name with a double quote, an apostrophe (doubled in the SQL literal) and a percent
        // sign, to check that the search takes them as plain characters.
        db.exec("INSERT INTO sp2 (khm, numa, jz) VALUES ('O\"Brien''s 100%', 'Q1', '否')");
        Window w(db);
        QVERIFY(w.search->isVisible());
        QVERIFY(!w.add->isVisible());
        QCOMPARE(w.w.focusWidget(), w.search);
        // "C" finds the numbers C1 and C2; "0%" finds only the new row, since % is matched
        // literally; clearing the box shows all four again.
        w.search->setText("C");
        QCOMPARE(w.rows(), 2);
        w.search->setText("\"Brien'");
        QCOMPARE(w.rows(), 1);
        w.search->setText("0%");
        QCOMPARE(w.rows(), 1);
        w.search->setText("华");
        QCOMPARE(w.rows(), 2);
        w.search->clear();
        QCOMPARE(w.rows(), 4);
    }

    // A typed %, _ or backslash is a character to find, not a wildcard; after each search the
    // first contract found is current and the boxes show it, period included.
    void searchTakesWildcardsLiterally_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("percent") << "%" << QStringList{"P%1"};
        QTest::newRow("underscore") << "_" << QStringList{"U_1"};
        QTest::newRow("backslash") << "\\" << QStringList{"B\\1"};
        QTest::newRow("nothing matches") << "?" << QStringList{};
        // "1" appears in every number, so all four come back in insertion order.
        QTest::newRow("all") << "1" << QStringList{"PA1", "P%1", "U_1", "B\\1"};
    }
    void searchTakesWildcardsLiterally() {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        common::Session::logIn("李四", "查询");
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp2 (khm, numa, jz, begina, enda) VALUES "
                "('甲', 'PA1', '否', '2024-01-01', '2024-02-01'),"
                "('乙', 'P%1', '否', '2024-03-01', '2024-04-01'),"
                "('丙', 'U_1', '否', '2024-05-01', '2024-06-01'),"
                "('丁', 'B\\1', '否', '2024-07-01', '2024-08-01')");
        Window w(db);
        // Selecting the last row first makes the search's move to row 0 observable.
        w.select(w.rows() - 1);
        typeInto(w.search, text);
        QStringList numbers;
        for (int row = 0; row < w.rows(); ++row)
            numbers << w.grid->model()->index(row, 1).data().toString();
        QCOMPARE(numbers, found);
        if (found.isEmpty())
            return;
        QCOMPARE(w.grid->currentIndex().row(), 0);
        QCOMPARE(w.number->text(), found.first());
        const QDate begin =
            store::toDate(db.scalar("SELECT begina FROM sp2 WHERE numa = ?", {found.first()}));
        QCOMPARE(w.begin->date(), begin);
    }

    // The list prints the rows the grid shows, under the title from the company settings.
    void printsTheSearchedContracts() {
        common::Session::logIn("李四", "查询");
        TempStore temp;
        fill(temp.db());
        common::ScriptedMessagesGuard messages;
        common::ScriptedWindowsGuard windows;
        print::FakePrintersGuard printers(QStringList{QStringLiteral("打印机")});
        QStringList printed;
        // The scripted steps answer the windows in the order they open: the first dialog asks for
        // a preview, and the preview's page texts are collected.
        windows->steps << [](QDialog &dialog) {
            dialog.findChild<QPushButton *>("previewButton")->click();
        } << [&](QDialog &preview) {
            for (const auto &page :
                 static_cast<print::PreviewWindow &>(preview).view()->report().pages)
                for (const auto &text : page.texts)
                    printed << text.text;
        };
        Window w(temp.db());
        w.search->setText("C");
        w.print->click();
        // The second window to open must be the preview.
        QCOMPARE(windows->opened.value(1), QStringLiteral("preview1"));
        QVERIFY(printed.contains("客户单位和合同号一览表"));
        QVERIFY(printed.contains("C1"));
        QVERIFY(printed.contains("从2024-01-01到2024-06-30止"));
        // D1 is missing because the search for "C" filtered it out before printing.
        QVERIFY(!printed.contains("D1"));
        QVERIFY(w.grid->isEnabled());
        QVERIFY(messages->shown.isEmpty());
    }

    void statusBarMirrorsTheMainWindow() {
        // A fixed clock makes the status text predictable: hours, minutes and seconds are shown
        // without leading zeros. It is reset at the end so later tests use the real clock again.
        common::Clock::set(QDateTime(QDate(2004, 4, 3), QTime(9, 5, 7)));
        TempStore temp;
        Window w(temp.db());
        QStringList shown;
        for (QLabel *panel : w.w.findChild<QStatusBar *>("StatusBar1")->findChildren<QLabel *>())
            shown << panel->text();
        QVERIFY(shown.contains("当前用户名:张三"));
        QVERIFY(shown.contains("2004年4月3日  9:5:7 星期六"));
        common::Clock::set({});
    }

    void printWithoutRows() {
        TempStore temp;
        ScriptedMessagesGuard messages;
        Window w(temp.db());
        w.print->click();
        // Printing with an empty grid only shows a message.
        QCOMPARE(messages->shown, QStringList({"没有数据,无法打印！"}));
    }
};

RENTAL_TEST_MAIN(ContractWindowTest)
#include "tst_contractwindow.moc"
