/*
 * Tests the account windows, the password check and change, the change of user, and the
 * AccountBook and password rules beneath them, each against its own temporary store. Most tests
 * build a TempStore holding the administrator account plus the two staff accounts from addStaff.
 * They drive the windows through controls looked up by objectName, then check two things: the
 * messages recorded by ScriptedMessagesGuard, and the sbpass table read back through accountsOf.
 * ScriptedMessagesGuard also supplies answers to questions, and ScriptedWindowsGuard records the
 * windows opened and holds queued steps that act on the dialogs. init logs the Session in as the
 * administrator before every test, because several tests change the current user and right.
 */
#include "common/core/session.h"
#include "common/formparts.h"
#include "common/messages.h"
#include "common/modal.h"
#include "fixtures/checkedgrid.h"
#include "fixtures/controls.h"
#include "fixtures/storebackend.h"
#include "fixtures/tempstore.h"
#include "fixtures/testapp.h"
#include "shell/accountwindow.h"
#include "shell/changeuserwindow.h"
#include "shell/core/accountbook.h"
#include "shell/core/accounts.h"
#include "shell/core/passwordhash.h"
#include "shell/loginwindow.h"
#include "shell/passwordchangewindow.h"
#include "shell/passwordcheckwindow.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using common::ScriptedMessagesGuard;
using common::ScriptedWindowsGuard;

namespace {

using Accounts = QList<QStringList>; // name, right, password of every account in order

// A password kept hashed reads as "#" and the one of `typed` it was made from ("#?" for none);
// one still kept in clear as it is.
Accounts accountsOf(store::Database &db, const QStringList &typed = {}) {
    Accounts accounts;
    for (const store::Row &row :
         db.rows("SELECT namea, popedoma, passa FROM sbpass ORDER BY " + db.rowKey())) {
        QString password = row[2].toString();
        // A hash is tried against each candidate in turn, so with typed {"7"} a hash made from 7
        // reads "#7" and one no candidate matches reads "#?"; if several candidates match, the
        // last one wins.
        if (shell::passwords::isHash(password)) {
            const QString stored = password;
            password = "#?";
            for (const QString &candidate : typed)
                if (shell::passwords::matches(stored, candidate))
                    password = "#" + candidate;
        }
        accounts << QStringList{row[0].toString(), row[1].toString(), password};
    }
    return accounts;
}

void click(const QObject *window, const char *button) {
    child<QPushButton>(window, button)->click();
}

// Selecting all first makes the typed text replace the box's content; typing by key events runs
// the window's own input handling, which setText would bypass.
void type(const QObject *window, const char *box, const QString &text) {
    auto *edit = child<QLineEdit>(window, box);
    edit->selectAll();
    typeInto(edit, text);
}

// An unknown name gives findText -1, which leaves the box with no current item instead of failing
// here.
void chooseName(const QObject *window, const QString &name) {
    auto *names = child<QComboBox>(window, "combobox1");
    names->setCurrentIndex(names->findText(name));
}

// The account window on a store with 管理员 (first), 张三 and 李四.
struct AccountWindow {
    // Opens the window as the administrator with right 管理 and shows it before looking up the grid
    // and the three edit controls.
    explicit AccountWindow(TempStore &temp) : window(temp.db(), {"管理员", "管理"}) {
        window.show();
        grid = checkedGrid(&window, "DBGrid1");
        name = child<QLineEdit>(&window, "Edit1");
        right = child<QComboBox>(&window, "ComboBox1");
        password = child<QLineEdit>(&window, "Edit2");
    }
    // Moving the grid's current row makes the window load that account into the name, right and
    // password controls.
    void select(int row) { grid->setCurrentIndex(grid->model()->index(row, 0)); }
    shell::AccountWindow window;
    QTableView *grid;
    QLineEdit *name;
    QComboBox *right;
    QLineEdit *password;
};

// Both staff passwords stay in clear, so accountsOf reads them back as 7 and 8 until a window
// stores a hash.
void addStaff(TempStore &temp) {
    temp.addAccount("张三", "录入", "7");
    temp.addAccount("李四", "查询", "8");
}

} // namespace

class AccountsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { REQUIRE_STORE_BACKEND(); }

    // Resets the session before every test, since changeOfUser and others leave a different user
    // or no right behind.
    void init() { common::Session::logIn("管理员", "管理"); }

    void newPasswordProblem_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QString>("problem");
        const QString empty = "密码栏不能为空或空格，请重新输入！";
        const QString mismatch = "两次输入结果不一致！";
        // The empty-entry message comes only when both entries are blank, even when they differ as
        // "  " and " "; a single blank entry against typed text counts as a mismatch.
        QTest::newRow("both empty") << ""
                                    << "" << empty;
        QTest::newRow("both blank") << "  "
                                    << " " << empty;
        QTest::newRow("one blank, one typed") << " "
                                              << "abc" << mismatch;
        QTest::newRow("one empty, one typed") << "abc"
                                              << "" << mismatch;
        QTest::newRow("different") << "abc"
                                   << "abd" << mismatch;
        // Spaces are not trimmed before comparing, so "abc " and "abc" differ.
        QTest::newRow("trailing blank counts") << "abc "
                                               << "abc" << mismatch;
        // An empty result means the pair is accepted.
        QTest::newRow("same") << "abc"
                              << "abc"
                              << "";
    }
    void newPasswordProblem() {
        QFETCH(QString, password);
        QFETCH(QString, repeated);
        QFETCH(QString, problem);
        QCOMPARE(shell::accounts::newPasswordProblem(password, repeated), problem);
    }

    void passwordCheckLeadsOn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("shown");
        // The administrator is led on to sbpassset and the other rights to sbpasschange, while a
        // wrong password opens nothing and shows the refusal.
        QTest::newRow("administrator") << "管理员"
                                       << "1" << QStringList{"sbpassset"} << QStringList();
        QTest::newRow("entry right") << "张三"
                                     << "7" << QStringList{"sbpasschange"} << QStringList();
        QTest::newRow("query right") << "李四"
                                     << "8" << QStringList{"sbpasschange"} << QStringList();
        QTest::newRow("another's password")
            << "张三"
            << "8" << QStringList() << QStringList{"您输入的密码不正确,无权进入！"};
        // A password shaped like an SQL condition is expected to be refused like any other wrong
        // one.
        QTest::newRow("quote in the password")
            << "张三"
            << "7' or '1'='1" << QStringList() << QStringList{"您输入的密码不正确,无权进入！"};
    }
    void passwordCheckLeadsOn() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, shown);
        TempStore temp;
        addStaff(temp);
        ScriptedMessagesGuard messages;
        ScriptedWindowsGuard windows;
        shell::PasswordCheckWindow check(temp.db());
        check.show();
        // Three names: the administrator and the two from addStaff.
        QCOMPARE(child<QComboBox>(&check, "combobox1")->count(), 3);
        chooseName(&check, name);
        type(&check, "edit1", password);
        // Return in the password box submits the check, as btn_login does in other tests.
        QTest::keyClick(child<QLineEdit>(&check, "edit1"), Qt::Key_Return);
        QCOMPARE(windows->opened, opened);
        QCOMPARE(messages->shown, shown);
        QVERIFY(!check.isVisible()); // closed after every attempt
    }

    void ownPasswordChecks_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QString>("shown");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "密码栏不能为空或空格，请重新输入！";
        QTest::newRow("mismatch") << "abc"
                                  << "abd"
                                  << "两次输入结果不一致！";
    }
    // A refused password changes nothing and clears both boxes for another try.
    void ownPasswordChecks() {
        QFETCH(QString, password);
        QFETCH(QString, repeated);
        QFETCH(QString, shown);
        TempStore temp;
        addStaff(temp);
        ScriptedMessagesGuard messages;
        ScriptedWindowsGuard windows;
        // The check opens the change dialog modally, so the test can only act inside it through a
        // step queued before the login is clicked.
        windows->steps << [&](QDialog &window) {
            type(&window, "edt_pass", password);
            type(&window, "edt_pass2", repeated);
            click(&window, "btn_ok");
            QVERIFY(window.isVisible());
            QVERIFY(child<QLineEdit>(&window, "edt_pass")->text().isEmpty());
            QVERIFY(child<QLineEdit>(&window, "edt_pass2")->text().isEmpty());
        };
        shell::PasswordCheckWindow check(temp.db());
        chooseName(&check, "张三");
        type(&check, "edit1", "7");
        click(&check, "btn_login");
        QCOMPARE(messages->shown, QStringList{shown});
        // The password check kept the password it took, now hashed.
        QCOMPARE(
            accountsOf(temp.db(), {"7"}),
            Accounts({{"管理员", "管理", "1"}, {"张三", "录入", "#7"}, {"李四", "查询", "8"}}));
    }

    // Every account of the user's name takes the new password; quotes are plain characters.
    void ownPasswordChangesEveryAccountOfTheName() {
        TempStore temp;
        addStaff(temp);
        // A second 张三 account with a different right; it must take the new password too, while 李四
        // keeps 8.
        temp.addAccount("张三", "查询", "9");
        ScriptedMessagesGuard messages;
        ScriptedWindowsGuard windows;
        windows->steps << [](QDialog &window) {
            type(&window, "edt_pass", "a\"b'c");
            type(&window, "edt_pass2", "a\"b'c");
            click(&window, "btn_ok");
        };
        shell::PasswordCheckWindow check(temp.db());
        chooseName(&check, "张三");
        type(&check, "edit1", "7");
        click(&check, "btn_login");
        QCOMPARE(messages->shown, QStringList{"密码已经成功修改，以后系统将启用新密码！"});
        QCOMPARE(accountsOf(temp.db(), {"a\"b'c"}), Accounts({{"管理员", "管理", "1"},
                                                              {"张三", "录入", "#a\"b'c"},
                                                              {"李四", "查询", "8"},
                                                              {"张三", "查询", "#a\"b'c"}}));
        // Whoever reads the account table, or the store's file, does not find the password.
        for (const store::Row &row : temp.db().rows("SELECT passa FROM sbpass"))
            QVERIFY(!row[0].toString().contains("a\"b'c"));
        // Only a store kept in a local file can be scanned byte by byte; a server store is checked
        // through the table alone.
        if (!temp.db().isServer()) {
            QFile file(temp.db().filePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(!file.readAll().contains("a\"b'c"));
        }
    }

    void firstAccountKeepsNameAndRight() {
        TempStore temp;
        addStaff(temp);
        ScriptedMessagesGuard messages;
        AccountWindow w(temp);
        w.select(0);
        QCOMPARE(w.name->text(), QStringLiteral("管理员"));
        // Edits to the first account's name and right are both undone, each with the same message,
        // so two copies are expected.
        typeInto(w.name, "x");
        QCOMPARE(w.name->text(), QStringLiteral("管理员"));
        w.right->setFocus();
        // Down would step to the next right, but the box stays on 管理.
        QTest::keyClick(w.right, Qt::Key_Down);
        QCOMPARE(w.right->currentText(), QStringLiteral("管理"));
        QCOMPARE(messages->shown, QStringList(2, "系统管理员数据不能修改，但您可以修改密码！"));

        QCOMPARE(w.password->text(), QString()); // a stored password is not shown
        typeInto(w.password, "25");              // the password may change
        // Delete is refused for the first account, while the password typed just before is already
        // stored, hashed.
        click(&w.window, "btn_del");
        QCOMPARE(messages->shown.last(), QStringLiteral("这是管理员数据，系统无法删除！"));
        QCOMPARE(accountsOf(temp.db(), {"25"}).first(), QStringList({"管理员", "管理", "#25"}));
        QCOMPARE(accountsOf(temp.db()).size(), 3);
    }

    // Passwords are kept hashed: the grid lists names and rights only.
    void gridShowsNoPasswords() {
        TempStore temp;
        addStaff(temp);
        AccountWindow w(temp);
        QStringList titles;
        // Titles are read from the model, not the view, so a column that was only hidden in the
        // view would still be counted.
        for (int column = 0; column < w.grid->model()->columnCount(); ++column)
            titles << w.grid->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(titles, QStringList({"姓名", "权限"}));
    }

    // Browse mode stores every keystroke into the current account at once.
    void otherAccountsChangeInPlace() {
        TempStore temp;
        addStaff(temp);
        ScriptedMessagesGuard messages;
        AccountWindow w(temp);
        w.select(1);
        QCOMPARE(w.password->text(), QString());
        // Renames 张三 to 王五; Down on the right box turns 录入 into 查询, as the expected row shows.
        type(&w.window, "Edit1", "王五");
        w.right->setFocus();
        QTest::keyClick(w.right, Qt::Key_Down);
        type(&w.window, "Edit2", "55");
        QCOMPARE(w.password->text(), QStringLiteral("55"));
        // Row 1 already holds the new name, right and hashed password, with no save step in
        // between.
        QCOMPARE(accountsOf(temp.db(), {"55"})[1], QStringList({"王五", "查询", "#55"}));
        QVERIFY(messages->shown.isEmpty());
        // Another account's password is not shown either, nor this one's on coming back.
        w.select(2);
        QCOMPARE(w.password->text(), QString());
        w.select(1);
        QCOMPARE(w.password->text(), QString());
    }

    void addAccount_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("stored");
        QTest::newRow("complete") << "王五"
                                  << "3" << true;
        // A name that already exists is still stored as a new account.
        QTest::newRow("same name again") << "张三"
                                         << "4" << true;
        QTest::newRow("no name") << ""
                                 << "3" << false;
        // A name of spaces counts as no name.
        QTest::newRow("blank name") << "  "
                                    << "3" << false;
        QTest::newRow("no password") << "王五"
                                     << "" << false;
    }
    void addAccount() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, stored);
        TempStore temp;
        addStaff(temp);
        ScriptedMessagesGuard messages;
        AccountWindow w(temp);
        auto *add = child<QPushButton>(&w.window, "btn_add");
        // The first click enters add mode: add becomes save, delete becomes cancel, and the grid
        // and exit stay disabled until the entry is saved or cancelled.
        click(&w.window, "btn_add");
        QCOMPARE(add->text(), QStringLiteral("保存(&S)"));
        QCOMPARE(child<QPushButton>(&w.window, "btn_del")->text(), QStringLiteral("取消(&C)"));
        QVERIFY(!w.grid->isEnabled());
        QVERIFY(!child<QPushButton>(&w.window, "btn_exit")->isEnabled());
        QCOMPARE(w.password->text(), QStringLiteral("1")); // the first-use password
        typeInto(w.name, name);
        // Index 1 of the right box is 录入, as the stored row shows.
        w.right->setCurrentIndex(1);
        // Clears the preset password so the typed one replaces it rather than extending it.
        w.password->clear();
        typeInto(w.password, password);
        // The second click saves; whether the entry is stored or refused, the window leaves add
        // mode.
        click(&w.window, "btn_add");

        QCOMPARE(add->text(), QStringLiteral("添加(&A)"));
        QVERIFY(w.grid->isEnabled());
        const Accounts accounts = accountsOf(temp.db());
        if (stored) {
            QCOMPARE(accounts.size(), 4);
            QCOMPARE(accountsOf(temp.db(), {password}).last(),
                     QStringList({name, "录入", "#" + password}));
            QVERIFY(messages->shown.isEmpty());
        } else {
            QCOMPARE(accounts.size(), 3);
            QCOMPARE(messages->shown, QStringList{"数据输入不完整，无法保存！"});
        }
    }

    void cancelAdding() {
        TempStore temp;
        addStaff(temp);
        AccountWindow w(temp);
        w.select(2);
        click(&w.window, "btn_add");
        typeInto(w.name, "王五");
        // In add mode btn_del cancels, showing again the account selected before (李四) and storing
        // nothing.
        click(&w.window, "btn_del");
        QCOMPARE(w.name->text(), QStringLiteral("李四"));
        QCOMPARE(accountsOf(temp.db()).size(), 3);
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void deleteAsksFirst() {
        QFETCH(bool, answer);
        TempStore temp;
        addStaff(temp);
        ScriptedMessagesGuard messages;
        // The queued answer decides whether the delete confirmation is accepted.
        messages->answers << answer;
        AccountWindow w(temp);
        w.select(1);
        click(&w.window, "btn_del");
        QCOMPARE(messages->shown, QStringList{"真的要删除[张三]这位数据吗？"});
        QCOMPARE(accountsOf(temp.db()).size(), answer ? 2 : 3);
        // After a deletion the next account, 李四, becomes current; after Cancel, 张三 stays.
        QCOMPARE(w.name->text(), answer ? QStringLiteral("李四") : QStringLiteral("张三"));
    }

    void deleteWithoutAccounts() {
        TempStore temp;
        // With no accounts at all, delete shows a message instead of acting.
        temp.db().exec("DELETE FROM sbpass");
        ScriptedMessagesGuard messages;
        AccountWindow w(temp);
        click(&w.window, "btn_del");
        QCOMPARE(messages->shown, QStringList{"无记录可删除！"});
    }

    // The rules hold below the window as well: only the account the password check let in with
    // the administrator right changes accounts, and the first account keeps its name and right
    // and stays, whichever row a caller names.
    void accountRulesBelowTheWindow() {
        TempStore temp;
        addStaff(temp);
        auto &db = temp.db();
        // Keys in row order: the first is the protected account, the second 张三.
        const QList<store::Row> keys =
            db.rows("SELECT " + db.rowKey() + " FROM sbpass ORDER BY " + db.rowKey());
        const qint64 first = keys[0][0].toLongLong(), clerk = keys[1][0].toLongLong();
        const Accounts before = accountsOf(db);

        // A user whose right is 录入 is refused every change with one message, whatever the call.
        shell::accounts::AccountBook byClerk(db, {"张三", "录入"});
        const QString administratorOnly = "只有具有“管理”权限的用户才能维护用户帐户！";
        QCOMPARE(byClerk.add("王五", "管理", "3").message, administratorOnly);
        QCOMPARE(byClerk.setField(clerk, "popedoma", "管理").message, administratorOnly);
        QCOMPARE(byClerk.remove(clerk).message, administratorOnly);

        shell::accounts::AccountBook byAdministrator(db, {"管理员", "管理"});
        QCOMPARE(byAdministrator.setField(first, "namea", "某人").message,
                 QStringLiteral("系统管理员数据不能修改，但您可以修改密码！"));
        QCOMPARE(byAdministrator.setField(first, "popedoma", "查询").message,
                 QStringLiteral("系统管理员数据不能修改，但您可以修改密码！"));
        QCOMPARE(byAdministrator.remove(first).message,
                 QStringLiteral("这是管理员数据，系统无法删除！"));
        // None of the refused calls changed the table.
        QCOMPARE(accountsOf(db), before);

        // The first account's password may still change and is stored hashed; removing 张三 leaves
        // two accounts.
        QVERIFY(byAdministrator.setField(first, "passa", "9").ok());
        QVERIFY(byAdministrator.remove(clerk).ok());
        QCOMPARE(accountsOf(db, {"9"}),
                 Accounts({{"管理员", "管理", "#9"}, {"李四", "查询", "8"}}));
    }

    // Leaving gives the first account its right back and drops accounts without name or right.
    void leavingTidiesUp() {
        TempStore temp;
        // Only the administrator exists yet, so only it loses 管理, which leaving must restore.
        temp.db().exec("UPDATE sbpass SET popedoma='录入'");
        addStaff(temp);
        // Rows missing a name or a right, whether empty or NULL, are dropped on leaving; 周八 has
        // both and stays, its NULL password reading back as an empty string.
        temp.db().exec("INSERT INTO sbpass (namea, popedoma, passa) VALUES ('', '查询', '5'), "
                       "(NULL, '查询', '5'),"
                       " ('赵六', '', '5'), ('孙七', NULL, '5'), ('周八', '查询', NULL)");
        ScriptedMessagesGuard messages;
        AccountWindow w(temp);
        w.select(2);
        w.name->selectAll(); // a name typed away is dropped as well
        QTest::keyClick(w.name, Qt::Key_Backspace);
        // Leaving drops 李四 too, whose name was erased, so three accounts remain.
        click(&w.window, "btn_exit");
        QVERIFY(!w.window.isVisible());
        QCOMPARE(messages->shown, QStringList{"第一条记录的权限必须是管理人员，系统已自动代入！"});
        QCOMPARE(accountsOf(temp.db()),
                 Accounts({{"管理员", "管理", "1"}, {"张三", "录入", "7"}, {"周八", "查询", ""}}));
    }

    void leavingQuietlyWhenAllIsWell() {
        TempStore temp;
        ScriptedMessagesGuard messages;
        AccountWindow w(temp);
        QTest::keyClick(&w.window, Qt::Key_Escape); // no way out but 返回(&X)
        QVERIFY(w.window.isVisible());
        click(&w.window, "btn_exit");
        QVERIFY(!w.window.isVisible());
        QVERIFY(messages->shown.isEmpty());
    }

    void changeOfUser_data() {
        QTest::addColumn<QStringList>("passwords");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("closed");
        // The count of tries goes down from three; the third failure closes the window and shows
        // the final message.
        const QString twoLeft = "密码输入错误！还有2次机会,请重新输入！";
        const QString oneLeft = "密码输入错误！还有1次机会,请重新输入！";
        QTest::newRow("success") << QStringList{"7"} << "张三"
                                 << "录入" << QStringList() << true;
        QTest::newRow("success after a failure") << QStringList{"0", "7"} << "张三"
                                                 << "录入" << QStringList{twoLeft} << true;
        // After a failure the session keeps the administrator's name but has an empty right, even
        // while the window stays open.
        QTest::newRow("one failure, still open: no right") << QStringList{"0"} << "管理员"
                                                           << "" << QStringList{twoLeft} << false;
        QTest::newRow("three failures")
            << QStringList{"0", "0", "0"} << "管理员"
            << "" << QStringList{twoLeft, oneLeft, "您为非法用户，系统一些功能将无法使用！"}
            << true;
    }
    void changeOfUser() {
        QFETCH(QStringList, passwords);
        QFETCH(QString, name);
        QFETCH(QString, right);
        QFETCH(QStringList, shown);
        QFETCH(bool, closed);
        TempStore temp;
        addStaff(temp);
        ScriptedMessagesGuard messages;
        shell::ChangeUserWindow window(temp.db());
        window.show();
        QCOMPARE(child<QComboBox>(&window, "combobox1")->currentText(), QStringLiteral("管理员"));
        chooseName(&window, "张三");
        // Each password is typed over the previous one and submitted with Return, one try per
        // entry.
        for (const QString &password : passwords) {
            type(&window, "Edit1", password);
            QTest::keyClick(child<QLineEdit>(&window, "Edit1"), Qt::Key_Return);
        }
        QCOMPARE(messages->shown, shown);
        QCOMPARE(window.isVisible(), !closed);
        QCOMPARE(common::Session::userName(), name);
        QCOMPARE(common::Session::right(), right);
    }

    void leavingTheChangeOfUserAfterAFailureLeavesNoRight() {
        TempStore temp;
        addStaff(temp);
        ScriptedMessagesGuard messages;
        shell::ChangeUserWindow window(temp.db());
        window.show();
        // Submits an empty password as a failed try, then leaves; the session keeps the previous
        // name but loses its right and editing.
        click(&window, "BitBtn1");
        click(&window, "BitBtn2");
        QVERIFY(!window.isVisible());
        QCOMPARE(common::Session::userName(), QStringLiteral("管理员"));
        QVERIFY(!common::Session::mayEdit());
        QCOMPARE(common::Session::right(), QString());
    }

    // The new user's right decides what the next window shows.
    void rightOfTheNewUserApplies_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("editButtons");
        QTest::newRow("entry") << "张三"
                               << "7" << true;
        QTest::newRow("query") << "李四"
                               << "8" << false;
        QTest::newRow("administrator") << "管理员"
                                       << "1" << false;
    }
    void rightOfTheNewUserApplies() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, editButtons);
        TempStore temp;
        addStaff(temp);
        shell::ChangeUserWindow window(temp.db());
        chooseName(&window, name);
        type(&window, "Edit1", password);
        click(&window, "BitBtn1");

        QWidget screen;
        const common::MaintenanceButtons buttons =
            common::makeButtons(&screen, QStringLiteral("返回(&X)"));
        // applyEntryRight works from the session's right set by the change of user; per the rows,
        // only 录入 keeps edit, add and remove visible, and even 管理 hides them.
        common::applyEntryRight(buttons);
        // The buttons are checked after show(), since isVisible is false for every widget in a
        // hidden window.
        screen.setLayout(buttons.row);
        screen.show();
        for (QPushButton *b : {buttons.edit, buttons.add, buttons.remove})
            QCOMPARE(b->isVisible(), editButtons);
    }

    void oneAccountIsNotChosenByName() {
        TempStore temp;
        shell::ChangeUserWindow window(temp.db());
        // With only the administrator account the name box is disabled, and the password alone
        // decides the login.
        QVERIFY(!child<QComboBox>(&window, "combobox1")->isEnabled());
        type(&window, "Edit1", "1");
        click(&window, "BitBtn1");
        QCOMPARE(common::Session::right(), QStringLiteral("管理"));
    }

    // Every password box shows "*" for each character typed.
    void passwordsShowStars_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::newRow("login") << "login"
                               << "Edit1";
        QTest::newRow("password check") << "check"
                                        << "edit1";
        QTest::newRow("password change, new") << "change"
                                              << "edt_pass";
        QTest::newRow("password change, again") << "change"
                                                << "edt_pass2";
        QTest::newRow("change of user") << "user"
                                        << "Edit1";
    }
    void passwordsShowStars() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        TempStore temp;
        std::unique_ptr<QWidget> shown;
        if (window == "login")
            shown = std::make_unique<shell::LoginWindow>(temp.db());
        else if (window == "check")
            shown = std::make_unique<shell::PasswordCheckWindow>(temp.db());
        else if (window == "change")
            shown = std::make_unique<shell::PasswordChangeWindow>(temp.db(), "管理员");
        else
            shown = std::make_unique<shell::ChangeUserWindow>(temp.db());
        // Box names differ in case between windows (Edit1, edit1), so each row names its own.
        auto *edit = child<QLineEdit>(shown.get(), box.toUtf8());
        typeInto(edit, "ab1");
        QCOMPARE(edit->text(), QStringLiteral("ab1"));
        // displayText shows one * per character, while text keeps what was typed.
        QCOMPARE(edit->displayText(), QStringLiteral("***"));
    }

    // A window opened from the menu is at least as wide as its caption.
    void captionFitsTheTitleBar() {
        TempStore temp;
        ScriptedWindowsGuard windows;
        int minimum = 0, caption = 0;
        // The step runs while runModal has the window open, so the sizes measured are the ones it
        // is shown with.
        windows->steps << [&](QDialog &window) {
            minimum = window.minimumWidth();
            caption = window.fontMetrics().horizontalAdvance(window.windowTitle());
        };
        shell::ChangeUserWindow window(temp.db());
        common::runModal(window);
        // The minimum width must strictly exceed the caption's advance width; on failure both
        // numbers are printed.
        QVERIFY2(minimum > caption,
                 qPrintable(QStringLiteral("%1 <= %2").arg(minimum).arg(caption)));
    }
};

RENTAL_TEST_MAIN(AccountsTest)
#include "tst_accounts.moc"
