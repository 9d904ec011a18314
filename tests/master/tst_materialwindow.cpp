/*
 * Drives the material catalogue window through its real widgets. Each test builds a fresh
 * temporary store, opens a window on it, clicks buttons and types into boxes, then checks the rows
 * in the store, the button captions and the messages recorded by ScriptedMessagesGuard. The add
 * and edit buttons each switch between a browse caption and a save caption, so one click enters
 * the mode and a second click saves. init logs in a user with the entry right before every test,
 * and the tests about rights log in again themselves.
 */
#include "common/core/session.h"
#include "common/messages.h"
#include "fixtures/checkedgrid.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "master/materialwindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using common::ScriptedMessagesGuard;

// The material catalogue through its real controls.
class MaterialWindowTest : public QObject {
    Q_OBJECT
  private:
    // Owns the window under test and finds its controls once by object name. If a control's object
    // name changes, findChild returns null and the first use of that pointer fails the test.
    struct Window {
        explicit Window(store::Database &db) : w(db) {
            // Showing the window first matters: the visibility checks and the focus test only work
            // on a shown window.
            w.show();
            name = w.findChild<QLineEdit *>("Edit1");
            price = w.findChild<QLineEdit *>("DBEdit1");
            stock = w.findChild<QLineEdit *>("DBEdit2");
            edit = w.findChild<QPushButton *>("btn1_edit");
            add = w.findChild<QPushButton *>("btn1_add");
            del = w.findChild<QPushButton *>("btn1_del");
            grid = checkedGrid(&w, "DBGrid1");
        }
        // Makes the row current at column 0; edit and delete act on the current row.
        void select(int row) { grid->setCurrentIndex(grid->model()->index(row, 0)); }
        // The first click enters add mode and the second saves. The price is typed key by key so
        // it passes through the box's key filter. With an empty priceText the box keeps whatever
        // add mode put in it, which newMaterialDefaults shows is stored as 0.
        void addMaterial(const QString &text, const QString &priceText = {}) {
            add->click();
            name->setText(text);
            if (!priceText.isEmpty()) {
                price->clear();
                QTest::keyClicks(price, priceText);
            }
            add->click();
        }
        // Selects the row, enters edit mode, replaces the name and saves with a second click on
        // the same button.
        void rename(int row, const QString &text) {
            select(row);
            edit->click();
            name->setText(text);
            edit->click();
        }
        master::MaterialWindow w;
        QLineEdit *name, *price, *stock;
        QPushButton *edit, *add, *del;
        QTableView *grid;
    };

    // Reads the first value of the query as an int. A null result such as an empty max() becomes
    // 0.
    static int count(store::Database &db, const QString &sql, const QVariantList &binds = {}) {
        return db.scalar(sql, binds).toInt();
    }

  private slots:
    // Qt Test calls this before every test function and before every data row, so each test starts
    // logged in with the "录入" right.
    void init() { common::Session::logIn("张三", "录入"); }

    // Fifteen materials are accepted. The sixteenth is refused at the first click, before add mode
    // is entered, so the table still has 15 rows.
    void addsUpToFifteen() {
        TempStore temp;
        ScriptedMessagesGuard messages;
        Window w(temp.db());
        for (int i = 1; i <= 15; ++i)
            w.addMaterial(QStringLiteral("材料%1").arg(i));
        QCOMPARE(count(temp.db(), "SELECT count(*) FROM sp1"), 15);
        QVERIFY(messages->shown.isEmpty());
        // A single click is enough to be refused: the caption staying at "添加(&A)" shows the window
        // never entered add mode.
        w.add->click();
        QCOMPARE(messages->shown, QStringList({"材料名称只能控制在15个以内,无法再添加！"}));
        QCOMPARE(w.add->text(), QStringLiteral("添加(&A)")); // still browsing, nothing appended
        QCOMPARE(count(temp.db(), "SELECT count(*) FROM sp1"), 15);
    }

    // Entering add mode unlocks the name box, locks the grid and the edit button, and turns delete
    // into cancel. On save the trailing blank is trimmed, price and stock default to 0, and the
    // third radio button of "check1" is stored as numsb 2.
    void newMaterialDefaults() {
        TempStore temp;
        Window w(temp.db());
        w.add->click();
        QVERIFY(!w.name->isReadOnly());
        QVERIFY(!w.grid->isEnabled());
        QVERIFY(!w.edit->isEnabled());
        QCOMPARE(w.del->text(), QStringLiteral("取消(&C)"));
        w.name->setText("钢管 ");
        // findChildren returns children in creation order, so at(2) is the third button; the
        // expected numsb of 2.0 depends on that order.
        w.w.findChild<QGroupBox *>("check1")->findChildren<QRadioButton *>().at(2)->click();
        w.add->click();
        QCOMPARE(temp.db().rows("SELECT namea, dj, kc, numsb FROM sp1"),
                 (QList<store::Row>{{"钢管", 0.0, 0.0, 2.0}}));
        QVERIFY(w.name->isReadOnly());
        QVERIFY(w.grid->isEnabled());
    }

    // addCaption and editCaption are the captions expected after the refusal. An empty entry keeps
    // the button in save mode so the user can type again. A duplicate returns the window to
    // browsing. Add and edit report duplicates with different wording.
    void refusals_data() {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("addCaption");
        QTest::addColumn<QString>("editCaption");
        QTest::newRow("add empty") << false << "  "
                                   << "没有输入数据，无法保存！"
                                   << "保存(&S)"
                                   << "编辑(&E)";
        QTest::newRow("add duplicate") << false << "扣件"
                                       << "有重复的数据存在，无法保存！"
                                       << "添加(&A)"
                                       << "编辑(&E)";
        // The name is trimmed before the duplicate check, so "扣件 " collides with the stored "扣件".
        QTest::newRow("add duplicate with blank") << false << "扣件 "
                                                  << "有重复的数据存在，无法保存！"
                                                  << "添加(&A)"
                                                  << "编辑(&E)";
        QTest::newRow("edit empty") << true << ""
                                    << "没有输入数据，无法保存！"
                                    << "添加(&A)"
                                    << "保存(&S)";
        QTest::newRow("edit to another") << true << "扣件"
                                         << "有重复的数据，无法保存！"
                                         << "添加(&A)"
                                         << "编辑(&E)";
    }

    // Seeds two materials and a czb line naming 钢管. After any refusal, both names must be
    // unchanged in rowid order and the czb line must still name 钢管, so a refused rename reaches no
    // other table.
    void refusals() {
        QFETCH(bool, editing);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, addCaption);
        QFETCH(QString, editCaption);
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp1 (namea, dj, numsb) VALUES ('钢管', 0.02, 4), ('扣件', 0.01, 4)");
        db.exec("INSERT INTO czb (numa, namea, a1) VALUES ('A1', '钢管', 10)");
        ScriptedMessagesGuard messages;
        Window w(db);
        // Edit needs a current row. Row 0 is expected to be 钢管, so "edit to another" tries to
        // rename 钢管 to the existing 扣件.
        QPushButton *button = editing ? w.edit : w.add;
        if (editing)
            w.select(0);
        button->click();
        w.name->setText(typed);
        button->click();
        QCOMPARE(messages->shown, QStringList({message}));
        QCOMPARE(w.add->text(), addCaption);
        QCOMPARE(w.edit->text(), editCaption);
        QCOMPARE(db.rows("SELECT namea FROM sp1 ORDER BY rowid"),
                 (QList<store::Row>{{"钢管"}, {"扣件"}}));
        QCOMPARE(count(db, "SELECT count(*) FROM czb WHERE namea='钢管'"), 1);
    }

    // Another desk changed the material while this one edited it: the save is refused with the
    // reason, the window leaves the edit and shows the material as the other desk left it.
    void editOfARowChangedMeanwhile() {
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp1 (namea, dj) VALUES ('钢管', 0.5)");
        ScriptedMessagesGuard messages;
        Window w(db);
        w.select(0);
        w.edit->click();
        w.name->setText("钢管6米");
        // A second Database opened on the same folder and address plays the other desk. It is a
        // temporary object, destroyed at the end of the statement once its UPDATE has run.
        store::Database(temp.dir(), store::Database::Mode::Open, temp.address())
            .exec("UPDATE sp1 SET dj = 0.75");
        w.edit->click();
        QCOMPARE(messages->shown, QStringList{"这条数据刚被另一台电脑改过，没有保存：现在显示的是"
                                              "改过的数据，请看过以后再保存。"});
        QCOMPARE(w.edit->text(), QStringLiteral("编辑(&E)"));
        QCOMPARE(w.name->text(), QStringLiteral("钢管"));
        // The reloaded price shows four decimals: 0.75 appears as "0.7500".
        QCOMPARE(w.price->text(), QStringLiteral("0.7500"));
        QCOMPARE(db.rows("SELECT namea, dj FROM sp1"),
                 (QList<store::Row>{{QStringLiteral("钢管"), 0.75}}));
    }

    // Renaming 钢管 must rewrite namea in czb, czb1 and czb2, while the 扣件 lines in each table stay
    // as they were. Saving the same name again must not count the row's own name as a duplicate.
    void renameReachesEveryLine() {
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp1 (namea) VALUES ('钢管'), ('扣件')");
        for (const char *table : {"czb", "czb1", "czb2"})
            db.exec(
                QStringLiteral("INSERT INTO %1 (numa, namea) VALUES ('A1', '钢管'), ('A1', '扣件')")
                    .arg(table));
        ScriptedMessagesGuard messages;
        Window w(db);
        w.rename(0, "钢管6米");
        QVERIFY(messages->shown.isEmpty());
        for (const char *table : {"czb", "czb1", "czb2"}) {
            QCOMPARE(
                count(db,
                      QStringLiteral("SELECT count(*) FROM %1 WHERE namea='钢管6米'").arg(table)),
                1);
            QCOMPARE(
                count(db, QStringLiteral("SELECT count(*) FROM %1 WHERE namea='扣件'").arg(table)),
                1);
        }
        QCOMPARE(w.name->text(), QStringLiteral("钢管6米"));
        w.rename(0, "钢管6米"); // unchanged name saves
        QVERIFY(messages->shown.isEmpty());
    }

    // A line in czb blocks deletion; lines only in czb1 or czb2 do not.
    void deletion_data() {
        QTest::addColumn<QString>("usedIn");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("movements") << "czb" << false;
        QTest::newRow("repair lines") << "czb1" << true;
        QTest::newRow("compensation lines") << "czb2" << true;
    }

    // No row is selected before delete, and the single row is the one asked about. Since no answer
    // is scripted, the test expects the confirmation to go ahead, as the row count shows.
    void deletion() {
        QFETCH(QString, usedIn);
        QFETCH(bool, deleted);
        TempStore temp;
        auto &db = temp.db();
        db.exec("INSERT INTO sp1 (namea) VALUES ('钢管')");
        db.exec(QStringLiteral("INSERT INTO %1 (numa, namea) VALUES ('A1', '钢管')").arg(usedIn));
        ScriptedMessagesGuard messages;
        Window w(db);
        w.del->click();
        QCOMPARE(messages->shown.value(0), QStringLiteral("的要删除[钢管]这个数据吗？"));
        QCOMPARE(count(db, "SELECT count(*) FROM sp1"), deleted ? 0 : 1);
        if (!deleted)
            QCOMPARE(messages->shown.value(1), QStringLiteral("数据库中有数据，无法删除！"));
        else
            QVERIFY(!w.edit->isEnabled());
    }

    // The scripted answer false declines the confirmation, so the row stays. A second window on
    // the emptied table refuses the delete with its own message, checked as the last one shown.
    void deletionCancelledOrEmpty() {
        TempStore temp;
        temp.db().exec("INSERT INTO sp1 (namea) VALUES ('钢管')");
        ScriptedMessagesGuard messages;
        messages->answers = {false};
        Window w(temp.db());
        w.del->click();
        QCOMPARE(count(temp.db(), "SELECT count(*) FROM sp1"), 1);
        temp.db().exec("DELETE FROM sp1");
        Window empty(temp.db());
        empty.del->click();
        QCOMPARE(messages->shown.last(), QStringLiteral("无记录可删除！"));
    }

    // Worked example: in ".12..5a" the leading point is dropped while the box is empty, the second
    // point is dropped because one is already there, and the letter is dropped, leaving "12.5". A
    // minus is then accepted at the start of the text.
    void priceBoxFiltersKeys() {
        TempStore temp;
        Window w(temp.db());
        w.add->click();
        w.price->clear();
        QTest::keyClicks(w.price, ".12..5a");
        QCOMPARE(w.price->text(), QStringLiteral("12.5"));
        w.price->setCursorPosition(0);
        QTest::keyClick(w.price, '-');
        QCOMPARE(w.price->text(), QStringLiteral("-12.5"));
    }

    void onlyTheEntryRightEdits_data() {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("visible");
        QTest::newRow("录入") << "录入" << true;
        QTest::newRow("管理") << "管理" << false;
        QTest::newRow("查询") << "查询" << false;
    }

    // This test logs in again, overriding init, so each row checks the buttons under its own
    // right; only "录入" shows them.
    void onlyTheEntryRightEdits() {
        QFETCH(QString, right);
        QFETCH(bool, visible);
        common::Session::logIn("某人", right);
        TempStore temp;
        Window w(temp.db());
        for (QPushButton *b : {w.edit, w.add, w.del})
            QCOMPARE(b->isVisible(), visible);
    }

    // What the key filter lets through but is no number is refused on save, naming the box;
    // nothing is stored and the window stays in its mode.
    void numberBoxesHoldNumbers_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString price = QStringLiteral("“单价”中不是有效的数字，请重新输入！");
        const QString stock = QStringLiteral("“库存期初数”中不是有效的数字，请重新输入！");
        QTest::newRow("lone minus") << "DBEdit1"
                                    << "-" << price;
        QTest::newRow("lone point") << "DBEdit1"
                                    << "." << price;
        QTest::newRow("minus and point") << "DBEdit2"
                                         << "-." << stock;
        QTest::newRow("pasted text") << "DBEdit2"
                                     << "12元" << stock;
    }
    // setText bypasses the key filter, the way pasting does. The refusal keeps the save caption,
    // and the table stays empty.
    void numberBoxesHoldNumbers() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        TempStore temp;
        ScriptedMessagesGuard messages;
        Window w(temp.db());
        w.add->click();
        w.name->setText("钢管");
        w.w.findChild<QLineEdit *>(box)->setText(text); // as pasted: no key filter on the way
        w.add->click();
        QCOMPARE(messages->shown, QStringList{message});
        QCOMPARE(w.add->text(), QStringLiteral("保存(&S)"));
        QCOMPARE(count(temp.db(), "SELECT count(*) FROM sp1"), 0);
    }

    // Enter moves on from box to box, as a user types a row without the mouse.
    void enterMovesToTheNextBox() {
        TempStore temp;
        Window w(temp.db());
        w.add->click();
        QVERIFY(QTest::qWaitForWindowActive(&w.w));
        w.name->setFocus();
        QTest::keyClick(w.name, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.price);
        QTest::keyClick(w.price, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.stock);
    }

    // A user who only browses reads why there is nothing to add, edit or delete.
    void browsingUserSeesWhy_data() {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("hinted");
        QTest::newRow("entry right") << "录入" << false;
        QTest::newRow("query right") << "查询" << true;
        QTest::newRow("administrator right") << "管理" << true;
    }
    // A missing hint label counts as no hint, so under the entry right the label may be absent.
    // The add button is visible exactly when no hint is shown.
    void browsingUserSeesWhy() {
        QFETCH(QString, right);
        QFETCH(bool, hinted);
        common::Session::logIn("李四", right);
        TempStore temp;
        Window w(temp.db());
        auto *hint = w.w.findChild<QLabel *>("entryRightHint");
        QCOMPARE(hint != nullptr && hint->isVisible(), hinted);
        QCOMPARE(w.add->isVisible(), !hinted);
        if (hinted)
            QVERIFY(hint->text().contains(QStringLiteral("“录入”权限")));
    }
};

RENTAL_TEST_MAIN(MaterialWindowTest)
#include "tst_materialwindow.moc"
